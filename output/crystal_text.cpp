/*
 * Lays out the crystal ranking as text-table rows. It provides the shared column set, a table
 * writing into a caller's buffer, and the line counting exact matches. It also produces the cells
 * for one ranked clock, which shows its nearest bytes, or for one refused clock. RankedClockCells
 * yields one cell per column, in the columns' order. Refused rows fill only the first three
 * columns.
 */
#include "crystal_text.h"

#include "byte_texts.h"
#include "plan_writers.h"
#include "unit_texts.h"

namespace tirvalo::output {

const std::vector<TextTable::Column>& CrystalColumns() {
    // Built once on first use and shared by every table. The number after each heading is the
    // column's width in TextTable's terms.
    static const std::vector<TextTable::Column> columns{{"Место", 3, true},          {"Частота", 16, true},
                                                        {"Точно", 3, false},         {"Предделитель", 5, false},
                                                        {"Байты", 8, false},         {"Расчёт", 8, false},
                                                        {"Период", 21, true},        {"Длительность", 21, true},
                                                        {"Откл. периода", 12, true}, {"Откл. длительности", 12, true},
                                                        {"Отметки", 0, false}};
    return columns;
}

TextTable CrystalTable(std::string& out) { return TextTable(out, CrystalColumns()); }

std::string ExactCountLine(const CrystalSearch& search) {
    // The total counts both ranked and refused clocks, so refusals lower the share of exact
    // matches.
    return "Точных совпадений: " + std::to_string(search.ExactCount) + " из " +
           std::to_string(search.Ranked.size() + search.Refused.size()) + "\n";
}

std::vector<std::string> RankedClockCells(int rank, const RankedClock& clock, const NumberStyle& style) {
    // Dereferences the clock's result without a check: a ranked clock must hold a CaseResult.
    const CaseResult& r = *clock.Case.Result();
    const BytesOutcome& o = r.Nearest;
    return {std::to_string(rank),
            FrequencyWithUnit(clock.Clock.Hz, style),
            clock.Exact ? "да" : "нет",
            PrescalerText(o.Settings.Prescaler),
            BytesAsHex(o.Bytes),
            r.NearestSame ? "" : BytesAsHex(r.Calculated.Bytes),
            TimeWithUnit(o.Achieved.Period, style),
            TimeWithUnit(o.Achieved.Duration, style),
            PercentText(o.Shown.Period.Relative, style),
            PercentText(o.Shown.Duration.Relative, style),
            WarningMarks(o.Warnings)};
}

std::vector<std::string> RefusedClockCells(const RefusedClock& clock, const NumberStyle& style) {
    // Dereferences Error() without a check: a refused clock must hold an error. OneLine keeps a
    // multi-line message inside one cell.
    return {"—", FrequencyWithUnit(clock.Clock.Hz, style), OneLine(clock.Case.Error()->Message)};
}

}  // namespace tirvalo::output
