/*
 * Converts counts and EEPROM flags to the three controller bytes and back. Encoding checks the
 * counts first and throws when they do not fit, while decoding returns a DecodeFault value
 * instead. FieldsOfControlByte splits byte 1 once, and both the decoder and ControlByteText use
 * it, so they read the same bit positions.
 */
#include "controller_format.h"

#include <stdexcept>

namespace tirvalo {

bool operator==(const Counts& a, const Counts& b) {
    return a.Prescaler == b.Prescaler && a.Period == b.Period && a.Duration == b.Duration;
}
bool operator!=(const Counts& a, const Counts& b) { return !(a == b); }

int PrescalerCode(int prescaler) {
    switch (prescaler) {
        case 1: return 0;
        case 4: return 1;
        case 16: return 2;
    }
    return -1;
}

bool IsEncodable(const Counts& c) {
    // W may reach 1023 because it is split: its two low bits go into byte 1 and the other eight
    // into byte 3, and 1023 >> 2 = 255 still fits a byte.
    return PrescalerCode(c.Prescaler) >= 0 && c.Period >= 0 && c.Period <= 255 && c.Duration >= 0 && c.Duration <= 1023;
}

ControllerBytes EncodeControllerData(const Counts& c, bool erase, bool write) {
    if (!IsEncodable(c)) throw std::invalid_argument("counts beyond the controller data format");
    // Example {16, 10, 7} without flags: 7 & 3 = 3 gives 0x30, code 2 << 2 gives 0x08, so byte 1
    // is 0x38; byte 2 is 0x0A and byte 3 is 7 >> 2 = 0x01.
    const unsigned control = (erase ? 0x80u : 0u) | (write ? 0x40u : 0u) |
                             (static_cast<unsigned>(c.Duration) & 3u) << 4 |
                             static_cast<unsigned>(PrescalerCode(c.Prescaler)) << 2;
    return {static_cast<std::uint8_t>(control), static_cast<std::uint8_t>(c.Period),
            static_cast<std::uint8_t>(c.Duration >> 2)};
}

ControlByteFields FieldsOfControlByte(std::uint8_t byte1) {
    // Indexed by the two-bit code, so the index stays in 0..3; the fourth entry, 0, stands for
    // code 11, which has no prescaler.
    static const int prescalers[] = {1, 4, 16, 0};
    const unsigned control = byte1;
    ControlByteFields f;
    f.Erase = control & 0x80;
    f.Write = control & 0x40;
    f.DurationLowBits = static_cast<int>((control >> 4) & 3);
    f.PrescalerCode = static_cast<int>((control >> 2) & 3);
    f.Prescaler = prescalers[f.PrescalerCode];
    f.LowBits = static_cast<int>(control & 3);
    return f;
}

std::variant<DecodedBytes, DecodeFault> DecodeControllerData(const ControllerBytes& bytes) {
    const ControlByteFields f = FieldsOfControlByte(bytes[0]);
    if (f.LowBits) return DecodeFault::LowBitsSet;
    if (f.Prescaler == 0) return DecodeFault::PrescalerCode11;
    DecodedBytes d;
    d.Erase = f.Erase;
    d.Write = f.Write;
    // W is rebuilt by shifting byte 3 back up two bits and adding the low bits from byte 1: 0x3E
    // << 2 = 248, plus 2 gives 250.
    d.Count = {f.Prescaler, bytes[1], static_cast<int>(bytes[2]) << 2 | f.DurationLowBits};
    return d;
}

std::string ControlByteText(std::uint8_t byte1) {
    const auto bits = [byte1](int high, int low) {
        std::string s;
        // Walks from the high bit down, so the most significant bit is written first: bits(5, 4)
        // of 0x24 gives "10".
        for (int b = high; b >= low; --b) s += (byte1 >> b) & 1 ? '1' : '0';
        return s;
    };
    const ControlByteFields f = FieldsOfControlByte(byte1);
    // A zero prescaler (code 11) is shown as "нет" rather than "1:0".
    const std::string prescaler = f.Prescaler ? "1:" + std::to_string(f.Prescaler) : std::string("нет");
    return "Байт 1: бит 7 стереть EEPROM = " + bits(7, 7) + ", бит 6 записать EEPROM = " + bits(6, 6) +
           ", биты 5..4 младшие биты длительности = " + bits(5, 4) + ", биты 3..2 предделитель = " + bits(3, 2) + " (" +
           prescaler + "), биты 1..0 = " + bits(1, 0);
}

}  // namespace tirvalo
