#pragma once
// The shared writers (output/) by their short names in the command line,
// and a failure as their JSON.
#include "case_json.h"
#include "case_text.h"
#include "csv_writer.h"
#include "failure.h"
#include "json_writer.h"
#include "plan_writers.h"
#include "text_table.h"
#include "version.h"

namespace tirvalo::cli {

using output::AchievedCsv;
using output::AchievedCsvHeader;
using output::BytesCsv;
using output::CaseJsonExtras;
using output::CsvStyle;
using output::CsvWriter;
using output::JsonWriter;
using output::NoAchievedCsv;
using output::ProgramVersion;
using output::TextTable;
using output::TextWidth;
using output::WarningsCsv;
using output::WriteAchievedMember;
using output::WriteBytesMember;
using output::WriteCaseJson;
using output::WriteErrorMember;
using output::WriteWarningsMember;

inline void WriteFailureJson(JsonWriter& w, const Failure& f, long long line = 0) {
    output::WriteFailureJson(w, f.kind, f.message, line);
}
// One line, "\n" included.
inline std::string FailureJsonLine(const Failure& f) { return output::FailureJson(f.kind, f.message); }

}  // namespace tirvalo::cli
