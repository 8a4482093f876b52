#include "single_extras.h"

#include "byte_texts.h"
#include "case_json.h"
#include "case_texts.h"
#include "number_text.h"
#include "plan_output.h"

namespace tirvalo::cli {
namespace {

Inputs InputsOf(const Case& c) {
    Inputs inputs("", c.erase, c.write);
    inputs.Add("clock", SpacedText(c.clock));
    inputs.Add("period", SpacedText(c.periodOrFrequency));
    inputs.Add("duration", SpacedText(c.duration));
    return inputs;
}

// The case as the core evaluates it, for the nearest bytes; none where it
// gives none.
std::optional<CaseResult> Evaluated(const Result& r, const Case& c) {
    const Evaluation e = Evaluate({r.F, r.T, r.D, c.erase, c.write});
    if (const CaseResult* result = e.Result()) return *result;
    return std::nullopt;
}

}  // namespace

std::string SingleJsonLine(const Result& r, const Case& c, bool nearest) {
    const std::string input = InputsOf(c).InputMember();
    CaseJsonExtras extras;
    extras.input = input;
    extras.version = true;
    std::optional<CaseResult> evaluated;
    if (nearest) evaluated = Evaluated(r, c);
    if (evaluated) {
        extras.nearest = &evaluated->Nearest;
        extras.nearestSame = evaluated->NearestSame;
    }
    std::string out;
    JsonWriter w(out);
    WriteCaseJson(w, r, extras);
    return out + "\n";
}

std::string NearestReport(const Result& r, const Case& c, const NumberStyle& style) {
    const std::optional<CaseResult> e = Evaluated(r, c);
    if (!e) return "";
    std::string out = "Ближайшие байты: " + BytesAsHex(e->Nearest.Bytes) +
                      (e->NearestSame ? " (те же)" : " (рассчитаны " + BytesAsHex(e->Calculated.Bytes) + ")") + "\n";
    out += "Ближайший период: " + TimeWithUnit(e->Nearest.Achieved.Period, style) + "\n";
    out += "Ближайшая длительность: " + TimeWithUnit(e->Nearest.Achieved.Duration, style) + "\n";
    return out;
}

std::string CInitializerWithInputs(const Result& r, const Case& c) {
    std::string comment = SpacedText(c.clock) + ", " + SpacedText(c.periodOrFrequency) + ", " + SpacedText(c.duration);
    if (c.erase) comment += ", erase";
    if (c.write) comment += ", write";
    return BytesAsCInitializer(BytesOf(r.settings)) + "  /* " + comment + " */\n";
}

}  // namespace tirvalo::cli
