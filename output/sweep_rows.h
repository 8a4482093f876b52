#pragma once
// A sweep row in JSON and CSV, the same for the command line and the
// planning window. The bytes are the ones to load, the nearest; the
// calculation's go beside them where they differ.
#include "csv_writer.h"
#include "json_writer.h"
#include "sweep.h"

namespace tirvalo::output {

// "row", "wanted", "wanted_text" (the row's value as typed, "260 мкс"),
// "period", "duration", then the answer (WritePlanningAnswer)
// and "prescaler_change", "same_bytes", or "error"; the object stays open
// for the caller's members.
void WriteSweepRowMembers(JsonWriter& w, const SweepRow& row);

// row, wanted, period, duration, prescaler, byte1..byte3, the achieved
// columns, prescaler_change, same_bytes, error_kind, warnings,
// calc_byte1..calc_byte3, wanted_text (last, so that the older columns keep
// their places); a record each.
void SweepCsvHeader(CsvWriter& w);
void SweepCsvRow(CsvWriter& w, const SweepRow& row);

}  // namespace tirvalo::output
