#pragma once
// Three controller bytes read back: what they tell the controller to do.
// Byte 1 = 0x24, byte 2 = 0xF9, byte 3 = 0x3E: no erase, no write,
// prescaler 4, N 249, W 250.
#include <cstdint>
#include <variant>

#include "achieved_timing.h"

namespace tirvalo {

struct DecodedBytes {
    bool Erase, Write;
    Counts Count;  // P, N and W
};

// Bytes no calculation gives: prescaler code 11, or bits 1..0 of byte 1 set.
enum class DecodeFault { PrescalerCode11, LowBitsSet };
const char* DecodeFaultMessage(DecodeFault fault);

std::variant<DecodedBytes, DecodeFault> DecodeBytes(std::uint8_t control, std::uint8_t period, std::uint8_t duration);

}  // namespace tirvalo
