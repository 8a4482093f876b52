#pragma once
// The pieces every planning output writes, in each format: the bytes, the
// achieved values and deviations, an error, the warnings.
#include <string>
#include <string_view>
#include <vector>

#include "csv_writer.h"
#include "error_report.h"
#include "evaluation.h"
#include "json_writer.h"

namespace tirvalo::output {

// JSON: "bytes":[b1,b2,b3] and "achieved":{...} with the members of the
// single case's achieved object, in its order.
void WriteBytesMember(JsonWriter& w, const ControllerBytes& bytes);
void WriteAchievedMember(JsonWriter& w, const BytesOutcome& o);
void WriteErrorMember(JsonWriter& w, const ErrorReport& e);
void WriteErrorMember(JsonWriter& w, std::string_view kind, std::string_view message);

// CSV: the achieved columns' names and values (empty where there are none).
void AchievedCsvHeader(CsvWriter& w);
void AchievedCsv(CsvWriter& w, const BytesOutcome& o);
void NoAchievedCsv(CsvWriter& w);
void BytesCsv(CsvWriter& w, const ControllerBytes& bytes);
// The warnings' kinds joined by '|' ("NoPulse|PeriodWraps"), one cell.
void WarningsCsv(CsvWriter& w, const std::vector<Warning>& warnings);
std::string WarningKinds(const std::vector<Warning>& warnings);

// The planning answer of a case, the bytes to load: the nearest bytes;
// the calculation's bytes go beside them only where they differ.
// JSON: "prescaler", "bytes", "achieved" and "warnings" of the nearest
// bytes, then, where the calculation's differ, "calculated":{"bytes",
// "achieved", "warnings"}.
void WritePlanningAnswer(JsonWriter& w, const CaseResult& r);
// "name":{"bytes","prescaler","achieved","warnings"}: one candidate of a
// calibration.
void WriteCandidateMember(JsonWriter& w, std::string_view name, const BytesOutcome& o);
// CSV: the calculation's bytes where they differ from the nearest, empty
// cells otherwise (and for a row without bytes).
void CalculatedBytesCsvHeader(CsvWriter& w);  // calc_byte1, calc_byte2, calc_byte3
void CalculatedBytesCsv(CsvWriter& w, const CaseResult* r);
// Text: a warning as a short mark in a table's row ("нет импульсов"), and
// the marks of a list joined by ", ".
const char* WarningMark(Warning warning);
std::string WarningMarks(const std::vector<Warning>& warnings);

}  // namespace tirvalo::output
