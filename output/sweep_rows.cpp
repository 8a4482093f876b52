/*
 * Writes one sweep row as JSON members or as a CSV record. On success both forms describe the
 * nearest bytes; on failure they describe the row's error instead. Each CSV cell must match the
 * column order SweepCsvHeader lays down.
 */
#include "sweep_rows.h"

#include <cmath>

#include "plan_writers.h"

namespace tirvalo::output {

namespace {

// JSON has no NaN, so an input that is not a number is written as null.
void NumberOrNull(JsonWriter& w, double v) {
    if (std::isnan(v))
        w.Null();
    else
        w.Number(v);
}

}  // namespace

void WriteSweepRowMembers(JsonWriter& w, const SweepRow& row) {
    w.Key("row");
    w.Integer(static_cast<long long>(row.Index));
    w.Key("wanted");
    w.Number(row.Wanted);
    w.Key("wanted_text");
    w.String(row.WantedText);
    w.Key("period");
    NumberOrNull(w, row.Case.Input.T);
    w.Key("duration");
    NumberOrNull(w, row.Case.Input.D);
    // A row holds either a result or an error. The JSON gets either the answer with its two flags,
    // or only "error".
    if (const CaseResult* r = row.Case.Result()) {
        WritePlanningAnswer(w, *r);
        w.Key("prescaler_change");
        w.Bool(row.PrescalerChange);
        w.Key("same_bytes");
        w.Bool(row.SameBytes);
    } else {
        WriteErrorMember(w, *row.Case.Error());
    }
}

void SweepCsvHeader(CsvWriter& w) {
    for (const char* name : {"row", "wanted", "period", "duration", "prescaler", "byte1", "byte2", "byte3"})
        w.Field(name);
    AchievedCsvHeader(w);
    for (const char* name : {"prescaler_change", "same_bytes", "error_kind", "warnings"}) w.Field(name);
    CalculatedBytesCsvHeader(w);
    w.Field("wanted_text");
    w.EndRecord();
}

// Cells go in exactly the header's order. The error branch writes empty cells wherever the success
// branch writes values, so every record has the same column count.
void SweepCsvRow(CsvWriter& w, const SweepRow& row) {
    w.Integer(static_cast<long long>(row.Index));
    w.Number(row.Wanted);
    w.Number(row.Case.Input.T);
    w.Number(row.Case.Input.D);
    const CaseResult* r = row.Case.Result();
    if (r) {
        w.Integer(r->Nearest.Settings.Prescaler);
        BytesCsv(w, r->Nearest.Bytes);
        AchievedCsv(w, r->Nearest);
        w.Bool(row.PrescalerChange);
        w.Bool(row.SameBytes);
        // This empty cell is error_kind, which stays blank for a row with bytes.
        w.Empty();
        WarningsCsv(w, r->Nearest.Warnings);
    } else {
        // These four empty cells cover prescaler and byte1 to byte3.
        for (int i = 0; i < 4; ++i) w.Empty();
        NoAchievedCsv(w);
        // These two empty cells cover prescaler_change and same_bytes.
        w.Empty();
        w.Empty();
        w.Field(ErrorKindName(row.Case.Error()->Kind));
        // This empty cell covers warnings.
        w.Empty();
    }
    // r may be null here; CalculatedBytesCsv then fills its columns with empty cells.
    CalculatedBytesCsv(w, r);
    w.Field(row.WantedText);
    w.EndRecord();
}

}  // namespace tirvalo::output
