#pragma once
// The bytes nearest to what was asked. The calculation truncates: at 4 МГц
// a period of 999 мкс gives 996 мкс, while 1000 мкс is one count away.
//
// Rule: for the prescaler P that CalculateTimerSettings chose, with its
// quotients x = t/(4P) - 1 and y = d/P (the same doubles it truncates),
// N = the integer nearest to x, halves upward (floor(x + 0.5)), kept within
// 0..255; W = the integer nearest to y, halves upward, kept within 0..1023.
// The bytes are laid out with the calculation's erase and write flags, and
// MaxPeriod and DurationStep are the calculation's. Refusals and errors are
// the calculation's.
// Examples (flags off):
//     4 МГц, 999 мкс, 250 мкс: x = 248.75, y = 250 -> N 249, W 250, bytes
//         24 F9 3E (the calculation: N 248, bytes 24 F8 3E)
//     4 МГц, 1000 мкс, 250 мкс: N 249, W 250, the calculation's own bytes
//     4 МГц, 1002 мкс, 250.5 мкс: x = 249.5 -> N 250 (half up), y = 250.5 -> W 251
//     4 МГц, 0 мкс, 0 мкс: x = -1 -> N 0 (the calculation wraps to 255)
//     4 МГц, 1023 мкс, 1023.9 мкс: y = 1023.9 -> 1024, kept at W 1023
//     1 МГц, 1023.9 мкс, 10 мкс: x = 254.975 -> 255 (P 1, x stays below 255.5)
#include "controller_format.h"
#include "timer_settings.h"

namespace tirvalo {

// The nearest counts for P and the inputs of a calculation that chose P.
Counts NearestCounts(double F, double T, double D, int prescaler);

// Like CalculateTimerSettings (same refusals, same throws), with the nearest
// counts in place of the truncated ones.
TimerResult NearestTimerSettings(double F, double T, double D, bool erase, bool write);

}  // namespace tirvalo
