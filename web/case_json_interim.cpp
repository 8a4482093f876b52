/*
 * Evaluates a case's texts and writes the command line's JSON: a failure object when evaluation
 * reports an error, otherwise the result with the input texts, version and nearest cases.
 */
#include "case_json_interim.h"

#include "calculation.h"
#include "case_json.h"
#include "plan_output.h"
#include "quantity_text.h"

namespace tirvalo::web {
namespace {

// Rejoins number and unit with one space, e.g. "1002мкс" to "1002 мкс"; a text without a unit
// stays its number alone.
std::string Spaced(const std::string& text) {
    const QuantityParts parts = SplitQuantity(text);
    return parts.NumberText + (parts.UnitText.empty() ? "" : " " + parts.UnitText);
}

}  // namespace

std::string CaseJson(const CaseTexts& texts) {
    const Evaluation e = EvaluateTexts(texts);
    std::string out;
    cli::JsonWriter w(out);
    if (const ErrorReport* error = e.Error()) {
        cli::WriteFailureJson(w, {ErrorKindName(error->Kind), error->Message});
        return out;
    }
    const CaseResult& r = *e.Result();
    const cli::Result result{e.Input.F,
                             e.Input.T,
                             e.Input.D,
                             r.Calculated.Settings,
                             r.Calculated.Achieved,
                             r.Calculated.Exact.Period,
                             r.Calculated.Exact.Duration};
    cli::Inputs inputs("", texts.Erase, texts.Write);
    inputs.Add("clock", Spaced(texts.Clock));
    inputs.Add("period", Spaced(texts.PeriodOrFrequency));
    inputs.Add("duration", Spaced(texts.Duration));
    const std::string input = inputs.InputMember();
    cli::CaseJsonExtras extras;
    extras.input = input;
    extras.version = true;
    // Points into r, which lives in e, so extras must not outlive e.
    extras.nearest = &r.Nearest;
    extras.nearestSame = r.NearestSame;
    cli::WriteCaseJson(w, result, extras);
    return out;
}

}  // namespace tirvalo::web
