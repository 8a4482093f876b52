/*
 * Turns prescaler, period and duration counts into the period, frequency, duration and duty ratio
 * they make at a clock F. It also gives the deviation from wanted values, the achievable values
 * one count either side, and warnings for bytes that miss. Each value is formed in Extended
 * precision from the exact counts and rounded to double once by RoundToDouble, so results compare
 * bit for bit. CountsOf reads W through DecodeControllerData. WarningsFor builds on Achieve and
 * NearestCounts.
 */
#include "achieved_timing.h"

#include <cmath>
#include <cstdlib>

#include "errors.h"
#include "nearest.h"

namespace tirvalo {

int DurationCount(std::uint8_t control, std::uint8_t duration) {
    // Byte 2 plays no part in W; the low bits of byte 1 are left to the decoder.
    const auto decoded = DecodeControllerData({static_cast<std::uint8_t>(control & 0xF0), 0, duration});
    // std::get throws std::bad_variant_access if the decoder returns a fault instead of decoded
    // bytes.
    return std::get<DecodedBytes>(decoded).Count.Duration;
}

Counts CountsOf(const TimerSettings& s) {
    return {s.Prescaler, s.PeriodByte, DurationCount(s.ControlByte, s.DurationByte)};
}

namespace {

// Period and duration of counts n (period byte) and w at F, each rounded once.
Extended PeriodCycles(const Counts& c, int n) { return Extended(4) * c.Prescaler * (n + 1); }
// Example: P 4, n 249, F 4 МГц gives 4*4*250 / 4000000 = 0.001 s.
double PeriodAt(const Counts& c, int n, double F) { return RoundToDouble(PeriodCycles(c, n) / F); }
// Example: W 250, P 4, F 4 МГц gives 250*4 / 4000000 = 0.00025 s.
double DurationAt(const Counts& c, int w, double F) {
    return RoundToDouble(static_cast<Extended>(w) * c.Prescaler / F);
}

// Below exists only for a count above 0 and Above only for a count below last. At N 255 there is
// no upper neighbour.
template <typename At>
Neighbours Around(int count, int last, At at) {
    Neighbours n;
    if (count > 0) n.Below = at(count - 1);
    if (count < last) n.Above = at(count + 1);
    return n;
}

}  // namespace

AchievedTiming Achieve(const Counts& c, double F) {
    AchievedTiming t;
    t.Period = PeriodAt(c, c.Period, F);
    // Divides F by the exact cycle count rather than inverting the rounded period, so the
    // frequency is also rounded only once.
    t.Frequency = RoundToDouble(F / PeriodCycles(c, c.Period));
    t.Duration = DurationAt(c, c.Duration, F);
    // The ratio 4(N+1)/W is period cycles 4P(N+1) over duration cycles WP, with P cancelled. N 249
    // and W 250 give 1000/250 = 4. It is left empty at W 0, where there is no divisor.
    if (c.Duration != 0) t.DutyRatio = RoundToDouble(Extended(4) * (c.Period + 1) / c.Duration);
    return t;
}

Deviation DeviationOf(double achieved, double wanted) {
    // Example: achieved 0.001002 and wanted 0.001 give a value of about 2e-6 and a relative
    // deviation of about 0.002. The relative one is taken from the unrounded difference.
    const Extended difference = static_cast<Extended>(achieved) - wanted;
    Deviation d{RoundToDouble(difference), std::nullopt};
    if (wanted != 0) d.Relative = RoundToDouble(difference / wanted);
    return d;
}

Neighbours PeriodNeighbours(const Counts& c, double F) {
    // N is a whole byte, so its counts end at 255.
    return Around(c.Period, 255, [&](int n) { return PeriodAt(c, n, F); });
}

Neighbours DurationNeighbours(const Counts& c, double F) {
    // W has ten bits, so its counts end at 1023.
    return Around(c.Duration, 1023, [&](int w) { return DurationAt(c, w, F); });
}

const char* WarningMessage(Warning warning) {
    switch (warning) {
        case Warning::NoPulse: return "Длительность равна нулю: импульсов не будет";
        case Warning::DurationNotShorter: return "Длительность не короче периода: импульсы сольются";
        case Warning::PeriodWraps:
            return "Период короче шага периода: байт периода стал 255, это самый длинный период, а не самый короткий";
        case Warning::PeriodBeyondAStep: return "Период отличается от заданного больше чем на шаг";
        case Warning::DurationBeyondAStep: return "Длительность отличается от заданной больше чем на шаг";
        case Warning::NearestIsExact:
            return "Байты на шаг не дотянули до заданного: ближайшие байты дают его точно, загрузите их";
    }
    // Reached only for a value outside the enumerators, which then has no message.
    return "";
}

const char* WarningKind(Warning warning) {
    switch (warning) {
        case Warning::NoPulse: return "NoPulse";
        case Warning::DurationNotShorter: return "DurationNotShorter";
        case Warning::PeriodWraps: return "PeriodWraps";
        case Warning::PeriodBeyondAStep: return "PeriodBeyondAStep";
        case Warning::DurationBeyondAStep: return "DurationBeyondAStep";
        case Warning::NearestIsExact: return "NearestIsExact";
    }
    // Reached only for a value outside the enumerators.
    return "";
}

std::vector<Warning> WarningsFor(const Counts& c, double F, double T, double D) {
    const AchievedTiming a = Achieve(c, F);
    // Nearest counts are formed only for encodable counts. Otherwise the counts are passed as
    // their own nearest, and the overload then checks no NearestIsExact, because it does so only
    // for encodable counts.
    return WarningsFor(c, F, T, D, a, IsEncodable(c) ? NearestCounts(F, T, D, c.Prescaler) : c);
}

std::vector<Warning> WarningsFor(const Counts& c, double F, double T, double D, const AchievedTiming& a,
                                 const Counts& nearest) {
    // A step is one count: 4P/F for N and P/F for W. At P 4 and 4 МГц these are 4 мкс and 1 мкс.
    const Extended periodStep = PeriodCycles(c, 0) / F, durationStep = static_cast<Extended>(c.Prescaler) / F;
    std::vector<Warning> warnings;
    if (IsEncodable(c)) {
        // One step only: bytes from elsewhere that miss by more are the
        // other warnings' business.
        if ((std::abs(nearest.Period - c.Period) == 1 && PeriodAt(c, nearest.Period, F) == T) ||
            (std::abs(nearest.Duration - c.Duration) == 1 && DurationAt(c, nearest.Duration, F) == D))
            warnings.push_back(Warning::NearestIsExact);
    }
    // NoPulse and DurationNotShorter exclude each other: W 0 gives only NoPulse.
    if (c.Duration == 0)
        warnings.push_back(Warning::NoPulse);
    else if (a.Duration >= a.Period)
        warnings.push_back(Warning::DurationNotShorter);
    // A wrap takes the place of PeriodBeyondAStep. With N 255 and T below one step (say 3 мкс
    // against a 4 мкс step), only PeriodWraps is reported.
    if (c.Period == 255 && T < periodStep)
        warnings.push_back(Warning::PeriodWraps);
    else if (fabs(static_cast<Extended>(a.Period) - T) > periodStep)
        warnings.push_back(Warning::PeriodBeyondAStep);
    // The duration is checked on its own; it may add a third warning beside the other two.
    if (fabs(static_cast<Extended>(a.Duration) - D) > durationStep) warnings.push_back(Warning::DurationBeyondAStep);
    return warnings;
}

}  // namespace tirvalo
