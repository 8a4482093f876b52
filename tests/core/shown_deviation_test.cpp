/*
 * Checks IsRoundingNoise and ShownDeviationOf on pairs of achieved and wanted values. Where a pair
 * is noise, the shown deviation must be a positive zero, with a zero relative part only for a
 * non-zero wanted value. Otherwise it must equal DeviationOf exactly. The cases place the achieved
 * value a few representable steps from the wanted one, at zero, among subnormals, at the largest
 * double and at NaN.
 */
#include "shown_deviation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tirvalo;

namespace {

// Steps v upward through `units` consecutive representable doubles, so Up(1.001, 5) is the fifth
// double above 1.001.
double Up(double v, int units) {
    for (int i = 0; i < units; ++i) v = std::nextafter(v, std::numeric_limits<double>::infinity());
    return v;
}

}  // namespace

TEST(ShownDeviation, RoundingOfTheWantedValueIsNoDeviation) {
    const double ratio = 0.001 / 0.000001;  // a ratio formed from two doubles
    const double tiny = std::numeric_limits<double>::denorm_min();
    const struct {
        const char* what;
        double achieved, wanted;
        bool noise;
    } cases[] = {
        {"ratio one unit above an exact 1000", 1000.0, ratio, true},
        {"equal", 0.00025, 0.00025, true},
        {"four units", Up(1.001, 4), 1.001, true},
        {"five units", Up(1.001, 5), 1.001, false},
        {"below by four units", 1.001, Up(1.001, 4), true},
        {"a real step", 0.000996, 0.001, false},
        {"zero wanted, zero achieved", 0.0, 0.0, true},
        {"zero wanted, something achieved", 1e-9, 0.0, false},
        {"subnormal spacing", 3 * tiny, tiny, true},
        {"largest double", std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), true},
        {"largest double against one below", std::nextafter(std::numeric_limits<double>::max(), 0.0),
         std::numeric_limits<double>::max(), false},
        {"not a number", std::nan(""), 1.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Four steps apart counts as noise and five do not, in either direction. Yet the largest
        // double and its neighbour below are not noise, although they are one step apart.
        EXPECT_EQ(IsRoundingNoise(c.achieved, c.wanted), c.noise);
        const Deviation shown = ShownDeviationOf(c.achieved, c.wanted);
        if (c.noise) {
            EXPECT_EQ(shown.Value, 0.0);
            // A negative zero would compare equal to 0.0, so its sign is checked separately.
            EXPECT_FALSE(std::signbit(shown.Value));
            EXPECT_EQ(shown.Relative.has_value(), c.wanted != 0);
            if (shown.Relative) {
                EXPECT_EQ(*shown.Relative, 0.0);
            }
        } else if (!std::isnan(c.achieved)) {
            const Deviation exact = DeviationOf(c.achieved, c.wanted);
            EXPECT_EQ(shown.Value, exact.Value);
            EXPECT_EQ(shown.Relative, exact.Relative);
        }
    }
}
