/*
 * Formats the three controller bytes, in the order control, period and duration, as one line: hex
 * pairs, a C initializer, or eight-digit binary groups.
 */
#include "byte_texts.h"

#include "number_text.h"

namespace tirvalo {

ControllerBytes BytesOf(const TimerSettings& s) { return {s.ControlByte, s.PeriodByte, s.DurationByte}; }

std::string BytesAsHex(const ControllerBytes& b) {
    return FormatHex(b[0]) + " " + FormatHex(b[1]) + " " + FormatHex(b[2]);
}

std::string BytesAsCInitializer(const ControllerBytes& b) {
    return "{0x" + FormatHex(b[0]) + ", 0x" + FormatHex(b[1]) + ", 0x" + FormatHex(b[2]) + "}";
}

std::string BytesAsBinary(const ControllerBytes& b) {
    return FormatBinary8(b[0]) + " " + FormatBinary8(b[1]) + " " + FormatBinary8(b[2]);
}

}  // namespace tirvalo
