#pragma once
// Lists of clock frequencies, one a line, as on the command line:
//     # Common crystals
//     3,6864 МГц
//     11.0592 MHz
//
//     32768 Гц
// Rules: lines end at LF (a CR before it is dropped); a UTF-8 byte-order
// mark at the very start is dropped; a line that is empty or only blanks,
// or whose first non-blank character is "#", is skipped; every other line
// is one quantity text (ReadQuantity) that must have a frequency unit. The
// value may be zero or negative: that clock is refused by the calculation,
// not by the list. The first bad line ends the reading with a report that
// names its line number (from 1) and quotes it: "строка 3: «4 мс» — ..."
// with kind BadClockList (the quantity's own report in Cause). A list
// without any clock is EmptyClockList.
// The shipped list (ShippedClockList) is data/crystals.txt, built into the
// program, so the installed file and the built-in list are one source.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "error_report.h"

namespace tirvalo {

struct ClockEntry {
    double Hz;
    std::string Text;  // the line as written, blanks at its ends dropped
    int Line;          // from 1
};

struct ClockListError {
    ErrorReport Report;  // BadClockList or EmptyClockList; Message names the line
    int Line = 0;        // 0 for EmptyClockList
    ErrorReport Cause;   // the line's own report (UnknownUnit, ConvertError, ...)
};

std::variant<std::vector<ClockEntry>, ClockListError> ParseClockList(std::string_view text);

// The text of data/crystals.txt and its clocks (parsed once).
std::string_view ShippedClockListText();
const std::vector<ClockEntry>& ShippedClockList();

}  // namespace tirvalo
