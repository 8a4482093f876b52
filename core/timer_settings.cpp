#include "timer_settings.h"

#include <cmath>

#include "controller_format.h"
#include "errors.h"

namespace tirvalo {

const char* RefusalMessage(Refusal refusal) {
    switch (refusal) {
        case Refusal::ZeroClock:
            return "Ну и что ты хочешь увидеть?\nПо твоему тактовая частота,\n"
                   "равная нулю, - это нормально?";
        case Refusal::NegativeValue: return "Частота, период и длительность\nне бывают отрицательными";
        case Refusal::PeriodTooLong:
            return "Период больше максимально возможного,\n попробуй тактовую частоту уменьшить";
        case Refusal::DurationTooLong:
            return "Длительность больше максимально возможной,\n попробуй длительность уменьшить";
    }
    return "";
}

const char* RefusalTitle(Refusal) { return "Error"; }

TimerResult CalculateTimerSettings(double F, double T, double D, bool erase, bool write) {
    if (std::isnan(F) || std::isnan(T) || std::isnan(D)) throw InvalidOperationError();
    if (F == 0) return Refusal::ZeroClock;
    // Negative zero is no negative value.
    if (F < 0 || T < 0 || D < 0) return Refusal::NegativeValue;

    // The prescaler comes from the unrounded extended product; the period
    // byte from the same product rounded to double. They differ right at a
    // threshold, and both are meant.
    const long double product = static_cast<long double>(T) * F;
    if (std::isnan(product)) throw InvalidOperationError();  // 0 * inf
    int prescaler;
    if (product < 1024.0L) {
        prescaler = 1;
    } else if (product < 4096.0L) {
        prescaler = 4;
    } else if (product < 16384.0L) {
        prescaler = 16;
    } else {
        return Refusal::PeriodTooLong;
    }

    const double t = static_cast<double>(product);
    const double x = static_cast<double>(static_cast<long double>(t) / (4 * prescaler) - 1.0L);
    // x lies in -1..255 here, so the truncation is defined.
    const int periodByte = static_cast<int>(x) & 0xFF;

    // A product beyond the double range is certainly past the longest
    // period: the duration is refused, not reported as an overflow.
    const double d = static_cast<double>(static_cast<long double>(D) * F);
    if (std::isinf(d)) return Refusal::DurationTooLong;
    const double y = static_cast<double>(static_cast<long double>(d) / prescaler);
    // Compared as a double first: y may be far beyond any integer.
    if (!(y < 1024.0)) return Refusal::DurationTooLong;
    // 0 <= y < 1024 here: a negative duration was refused above.
    const int W = static_cast<int>(y);
    const ControllerBytes bytes = EncodeControllerData({prescaler, periodByte, W}, erase, write);

    TimerSettings settings;
    settings.Prescaler = prescaler;
    settings.ControlByte = bytes[0];
    settings.PeriodByte = bytes[1];
    settings.DurationByte = bytes[2];
    settings.MaxPeriod = RoundToDouble(1024.0L * prescaler / F);
    settings.DurationStep = RoundToDouble(static_cast<long double>(prescaler) / F);
    return settings;
}

}  // namespace tirvalo
