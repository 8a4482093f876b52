/*
 * Shared JSON and CSV pieces for the planning outputs. The JSON writers emit members into an
 * object the caller has open: the bytes array, the achieved timing with exact deviations, errors,
 * and whole candidate objects. The CSV helpers write fixed column groups whose headers and row
 * cells must agree in count and order. Warnings are turned into names joined by '|' for machines,
 * and into Russian marks joined by commas for the text table.
 */
#include "plan_writers.h"

#include "case_json.h"

namespace tirvalo::output {

// Each byte is written as a JSON integer, not as a string.
void WriteBytesMember(JsonWriter& w, const ControllerBytes& bytes) {
    w.Key("bytes");
    w.BeginArray();
    for (std::uint8_t b : bytes) w.Integer(b);
    w.EndArray();
}

// Members are alphabetical. The deviations come from o.Exact, not from the rounded o.Shown that
// the text table uses.
void WriteAchievedMember(JsonWriter& w, const BytesOutcome& o) {
    const AchievedTiming& a = o.Achieved;
    w.Key("achieved");
    w.BeginObject();
    w.NumberMember("duration", a.Duration);
    w.NumberMember("duration_deviation", o.Exact.Duration.Value);
    // A missing relative deviation is written as null.
    w.OptionalMember("duration_deviation_relative", o.Exact.Duration.Relative);
    w.OptionalMember("duty_ratio", a.DutyRatio);
    w.NumberMember("frequency", a.Frequency);
    w.NumberMember("period", a.Period);
    w.NumberMember("period_deviation", o.Exact.Period.Value);
    w.OptionalMember("period_deviation_relative", o.Exact.Period.Relative);
    w.EndObject();
}

// Converts the error kind to its name and delegates, so both overloads write the same shape.
void WriteErrorMember(JsonWriter& w, const ErrorReport& e) { WriteErrorMember(w, ErrorKindName(e.Kind), e.Message); }

void WriteErrorMember(JsonWriter& w, std::string_view kind, std::string_view message) {
    w.Key("error");
    w.BeginObject();
    w.Key("kind");
    w.String(kind);
    w.Key("message");
    w.String(message);
    w.EndObject();
}

// The eight names must match AchievedCsv's cells in order, and NoAchievedCsv's eight empties in
// count.
void AchievedCsvHeader(CsvWriter& w) {
    for (const char* name :
         {"achieved_period", "achieved_frequency", "achieved_duration", "achieved_duty_ratio", "period_deviation",
          "period_deviation_relative", "duration_deviation", "duration_deviation_relative"})
        w.Field(name);
}

namespace {

// A missing optional becomes an empty cell, just as a NaN would be left empty by the number
// writer.
void Optional(CsvWriter& w, const std::optional<double>& v) {
    if (v)
        w.Number(*v);
    else
        w.Empty();
}

}  // namespace

void AchievedCsv(CsvWriter& w, const BytesOutcome& o) {
    w.Number(o.Achieved.Period);
    w.Number(o.Achieved.Frequency);
    w.Number(o.Achieved.Duration);
    Optional(w, o.Achieved.DutyRatio);
    w.Number(o.Exact.Period.Value);
    Optional(w, o.Exact.Period.Relative);
    w.Number(o.Exact.Duration.Value);
    Optional(w, o.Exact.Duration.Relative);
}

// Eight empty cells, one per achieved column, keep later columns aligned in a row without timing.
void NoAchievedCsv(CsvWriter& w) {
    for (int i = 0; i < 8; ++i) w.Empty();
}

// Writes one integer cell per byte.
void BytesCsv(CsvWriter& w, const ControllerBytes& bytes) {
    for (std::uint8_t b : bytes) w.Integer(b);
}

void WarningsCsv(CsvWriter& w, const std::vector<Warning>& warnings) { w.Field(WarningKinds(warnings)); }

// Names are joined by '|' with no trailing separator; an empty list gives an empty cell.
std::string WarningKinds(const std::vector<Warning>& warnings) {
    std::string kinds;
    for (Warning warning : warnings) {
        if (!kinds.empty()) kinds += '|';
        kinds += WarningKind(warning);
    }
    return kinds;
}

// Writes members into an object the caller has already opened. The nearest bytes' answer sits at
// the top level, and the calculated bytes are nested under "calculated" only when they differ from
// the nearest.
void WritePlanningAnswer(JsonWriter& w, const CaseResult& r) {
    w.Key("prescaler");
    w.Integer(r.Nearest.Settings.Prescaler);
    WriteBytesMember(w, r.Nearest.Bytes);
    WriteAchievedMember(w, r.Nearest);
    WriteWarningsMember(w, r.Nearest.Warnings);
    if (r.NearestSame) return;
    w.Key("calculated");
    w.BeginObject();
    WriteBytesMember(w, r.Calculated.Bytes);
    WriteAchievedMember(w, r.Calculated);
    WriteWarningsMember(w, r.Calculated.Warnings);
    w.EndObject();
}

// Wraps one byte outcome in its own object under the given name, with the same members as a
// planning answer.
void WriteCandidateMember(JsonWriter& w, std::string_view name, const BytesOutcome& o) {
    w.Key(name);
    w.BeginObject();
    WriteBytesMember(w, o.Bytes);
    w.Key("prescaler");
    w.Integer(o.Settings.Prescaler);
    WriteAchievedMember(w, o);
    WriteWarningsMember(w, o.Warnings);
    w.EndObject();
}

void CalculatedBytesCsvHeader(CsvWriter& w) {
    for (const char* name : {"calc_byte1", "calc_byte2", "calc_byte3"}) w.Field(name);
}

// A null result or identical bytes both give three empty cells, so the calc columns are filled
// only when the calculated bytes differ.
void CalculatedBytesCsv(CsvWriter& w, const CaseResult* r) {
    if (r && !r->NearestSame) {
        BytesCsv(w, r->Calculated.Bytes);
        return;
    }
    for (int i = 0; i < 3; ++i) w.Empty();
}

const char* WarningMark(Warning warning) {
    switch (warning) {
        case Warning::NoPulse: return "нет импульсов";
        case Warning::DurationNotShorter: return "импульс не короче периода";
        case Warning::PeriodWraps: return "байт периода 255: самый длинный период";
        case Warning::PeriodBeyondAStep: return "период дальше шага";
        case Warning::DurationBeyondAStep: return "длительность дальше шага";
        case Warning::NearestIsExact: return "ближайшие байты точны";
    }
    // A value outside the listed cases gives an empty mark.
    return "";
}

// Marks are joined with ", " for the Отметки cell.
std::string WarningMarks(const std::vector<Warning>& warnings) {
    std::string marks;
    for (Warning warning : warnings) {
        if (!marks.empty()) marks += ", ";
        marks += WarningMark(warning);
    }
    return marks;
}

}  // namespace tirvalo::output
