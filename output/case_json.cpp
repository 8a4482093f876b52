/*
 * Writes a case result or a failure as JSON through JsonWriter. WriteCaseJson writes one object
 * whose literal keys appear in alphabetical order. The object holds the achieved values and the
 * bytes, the steps, the ready-made input member, an optional line, an optional nearest block, the
 * prescaler, a block of display texts using a '.' decimal point, an optional version, and the
 * warnings. FailureJson, CaseInputMember and CaseJson each own their output string and write into
 * it. FailureJson and CaseJson end their complete document with a newline.
 */
#include "case_json.h"

#include "byte_texts.h"
#include "number_text.h"
#include "plan_writers.h"
#include "quantity_text.h"
#include "version.h"

namespace tirvalo::output {
namespace {

// A time is written as a two-string array [number, unit], with the unit chosen by
// FormatAutoRangedTime.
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

void WriteWarningsMember(JsonWriter& w, const std::vector<Warning>& warnings) {
    w.Key("warnings");
    w.BeginArray();
    // Each warning becomes an object holding its kind name and its message.
    for (Warning warning : warnings) {
        w.BeginObject();
        w.Key("kind");
        w.String(WarningKind(warning));
        w.Key("message");
        w.String(WarningMessage(warning));
        w.EndObject();
    }
    w.EndArray();
}

void WriteCaseJson(JsonWriter& w, const CaseInput&, const CaseResult& r, const CaseJsonExtras& x) {
    const BytesOutcome& c = r.Calculated;
    const TimerSettings& s = c.Settings;
    // The display texts always use '.' as the decimal point, independent of any caller's style.
    const NumberStyle point(".");
    w.BeginObject();
    WriteAchievedMember(w, c);
    WriteBytesMember(w, c.Bytes);
    w.NumberMember("duration_step", s.DurationStep);
    // x.input holds member text that is already written, such as CaseInputMember's; Members adds
    // it to this object.
    w.Members(x.input);
    Line(w, x.line);
    w.NumberMember("max_period", s.MaxPeriod);
    // The nearest block, with its "same" flag, is written only when the caller asks for it.
    if (x.nearest) {
        w.Key("nearest");
        w.BeginObject();
        WriteBytesMember(w, r.Nearest.Bytes);
        w.Key("same");
        w.Bool(r.NearestSame);
        WriteAchievedMember(w, r.Nearest);
        w.EndObject();
    }
    w.Key("prescaler");
    w.Integer(s.Prescaler);
    w.Key("texts");
    w.BeginObject();
    w.Key("bytes");
    w.BeginArray();
    // Each byte is written three ways, in binary, decimal and hex, in that order.
    for (std::uint8_t b : c.Bytes) {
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
    // The prescaler is shown as a ratio: 4 becomes "1:4".
    w.String("1:" + FormatDecimal(s.Prescaler));
    w.EndObject();
    if (x.version) {
        w.Key("version");
        w.String(ProgramVersion());
    }
    WriteWarningsMember(w, r.Warnings);
    w.EndObject();
}

void WriteFailureJson(JsonWriter& w, std::string_view kind, std::string_view message, long long line) {
    w.BeginObject();
    WriteErrorMember(w, kind, message);
    Line(w, line);
    w.EndObject();
}

}  // namespace tirvalo::output

namespace tirvalo::output {
namespace {

std::string Spaced(const std::string& text) {
    const QuantityParts parts = SplitQuantity(text);
    // With an empty unit part only the number is kept; otherwise a single space separates the
    // number from the unit.
    return parts.NumberText + (parts.UnitText.empty() ? "" : " " + parts.UnitText);
}

}  // namespace

std::string FailureJson(std::string_view kind, std::string_view message, long long line) {
    std::string out;
    JsonWriter w(out);
    WriteFailureJson(w, kind, message, line);
    out += '\n';
    return out;
}

std::string CaseInputMember(const CaseTexts& texts) {
    std::string out;
    JsonWriter w(out);
    w.BeginObject();
    w.Key("input");
    w.BeginObject();
    w.Key("clock");
    w.String(Spaced(texts.Clock));
    w.Key("period");
    w.String(Spaced(texts.PeriodOrFrequency));
    w.Key("duration");
    w.String(Spaced(texts.Duration));
    w.Key("erase");
    w.Bool(texts.Erase);
    w.Key("write");
    w.Bool(texts.Write);
    w.EndObject();
    w.EndObject();
    // The member alone, without the braces of the object it was written in.
    return out.substr(1, out.size() - 2);
}

std::string CaseJson(const Evaluation& e, const CaseTexts& texts, bool nearest) {
    std::string out;
    JsonWriter w(out);
    if (const CaseResult* r = e.Result()) {
        const std::string input = CaseInputMember(texts);
        CaseJsonExtras extras;
        extras.input = input;
        extras.nearest = nearest;
        // Documents built by CaseJson always carry the program version.
        extras.version = true;
        WriteCaseJson(w, e.Input, *r, extras);
    } else {
        const ErrorReport& error = *e.Error();
        // A failed evaluation becomes a failure document built from the error kind's name and its
        // message. FailureJson adds its own trailing newline.
        return FailureJson(ErrorKindName(error.Kind), error.Message);
    }
    // The newline ends the document, as FailureJson does for failures.
    out += '\n';
    return out;
}

}  // namespace tirvalo::output
