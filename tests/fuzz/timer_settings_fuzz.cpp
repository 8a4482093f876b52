// CalculateTimerSettings on any doubles: a refusal, an error of its own, or
// bytes that put back through the controller's formulas give the period and
// duration asked to within one step.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "errors.h"
#include "fuzz_input.h"
#include "timer_settings.h"

using namespace tirvalo;

namespace {

// Writing %a prints each input's exact bits in hexadecimal, so a finding can be replayed without
// decimal rounding.
[[noreturn]] void Fail(const char* what, double F, double T, double D) {
    char inputs[128];
    std::snprintf(inputs, sizeof inputs, "F=%a T=%a D=%a", F, T, D);
    ::Fail(what, inputs);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const double F = in.Take<double>(), T = in.Take<double>(), D = in.Take<double>();
    const std::uint8_t flags = in.Take<std::uint8_t>();
    TimerResult result;
    try {
        result = CalculateTimerSettings(F, T, D, flags & 1, flags & 2);
    } catch (const OverflowError&) {
        return 0;
    } catch (const InvalidOperationError&) {
        // This error is accepted only when some input is NaN, or when the clock is infinite and
        // the period zero.
        if (!std::isnan(F) && !std::isnan(T) && !std::isnan(D) && !(std::isinf(F) && T == 0)) Fail("invalid", F, T, D);
        return 0;
    }
    if (std::holds_alternative<Refusal>(result)) return 0;
    const TimerSettings& s = std::get<TimerSettings>(result);
    if (s.Prescaler != 1 && s.Prescaler != 4 && s.Prescaler != 16) Fail("prescaler", F, T, D);
    // Bits 2..3 give the prescaler as 4 to that power: 0 gives 1, 1 gives 4, 2 gives 16. The code
    // 3 and any set bit in 0..1 fail.
    const unsigned code = (s.ControlByte >> 2) & 3;
    if ((s.ControlByte & 3) != 0 || code == 3 || (1u << (2 * code)) != static_cast<unsigned>(s.Prescaler))
        Fail("control byte", F, T, D);
    // Bit 7 must mirror flag bit 0, and bit 6 must mirror flag bit 1.
    if (((s.ControlByte >> 7) & 1) != (flags & 1) || ((s.ControlByte >> 6) & 1) != ((flags >> 1) & 1))
        Fail("flags", F, T, D);

    const long double P = s.Prescaler, f = F;
    const long double periodStep = 4 * P / f, durationStep = P / f;
    const long double slack = 1e-12L;  // the check's own rounding
    // A period shorter than one step is not checked.
    if (T >= periodStep) {
        // Example: F=4, P=4, PeriodByte=249 gives 4·4·250/4 = 1000.
        const long double period = 4 * P * (s.PeriodByte + 1) / f;
        if (std::fabs(period - T) >= periodStep * (1 + slack)) Fail("period", F, T, D);
    }
    // The duration byte supplies the high eight bits of a ten-bit count, and control bits 4..5 the
    // low two. Example: DurationByte 62 and control 0x24 (bits 4..5 = 2) give W=250.
    const unsigned W = 4u * s.DurationByte + ((s.ControlByte >> 4) & 3);
    const long double duration = W * P / f;
    if (std::fabs(duration - D) >= durationStep * (1 + slack)) Fail("duration", F, T, D);
    return 0;
}
