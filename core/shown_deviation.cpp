/*
 * Treats an achieved value as equal to the wanted one when they differ by no more than kNoiseUlps
 * spacings of doubles at |wanted|. In that case it reports zero deviation instead of DeviationOf's
 * figures.
 */
#include "shown_deviation.h"

#include <cmath>
#include <limits>

#include "extended.h"

namespace tirvalo {

bool IsRoundingNoise(double achieved, double wanted) {
    if (!std::isfinite(achieved) || !std::isfinite(wanted)) return false;
    const double magnitude = std::fabs(wanted);
    const double next = std::nextafter(magnitude, std::numeric_limits<double>::infinity());
    // At the largest finite magnitude the next double is infinite, so only exact equality counts
    // as noise there.
    if (std::isinf(next)) return achieved == wanted;
    const Extended unit = static_cast<Extended>(next) - magnitude;
    return fabs(static_cast<Extended>(achieved) - wanted) <= kNoiseUlps * unit;
}

Deviation ShownDeviationOf(double achieved, double wanted) {
    if (!IsRoundingNoise(achieved, wanted)) return DeviationOf(achieved, wanted);
    Deviation d{0.0, std::nullopt};
    // A zero wanted value has no relative deviation, so Relative stays empty.
    if (wanted != 0) d.Relative = 0.0;
    return d;
}

}  // namespace tirvalo
