#pragma once
// Three controller bytes read back: what they tell the controller to do.
// Byte 1 = 0x24, byte 2 = 0xF9, byte 3 = 0x3E: no erase, no write,
// prescaler 4, N 249, W 250.
#include <cstdint>
#include <variant>

#include "achieved_timing.h"
#include "controller_format.h"

namespace tirvalo {

const char* DecodeFaultMessage(DecodeFault fault);

std::variant<DecodedBytes, DecodeFault> DecodeBytes(std::uint8_t control, std::uint8_t period, std::uint8_t duration);

}  // namespace tirvalo
