#pragma once
// The controller data format: counts P, N, W and the two EEPROM flags <->
// the three bytes. The one place that knows the bit layout.
//
// Byte 1: bit 7 erase, bit 6 write, bits 5..4 = W & 3, bits 3..2 the
//         prescaler code (00 = 1, 01 = 4, 10 = 16; 11 is never written),
//         bits 1..0 clear.
// Byte 2: N, a period of 4*P*(N+1) clock cycles.
// Byte 3: W >> 2, with W a duration of W*P clock cycles.
//
// Examples:
//     EncodeControllerData({4, 249, 250}, false, false) -> {0x24, 0xF9, 0x3E}
//         (byte 1 = 0 0 10 01 00: no erase, no write, 250 & 3 = 2, code 01)
//     EncodeControllerData({4, 124, 50}, true, true)    -> {0xE4, 0x7C, 0x0C}
//     DecodeControllerData({0x24, 0xF9, 0x3E}) -> no erase, no write, {4, 249, 250}
//     DecodeControllerData({0x2C, 0, 0}) -> DecodeFault::PrescalerCode11
//     DecodeControllerData({0x25, 0, 0}) -> DecodeFault::LowBitsSet
//         (the low bits are checked first: {0x0F, 0, 0} is LowBitsSet)
#include <array>
#include <cstdint>
#include <string>
#include <variant>

namespace tirvalo {

struct Counts {
    int Prescaler;  // P: 1, 4 or 16
    int Period;     // N: 0..255
    int Duration;   // W: 0..1023
};
bool operator==(const Counts& a, const Counts& b);
bool operator!=(const Counts& a, const Counts& b);

using ControllerBytes = std::array<std::uint8_t, 3>;  // byte 1, 2, 3

// Counts that the format can hold: P one of 1, 4, 16, N in 0..255, W in
// 0..1023.
bool IsEncodable(const Counts& counts);

// The prescaler's two-bit code, -1 for a prescaler the format has no code for.
int PrescalerCode(int prescaler);

// Throws std::invalid_argument for counts that are not IsEncodable: no
// calculation gives them, so that is a fault of the caller.
ControllerBytes EncodeControllerData(const Counts& counts, bool erase, bool write);

struct DecodedBytes {
    bool Erase, Write;
    Counts Count;  // P, N and W
};

// Bytes no calculation gives: prescaler code 11, or bits 1..0 of byte 1 set.
enum class DecodeFault { PrescalerCode11, LowBitsSet };

std::variant<DecodedBytes, DecodeFault> DecodeControllerData(const ControllerBytes& bytes);

// Byte 1 split into its fields as they stand, whatever they hold (a decoder
// shows a code 11 too). Prescaler is 1, 4 or 16, 0 for code 11.
struct ControlByteFields {
    bool Erase, Write;
    int DurationLowBits;  // bits 5..4: W & 3
    int PrescalerCode;    // bits 3..2
    int Prescaler;
    int LowBits;  // bits 1..0, clear in every byte a calculation gives
};
ControlByteFields FieldsOfControlByte(std::uint8_t byte1);

// Byte 1 spelled out for a person, field by field, in binary:
//     ControlByteText(0x24) -> "Байт 1: бит 7 стереть EEPROM = 0, бит 6
//         записать EEPROM = 0, биты 5..4 младшие биты длительности = 10,
//         биты 3..2 предделитель = 01 (1:4), биты 1..0 = 00" (one line)
//     ControlByteText(0x2C) -> "... биты 3..2 предделитель = 11 (нет), ..."
std::string ControlByteText(std::uint8_t byte1);

}  // namespace tirvalo
