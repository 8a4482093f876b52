// The window's order of checks, as both the window and the texts of a case
// run it: the first fault in the order is the one reported, and the values
// reached before it are kept.
#include <gtest/gtest.h>

#include <cmath>

#include "conversions.h"
#include "errors.h"
#include "extended.h"
#include "number_text.h"
#include "window_order.h"

using namespace tirvalo;

namespace {

const Unit kMHz = UnitOf(FrequencyUnit::Megahertz), kKHz = UnitOf(FrequencyUnit::Kilohertz);
const Unit kUs = UnitOf(TimeUnit::Microsecond);

double Plain(const std::string& text) { return ParseNumber(text, NumberStyle(".")); }

enum class Ends { Done, EmptyClock, ZeroClock, ConvertError, OverflowError };

Ends Ordered(const FieldTexts& t, CaseInput& in) {
    try {
        const auto stop = RunWindowOrder(t, Plain, in);
        if (!stop) return Ends::Done;
        return stop->Kind == ErrorKind::EmptyClock ? Ends::EmptyClock : Ends::ZeroClock;
    } catch (const ConvertError&) {
        return Ends::ConvertError;
    } catch (const OverflowError&) {
        return Ends::OverflowError;
    }
}

}  // namespace

TEST(WindowOrder, FirstFaultInTheOrder) {
    const double nan = std::nan("");
    const struct {
        FieldTexts texts;
        Ends ends;
        double F, T, D;  // NaN: not reached
    } cases[] = {
        {{"4", "1000", "250", kMHz, kUs, kUs}, Ends::Done, 4e6, 0.001, 0.00025},
        // The header's examples.
        {{"", "x", "y", kMHz, kUs, kUs}, Ends::EmptyClock, nan, nan, nan},
        {{"0", "x", "y", kMHz, kUs, kUs}, Ends::ZeroClock, 0, nan, nan},
        {{"4", "x", "250", kMHz, kUs, kUs}, Ends::ConvertError, 4e6, nan, nan},
        // Only a text of length zero is empty; a blank one is no number.
        {{" ", "1", "1", kMHz, kUs, kUs}, Ends::ConvertError, nan, nan, nan},
        // The zero clock before its unit and before a period beyond range.
        {{"0", "1e400", "1", kMHz, kUs, kUs}, Ends::ZeroClock, 0, nan, nan},
        // The clock's scaling before the period's number.
        {{"1e303", "x", "1", kMHz, kUs, kUs}, Ends::OverflowError, nan, nan, nan},
        {{"4", "1000", "", kMHz, kUs, kUs}, Ends::ConvertError, 4e6, 0.001, nan},
        // A frequency for the period (only a case's texts give one): 1/f.
        {{"4", "3", "100", kMHz, kKHz, kUs}, Ends::Done, 4e6, RoundToDouble(Extended(1) / 3000), 0.0001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texts.Clock + " / " + c.texts.Period + " / " + c.texts.Duration);
        CaseInput in{nan, nan, nan};
        EXPECT_EQ(Ordered(c.texts, in), c.ends);
        for (const auto& [got, want] : {std::pair{in.F, c.F}, std::pair{in.T, c.T}, std::pair{in.D, c.D}}) {
            if (std::isnan(want))
                EXPECT_TRUE(std::isnan(got)) << got;
            else
                EXPECT_EQ(got, want);
        }
    }
}
