#include <gtest/gtest.h>

#include "errors.h"
#include "units.h"

using namespace tirvalo;

TEST(UnitFromSelection, NoSelectionIsTheFirstUnitAndStrayIndexesTheLast) {
    const struct { int index, position; } cases[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 2}, {-2, 2}};
    for (const auto& c : cases) EXPECT_EQ(UnitFromSelection(c.index), c.position) << c.index;
}

TEST(ToSeconds, UsesTheExtendedFactorsNotTheDoubleOnes) {
    // The extended values nearest 1e-6 and 1e-3, by their bits.
    const Extended micro = ExtendedFromParts(0x8637BD05AF6C69B6, -83),
                   milli = ExtendedFromParts(0x83126E978D4FDF3B, -73);
    // 100 мкс: the extended factor rounded twice is one ulp away from the
    // product with the double nearest 1e-6.
    const double viaExtended = ToSeconds(100, TimeUnit::Microsecond);
    const double viaDouble = 100 * 1e-6;
    EXPECT_EQ(viaExtended, static_cast<double>(100 * micro));
    EXPECT_NE(viaExtended, viaDouble);
    EXPECT_EQ(ToSeconds(2.5, TimeUnit::Second), 2.5);
    EXPECT_EQ(ToSeconds(7, TimeUnit::Millisecond), static_cast<double>(7 * milli));
}

TEST(ToHertz, ScalesExactlyAndOverflowsBeyondTheDoubleRange) {
    EXPECT_EQ(ToHertz(4, FrequencyUnit::Megahertz), 4e6);
    EXPECT_EQ(ToHertz(10, FrequencyUnit::Kilohertz), 1e4);
    EXPECT_EQ(ToHertz(1023, FrequencyUnit::Hertz), 1023);
    EXPECT_THROW(ToHertz(1e305, FrequencyUnit::Megahertz), OverflowError);
}
