#include "decode_bytes.h"

namespace tirvalo {

const char* DecodeFaultMessage(DecodeFault fault) {
    switch (fault) {
        case DecodeFault::PrescalerCode11:
            return "Биты 3..2 байта 1 равны 11: такого кода предделителя нет (00 = 1, 01 = 4, 10 = 16)";
        case DecodeFault::LowBitsSet: return "Биты 1..0 байта 1 должны быть нулевыми";
    }
    return "";
}

std::variant<DecodedBytes, DecodeFault> DecodeBytes(std::uint8_t control, std::uint8_t period, std::uint8_t duration) {
    if (control & 0x03) return DecodeFault::LowBitsSet;
    const int code = (control >> 2) & 3;
    if (code == 3) return DecodeFault::PrescalerCode11;
    static const int prescalers[] = {1, 4, 16};
    DecodedBytes d;
    d.Erase = control & 0x80;
    d.Write = control & 0x40;
    d.Count = {prescalers[code], period, DurationCount(control, duration)};
    return d;
}

}  // namespace tirvalo
