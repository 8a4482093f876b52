#pragma once
// A number with its unit, as typed on a command line, in a batch line or in
// a clock list: "4МГц", "4 MHz", "1,5 мс", "1.5ms", "1000мкc", "250 μs".
//
// Reading a text:
// 1. Blanks (space, tab, CR, LF) at either end are dropped.
// 2. The unit is the longest text of UnitTexts() that the rest ends with,
//    standing alone: after a digit, blank, sign, "," or "." or at the start
//    ("1мкс" ends with "с" and with "мкс": microseconds; "5 furlongs" ends
//    with no unit). If none fits, the unit text is the trailing run of bytes
//    that are no digit, blank, sign, "," or "." (empty: MissingUnit;
//    otherwise UnknownUnit, quoting it). Case does not matter (Latin and
//    Cyrillic letters): no two units differ by case alone, so "mhz", "MHZ"
//    and "мгц" are megahertz (there is no millihertz) and "MS" is
//    milliseconds (there is no megasecond). "usec", "msec" and "sec" are
//    taken too.
// 3. The number text is what stands before the unit, without blanks at its
//    end. It is read by ParseNumber with "," as the separator if its first
//    "," comes before its first "." (or it has no "."), else with "."; the
//    text itself is never rewritten, so a message quotes it as typed.
//    Blanks between number and unit are allowed: "4 МГц" = "4МГц".
// 4. A text that is no number is a ConvertError report quoting the number
//    text (EscapeForMessage); one beyond the double range OverflowError.
// Examples:
//     "4МГц"       -> 4, {Frequency, 0}        "11.0592 MHz" -> 11.0592, {Frequency, 0}
//     "3,6864МГц"  -> 3.6864                   "1000мкc"     -> 1000, {Time, 0} (Latin c)
//     " 2.5 ms "   -> 2.5, {Time, 1}           "1e-3 s"      -> 0.001, {Time, 2}
//     "1,,5мс"     -> ConvertError "'1,,5' is not a valid floating point value"
//     "1,000.5мкс" -> ConvertError "'1,000.5' is not a valid floating point value"
//     "1 000мкс"   -> ConvertError "'1 000' is not a valid floating point value"
//     "1e400мкс"   -> OverflowError "Floating point overflow"
//     "5"          -> MissingUnit          "5 furlongs"  -> UnknownUnit 'furlongs'
//     "4mhz"       -> 4, {Frequency, 0}       "250 USEC"    -> 250, {Time, 0}
//     "1 Sec"      -> 1, {Time, 2}             "2 КГЦ"       -> 2, {Frequency, 1}
//     "МГц"        -> ConvertError "'' is not a valid floating point value"
//                     (ReadQuantity; EvaluateTexts calls an empty clock EmptyClock)
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "error_report.h"
#include "unit_table.h"

namespace tirvalo {

// Steps 1 to 3 without reading the number: the pieces as given.
struct QuantityParts {
    std::string NumberText;  // as typed, blanks at its ends dropped
    std::string UnitText;    // as typed
    std::optional<Unit> Of;  // none: MissingUnit (empty UnitText) or UnknownUnit
};
QuantityParts SplitQuantity(std::string_view text);

// The usage error for parts without a unit: MissingUnit or UnknownUnit, the
// message quoting the whole text and listing AcceptedUnitTexts(). Only for
// parts whose Of is empty.
ErrorReport UnitErrorOf(std::string_view text, const QuantityParts& parts);
// WrongUnitKind for a quantity of the other kind ("clock" "4 мс" ...).
ErrorReport WrongUnitKindOf(std::string_view text, UnitKind wanted);

// The number text read with either separator (step 3): a double, or a
// ConvertError / OverflowError report.
std::variant<double, ErrorReport> ReadNumberEitherSeparator(const std::string& numberText);

struct QuantityValue {
    double Value;  // in the unit, not yet scaled
    Unit Of;
};
std::variant<QuantityValue, ErrorReport> ReadQuantity(std::string_view text);

// Words of a command line with numbers and units apart ("4", "MHz", "1000",
// "мкс") joined into one text per quantity ("4MHz", "1000мкс"): a word that
// does not start like a number (digit, sign, "," or ".") joins the one
// before it where that one has no unit yet: {"4", "MHz"} -> {"4MHz"}, but
// {"1ms", "abc"} -> {"1ms", "abc"}.
std::vector<std::string> JoinQuantityWords(const std::vector<std::string>& words);

}  // namespace tirvalo
