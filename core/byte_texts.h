#pragma once
// The three controller bytes as one line, for copying into notes, scripts
// and firmware: "24 F9 3E", "{0x24, 0xF9, 0x3E}", "00100100 11111001 00111110".
#include <array>
#include <cstdint>
#include <string>

#include "controller_format.h"
#include "timer_settings.h"

namespace tirvalo {

ControllerBytes BytesOf(const TimerSettings& settings);
std::string BytesAsHex(const ControllerBytes& bytes);
std::string BytesAsCInitializer(const ControllerBytes& bytes);
std::string BytesAsBinary(const ControllerBytes& bytes);

}  // namespace tirvalo
