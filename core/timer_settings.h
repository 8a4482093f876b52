#pragma once
// The prescaler and the three controller data bytes.
//
// Byte 1, ControlByte: bit 7 erase, bit 6 write, bits 5..4 the low two bits
// of the duration count W, bits 3..2 the prescaler code (00 = 1, 01 = 4,
// 10 = 16), bits 1..0 clear.
// Byte 2, PeriodByte N: a period of 4*P*(N+1)/F seconds.
// Byte 3, DurationByte: bits 9..2 of W, a duration of W*P/F seconds.
//
// Example: F = 4 МГц, T = 1000 мкс, D = 250 мкс, no flags. T*F = 4000 takes
// P = 4 (code 01); N = 4000/16 - 1 = 249; W = 1000/4 = 250 = 0b11111010.
//     byte 1 = 0 0 10 01 00 = 0x24 = 36   (no erase, no write, W & 3, code)
//     byte 2 = 249          = 0xF9
//     byte 3 = 250 >> 2     = 0x3E = 62
// MaxPeriod = 1024*4/F = 1024 мкс, DurationStep = 4/F = 1 мкс.
#include <cstdint>
#include <variant>

namespace tirvalo {

struct TimerSettings {
    int Prescaler;  // 1, 4 or 16
    std::uint8_t ControlByte;
    std::uint8_t PeriodByte;
    std::uint8_t DurationByte;
    double MaxPeriod;     // seconds: 1024*P/F
    double DurationStep;  // seconds: P/F
};

// Inputs the controller cannot be set up for, in the order they are checked.
enum class Refusal { ZeroClock, NegativeValue, PeriodTooLong, DurationTooLong };

const char* RefusalMessage(Refusal refusal);
const char* RefusalTitle(Refusal refusal);

using TimerResult = std::variant<TimerSettings, Refusal>;

// F in Hz, T and D in seconds. Throws OverflowError for a longest period
// beyond the double range, InvalidOperationError for a NaN. A duration whose
// product D*F is beyond the double range is DurationTooLong.
TimerResult CalculateTimerSettings(double F, double T, double D, bool erase, bool write);

}  // namespace tirvalo
