/*
 * Builds the cells of a sweep row for the text table, with the column layout kept in one static
 * list. WriteSweepTextRow writes a row and then carries the prescaler forward. Rows must go in
 * sweep order so that the prescaler change mark compares each row with the row with bytes before
 * it.
 */
#include "sweep_text.h"

#include "byte_texts.h"
#include "plan_writers.h"
#include "unit_texts.h"

namespace tirvalo::output {

namespace {

// The widest number text with its unit: 15 digits, sign, separator, unit.
constexpr int kValueWidth = 21;

}  // namespace

// Built once on first call and shared from then on. The widths are at least the expected cell
// widths, and TextTable widens any column to fit its title. «Отметки» is last with width 0, so it
// gets no padding.
const std::vector<TextTable::Column>& SweepColumns() {
    static const std::vector<TextTable::Column> columns{{"№", 6, true},
                                                        {"Задано", kValueWidth, true},
                                                        {"Предделитель", 5, false},
                                                        {"Байты", 8, false},
                                                        {"Расчёт", 8, false},
                                                        {"Период", kValueWidth, true},
                                                        {"Длительность", kValueWidth, true},
                                                        {"Откл. периода", 12, true},
                                                        {"Откл. длительности", 12, true},
                                                        {"Отметки", 0, false}};
    return columns;
}

// The table holds a reference to out, so out must outlive the table.
TextTable SweepTable(std::string& out) { return TextTable(out, SweepColumns()); }

// A refused row stops after four cells: its №, its Задано, "—" and its error message on one line.
// The table then leaves the remaining columns empty.
std::vector<std::string> SweepRowCells(const SweepRow& row, int lastPrescaler, const NumberStyle& style) {
    std::vector<std::string> cells{std::to_string(row.Index), WantedTextIn(row.WantedText, style)};
    const CaseResult* r = row.Case.Result();
    if (!r) {
        cells.push_back("—");
        cells.push_back(OneLine(row.Case.Error()->Message));
        return cells;
    }
    const BytesOutcome& c = r->Nearest;
    std::string marks;
    // The marks are joined by ", ". For example, a change from 1:4 to 1:16 with unchanged bytes
    // reads «смена предделителя 1:4 → 1:16, те же байты», followed by any warning marks.
    if (row.PrescalerChange)
        marks = "смена предделителя " + PrescalerText(lastPrescaler) + " → " + PrescalerText(c.Settings.Prescaler);
    if (row.SameBytes) marks += std::string(marks.empty() ? "" : ", ") + "те же байты";
    const std::string warnings = WarningMarks(c.Warnings);
    if (!warnings.empty()) marks += (marks.empty() ? "" : ", ") + warnings;
    // Расчёт stays empty where the calculation gives the nearest bytes. The deviation cells use
    // the rough form, so zero reads "0".
    cells.insert(cells.end(),
                 {PrescalerText(c.Settings.Prescaler), BytesAsHex(c.Bytes),
                  r->NearestSame ? "" : BytesAsHex(r->Calculated.Bytes), TimeWithUnit(c.Achieved.Period, style),
                  TimeWithUnit(c.Achieved.Duration, style), RoughTimeWithUnit(c.Shown.Period.Value, style),
                  RoughTimeWithUnit(c.Shown.Duration.Value, style), marks});
    return cells;
}

// lastPrescaler is updated only after the row is written, so each row is compared with the one
// before it. Refused rows leave it unchanged.
void WriteSweepTextRow(TextTable& table, const SweepRow& row, int& lastPrescaler, const NumberStyle& style) {
    table.Row(SweepRowCells(row, lastPrescaler, style));
    if (const CaseResult* r = row.Case.Result()) lastPrescaler = r->Nearest.Settings.Prescaler;
}

}  // namespace tirvalo::output
