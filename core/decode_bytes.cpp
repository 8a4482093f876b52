/*
 * Gives the message for each decode fault and decodes three separate bytes by packing them into
 * one ControllerBytes for DecodeControllerData.
 */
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
    return DecodeControllerData({control, period, duration});
}

}  // namespace tirvalo
