// The functions the page calls. Each takes texts and gives a text, kept
// until the next call; the page shows what they give and computes nothing
// itself. Nothing throws out of them.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <string>

#include "byte_text.h"
#include "byte_texts.h"
#include "case_json.h"
#include "case_text.h"
#include "conversions.h"
#include "decode_bytes.h"
#include "error_report.h"
#include "export_texts.h"
#include "nearest_text.h"
#include "number_text.h"
#include "quantity_text.h"

using namespace tirvalo;
using tirvalo::web::Give;

namespace {

// A text the page wrote is shown with the separator it was typed with: a
// comma unless the user typed a point.
NumberStyle StyleOf(const std::string& typed) {
    return NumberStyle(typed.find('.') != std::string::npos && typed.find(',') == std::string::npos ? "." : ",");
}

const double* NumberOf(const std::string& text) {
    static double value;
    const auto read = ReadNumberEitherSeparator(text);
    if (!std::holds_alternative<double>(read)) return nullptr;
    value = std::get<double>(read);
    return &value;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* tv_case(const char* clock, const char* period, const char* duration, int erase,
                                         int write) {
    const CaseTexts texts{clock, period, duration, erase != 0, write != 0};
    std::string json = output::CaseJson(EvaluateTexts(texts), texts, true);
    if (!json.empty() && json.back() == '\n') json.pop_back();
    return Give(std::move(json));
}

// The case as the text report a person reads (the decimal comma), the
// nearest bytes' lines after it; empty where the case has no bytes.
EMSCRIPTEN_KEEPALIVE const char* tv_case_text(const char* clock, const char* period, const char* duration, int erase,
                                              int write) {
    const Evaluation e = EvaluateTexts({clock, period, duration, erase != 0, write != 0});
    const CaseResult* r = e.Result();
    if (!r) return Give("");
    const NumberStyle comma(",");
    return Give(output::TextReport(e.Input, *r, comma) + output::NearestText(*r, comma));
}

// The bytes to copy, one form a line: hex, a C initializer with the case in
// its comment, binary. Empty where the case has no bytes.
EMSCRIPTEN_KEEPALIVE const char* tv_copy_texts(const char* clock, const char* period, const char* duration, int erase,
                                               int write) {
    const CaseTexts texts{clock, period, duration, erase != 0, write != 0};
    const Evaluation e = EvaluateTexts(texts);
    const CaseResult* r = e.Result();
    if (!r) return Give("");
    const ControllerBytes& b = r->Calculated.Bytes;
    std::string c = output::CInitializerLine(*r, texts);
    c.pop_back();  // one form a line
    return Give(BytesAsHex(b) + "\n" + c + "\n" + BytesAsBinary(b));
}

// Three byte texts (decimal or 0x hex) and an optional clock read back: the
// decode report, or the message of what is wrong, after "!".
EMSCRIPTEN_KEEPALIVE const char* tv_decode(const char* byte1, const char* byte2, const char* byte3, const char* clock) {
    try {
        // The clock first, then the bytes: the command line's order, so that
        // both name the same fault first.
        double F = 0;
        if (*clock != '\0') {
            const auto q = ReadQuantity(clock);
            if (const ErrorReport* e = std::get_if<ErrorReport>(&q)) return Give("!" + e->Message);
            const QuantityValue& v = std::get<QuantityValue>(q);
            if (v.Of.Kind != UnitKind::Frequency)
                return Give("!" + WrongUnitKindOf(clock, UnitKind::Frequency).Message);
            F = ToBase(v.Value, v.Of);
            // Without a clock above zero the bytes give no timing.
            if (F <= 0) return Give("!" + ReportOf(F == 0 ? Refusal::ZeroClock : Refusal::NegativeValue).Message);
        }
        std::uint8_t bytes[3];
        const char* texts[] = {byte1, byte2, byte3};
        for (int i = 0; i < 3; ++i) {
            const auto read = ParseByteText(texts[i], ByteBase::Decimal);
            if (const ErrorReport* e = std::get_if<ErrorReport>(&read)) return Give("!" + e->Message);
            bytes[i] = std::get<std::uint8_t>(read);
        }
        const auto decoded = DecodeBytes(bytes[0], bytes[1], bytes[2]);
        if (const DecodeFault* f = std::get_if<DecodeFault>(&decoded))
            return Give("!" + std::string(DecodeFaultMessage(*f)));
        // The timing of a tiny clock overflows.
        return Give(output::DecodeReport(std::get<DecodedBytes>(decoded), F, NumberStyle(",")));
    } catch (const std::exception& error) {
        return Give(std::string("!") + error.what());
    }
}

// The other field's text and unit position as "text\tposition": the
// frequency of a period (toFrequency) or the period of a frequency; empty
// where nothing follows (an empty text, a zero, a text that is no number).
EMSCRIPTEN_KEEPALIVE const char* tv_follow(int toFrequency, const char* numberText, int unit) {
    const std::string text = numberText;
    const double* value = NumberOf(text);
    if (text.empty() || !value || *value == 0 || unit < 0 || unit > 2) return Give("");
    try {
        if (toFrequency) {
            const Frequency f = PeriodToFrequency(*value, TimeUnitAt(unit));
            return Give(FormatNumber(f.value, StyleOf(text)) + "\t" + std::to_string(static_cast<int>(f.unit)));
        }
        const Period p = FrequencyToPeriod(*value, FrequencyUnitAt(unit));
        return Give(FormatNumber(p.value, StyleOf(text)) + "\t" + std::to_string(static_cast<int>(p.unit)));
    } catch (...) {
        return Give("");
    }
}

// The duty ratio field's text, or empty where it has none.
EMSCRIPTEN_KEEPALIVE const char* tv_duty(const char* periodText, int periodUnit, const char* durationText,
                                         int durationUnit) {
    const std::string period = periodText, duration = durationText;
    if (period.empty() || duration.empty() || periodUnit < 0 || periodUnit > 2 || durationUnit < 0 || durationUnit > 2)
        return Give("");
    const double* t = NumberOf(period);
    if (!t) return Give("");
    const double tValue = *t;
    const double* d = NumberOf(duration);
    if (!d) return Give("");
    try {
        const auto ratio = ComputeDutyRatio(tValue, TimeUnitAt(periodUnit), *d, TimeUnitAt(durationUnit));
        return Give(ratio ? FormatNumber(*ratio, StyleOf(period)) : "");
    } catch (...) {
        return Give("");
    }
}

// A quantity text split for the fields: "number\tkind\tposition", kind 0
// time, 1 frequency; "number\t\t" where its unit is missing or unknown.
EMSCRIPTEN_KEEPALIVE const char* tv_split(const char* quantity) {
    const QuantityParts parts = SplitQuantity(quantity);
    if (!parts.Of) return Give(std::string(quantity) + "\t\t");
    return Give(parts.NumberText + "\t" + (parts.Of->Kind == UnitKind::Time ? "0" : "1") + "\t" +
                std::to_string(parts.Of->Position));
}

}  // extern "C"
