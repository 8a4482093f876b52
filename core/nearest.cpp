/*
 * Rounds the calculation's own quotients to the nearest counts for the prescaler it chose, and
 * re-encodes the calculation's settings with them.
 */
#include "nearest.h"

#include <cmath>

#include "extended.h"

namespace tirvalo {
namespace {

// floor(q + 1/2) within 0..last; q + 1/2 is exact in extended for these q.
int NearestWithin(double q, int last) {
    using std::floor;
    const Extended n = floor(static_cast<Extended>(q) + Extended(0.5));
    // Zero, negative and NaN quotients give 0, so x = -1 at T = 0 gives N 0; a count above the
    // last one is clamped.
    if (!(n > Extended(0))) return 0;
    if (n > Extended(last)) return last;
    return static_cast<int>(n);
}

}  // namespace

Counts NearestCounts(double F, double T, double D, int prescaler) {
    // The calculation's own quotients, rounded where it rounds them.
    const double t = static_cast<double>(static_cast<Extended>(T) * F);
    // Example at 4 MHz, P 4, 999 µs: t = 3996, x = 3996/16 - 1 = 248.75, rounding to N 249.
    const double x = static_cast<double>(static_cast<Extended>(t) / Extended(4 * prescaler) - Extended(1));
    const double d = static_cast<double>(static_cast<Extended>(D) * F);
    const double y = static_cast<double>(static_cast<Extended>(d) / Extended(prescaler));
    return {prescaler, NearestWithin(x, 255), NearestWithin(y, 1023)};
}

TimerResult NearestTimerSettings(double F, double T, double D, bool erase, bool write) {
    TimerResult result = CalculateTimerSettings(F, T, D, erase, write);
    if (auto* s = std::get_if<TimerSettings>(&result)) {
        // Only the bytes change; refusals and thrown errors come through from
        // CalculateTimerSettings as they are.
        const ControllerBytes bytes = EncodeControllerData(NearestCounts(F, T, D, s->Prescaler), erase, write);
        s->ControlByte = bytes[0];
        s->PeriodByte = bytes[1];
        s->DurationByte = bytes[2];
    }
    return result;
}

}  // namespace tirvalo
