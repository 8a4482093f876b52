// The sweep the page shows: made once from its texts, then read a few rows
// at a time, only the rows in view, so that a million rows cost no more
// than twenty.
#include <emscripten/emscripten.h>

#include <optional>
#include <string>

#include "export_texts.h"
#include "number_text.h"
#include "quantity_text.h"
#include "sweep.h"
#include "sweep_rows.h"
#include "sweep_text.h"

using namespace tirvalo;
using tirvalo::web::Give;

namespace {

std::optional<Sweep> current;
// A quantity of the wanted kind, scaled to seconds or hertz.
std::variant<double, ErrorReport> Quantity(const char* text, UnitKind kind) {
    const auto q = ReadQuantity(text);
    if (const ErrorReport* e = std::get_if<ErrorReport>(&q)) return *e;
    const QuantityValue& v = std::get<QuantityValue>(q);
    if (v.Of.Kind != kind) return WrongUnitKindOf(text, kind);
    try {
        return ToBase(v.Value, v.Of);
    } catch (const std::exception& error) {
        return ErrorReport{ErrorKind::OverflowError, error.what()};
    }
}

}  // namespace

extern "C" {

// Makes the sweep: its row count and a line of its columns' titles (tabs
// between), or "!" and the message of the first text that is wrong or of
// the sweep's usage error.
EMSCRIPTEN_KEEPALIVE const char* tv_sweep(const char* clock, int ofFrequency, const char* start, const char* stop,
                                          const char* step, int holdsDuty, const char* fixed, int erase, int write) {
    current.reset();
    SweepSettings s;
    s.Of = ofFrequency ? SweepOf::Frequency : SweepOf::Period;
    s.Holds = holdsDuty ? SweepHolds::DutyRatio : SweepHolds::Duration;
    s.Erase = erase != 0;
    s.Write = write != 0;
    const UnitKind wanted = ofFrequency ? UnitKind::Frequency : UnitKind::Time;
    const std::pair<const char*, UnitKind> texts[] = {
        {clock, UnitKind::Frequency}, {start, wanted}, {stop, wanted}, {step, wanted}};
    double* values[] = {&s.F, &s.Start, &s.Stop, &s.Step};
    for (int i = 0; i < 4; ++i) {
        const auto v = Quantity(texts[i].first, texts[i].second);
        if (const ErrorReport* e = std::get_if<ErrorReport>(&v)) return Give("!" + e->Message);
        *values[i] = std::get<double>(v);
    }
    if (holdsDuty) {
        const auto v = ReadNumberEitherSeparator(fixed);
        if (const ErrorReport* e = std::get_if<ErrorReport>(&v)) return Give("!" + e->Message);
        s.Fixed = std::get<double>(v);
    } else {
        const auto v = Quantity(fixed, UnitKind::Time);
        if (const ErrorReport* e = std::get_if<ErrorReport>(&v)) return Give("!" + e->Message);
        s.Fixed = std::get<double>(v);
    }
    // From the texts as typed, as tirvalo-cli does: the rows keep their unit.
    SweepTexts t;
    t.Clock = clock;
    t.Start = start;
    t.Stop = stop;
    t.Step = step;
    t.Holds = s.Holds;
    if (holdsDuty)
        t.DutyRatio = s.Fixed;
    else
        t.Duration = fixed;
    t.Erase = s.Erase;
    t.Write = s.Write;
    auto made = Sweep::FromTexts(t);
    if (const ErrorReport* e = std::get_if<ErrorReport>(&made)) return Give("!" + e->Message);
    current.emplace(std::move(std::get<Sweep>(made)));
    std::string out = std::to_string(current->RowCount()) + "\n";
    for (const output::TextTable::Column& c : output::SweepColumns()) out += c.title + "\t";
    out.pop_back();
    return Give(out);
}

// Rows first .. first + count - 1 (as many as there are), one a line, cells
// apart by tabs: the row's marks for its look ("P" prescaler change, "S"
// same bytes, "C" calculated bytes that differ, "W" warnings, "E" refused),
// then the command line's cells of the row.
EMSCRIPTEN_KEEPALIVE const char* tv_sweep_rows(double first, int count) {
    if (!current || first < 0) return Give("");
    const NumberStyle comma(",");
    const auto from = static_cast<std::uint64_t>(first);
    // A prescaler change names the prescaler of the last row before with
    // bytes: looked for before the view only for a change with none in view
    // before it (a sweep's refused rows may run to a million).
    const auto prescalerBefore = [](std::uint64_t k) {
        SweepRow before;
        for (; k > 0; --k) {
            SweepCursor cursor(*current, k - 1);
            if (cursor.Next(before))
                if (const CaseResult* r = before.Case.Result()) return r->Nearest.Settings.Prescaler;
        }
        return 0;
    };
    int lastPrescaler = 0;
    SweepRow row;
    std::string out;
    SweepCursor cursor(*current, from);
    for (int i = 0; i < count && cursor.Next(row); ++i) {
        const CaseResult* r = row.Case.Result();
        if (r && row.PrescalerChange && lastPrescaler == 0) lastPrescaler = prescalerBefore(row.Index);
        if (!r) {
            out += "E";
        } else {
            if (row.PrescalerChange) out += "P";
            if (row.SameBytes) out += "S";
            if (!r->NearestSame) out += "C";
            if (!r->Nearest.Warnings.empty()) out += "W";
        }
        for (const std::string& cell : output::SweepRowCells(row, lastPrescaler, comma)) out += "\t" + cell;
        out += "\n";
        if (r) lastPrescaler = r->Nearest.Settings.Prescaler;
    }
    return Give(out);
}

// The sweep as the shared writer's CSV, count rows from first (the header
// before row 0): for programs (',' and '.') or for a spreadsheet in a
// locale whose decimal symbol is the comma (';' and ',').
EMSCRIPTEN_KEEPALIVE const char* tv_sweep_csv(double first, int count, int spreadsheet) {
    if (!current || first < 0) return Give("");
    std::string out;
    output::CsvWriter csv(out, spreadsheet ? output::CsvStyle::Spreadsheet(",") : output::CsvStyle::Programs());
    if (first == 0) output::SweepCsvHeader(csv);
    SweepCursor cursor(*current, static_cast<std::uint64_t>(first));
    SweepRow row;
    for (int i = 0; i < count && cursor.Next(row); ++i) output::SweepCsvRow(csv, row);
    return Give(std::move(out));
}

}  // extern "C"
