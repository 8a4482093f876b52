/*
 * Streams one case's JSON row, or a failure row, through JsonWriter. The keys are written by hand
 * in alphabetical order, so a new member must go where its key sorts. The members input, line,
 * nearest and version are written only when CaseJsonExtras asks for them. Small helpers write the
 * achieved object, the byte array, a [number, unit] text pair and the line number, and both the
 * calculated and the nearest bytes reuse them.
 */
#include "case_json.h"

#include "byte_texts.h"
#include "number_text.h"
#include "version.h"

namespace tirvalo::cli {
namespace {

// Keys stay alphabetical. The relative deviations and the duty ratio go through OptionalMember,
// since they may have no value.
void Achieved(JsonWriter& w, const AchievedTiming& a, const Deviation& period, const Deviation& duration) {
    w.Key("achieved");
    w.BeginObject();
    w.NumberMember("duration", a.Duration);
    w.NumberMember("duration_deviation", duration.Value);
    w.OptionalMember("duration_deviation_relative", duration.Relative);
    w.OptionalMember("duty_ratio", a.DutyRatio);
    w.NumberMember("frequency", a.Frequency);
    w.NumberMember("period", a.Period);
    w.NumberMember("period_deviation", period.Value);
    w.OptionalMember("period_deviation_relative", period.Relative);
    w.EndObject();
}

void Bytes(JsonWriter& w, const ControllerBytes& bytes) {
    w.Key("bytes");
    w.BeginArray();
    for (std::uint8_t b : bytes) w.Integer(b);
    w.EndArray();
}

// Writes the auto-ranged time as a two-string array: the number text, then its unit.
void TimePair(JsonWriter& w, const char* name, double seconds, const NumberStyle& style) {
    const TimeText t = FormatAutoRangedTime(seconds, style);
    w.Key(name);
    w.BeginArray();
    w.String(t.number);
    w.String(t.unit);
    w.EndArray();
}

void Line(JsonWriter& w, long long line) {
    if (line == 0) return;
    w.Key("line");
    w.Integer(line);
}

}  // namespace

// The CaseInput argument is not read; everything comes from the result and the extras.
void WriteCaseJson(JsonWriter& w, const CaseInput&, const CaseResult& r, const CaseJsonExtras& x) {
    const TimerSettings& s = r.Calculated.Settings;
    const ControllerBytes bytes = BytesOf(s);
    // Number texts inside "texts" always use the full stop, whatever the user's locale.
    const NumberStyle point(".");
    w.BeginObject();
    Achieved(w, r.Calculated.Achieved, r.Calculated.Exact.Period, r.Calculated.Exact.Duration);
    Bytes(w, bytes);
    w.NumberMember("duration_step", s.DurationStep);
    // The "input" member arrives as ready-made text and is spliced in between duration_step and
    // line to keep the key order.
    w.Members(x.input);
    Line(w, x.line);
    w.NumberMember("max_period", s.MaxPeriod);
    if (x.nearest) {
        w.Key("nearest");
        w.BeginObject();
        Bytes(w, r.Nearest.Bytes);
        w.Key("same");
        w.Bool(r.NearestSame);
        Achieved(w, r.Nearest.Achieved, r.Nearest.Exact.Period, r.Nearest.Exact.Duration);
        w.EndObject();
    }
    w.Key("prescaler");
    w.Integer(s.Prescaler);
    w.Key("texts");
    w.BeginObject();
    w.Key("bytes");
    w.BeginArray();
    // Each byte becomes a triple of its binary, decimal and hex texts.
    for (std::uint8_t b : bytes) {
        w.BeginArray();
        w.String(FormatBinary8(b));
        w.String(FormatDecimal(b));
        w.String(FormatHex(b));
        w.EndArray();
    }
    w.EndArray();
    TimePair(w, "duration_step", s.DurationStep, point);
    TimePair(w, "max_period", s.MaxPeriod, point);
    w.Key("prescaler");
    // The prescaler is written as a ratio text, for example 4 gives "1:4".
    w.String("1:" + FormatDecimal(s.Prescaler));
    w.EndObject();
    if (x.version) {
        w.Key("version");
        w.String(ProgramVersion());
    }
    w.Key("warnings");
    w.BeginArray();
    for (Warning warning : r.Warnings) w.String(WarningMessage(warning));
    w.EndArray();
    w.EndObject();
}

// The error object comes first and "line" after it, matching the alphabetical order of the case
// rows.
void WriteFailureJson(JsonWriter& w, const Failure& f, long long line) {
    w.BeginObject();
    w.Key("error");
    w.BeginObject();
    w.Key("kind");
    w.String(f.kind);
    w.Key("message");
    w.String(f.message);
    w.EndObject();
    Line(w, line);
    w.EndObject();
}

}  // namespace tirvalo::cli
