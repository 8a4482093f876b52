#include "single_extras.h"

#include "byte_texts.h"
#include "case_json.h"
#include "case_text.h"
#include "case_texts.h"
#include "number_text.h"
#include "plan_output.h"

namespace tirvalo::cli {
namespace {

// The case as the core evaluates it: the same figures the calculation gave.
Evaluation Evaluated(const Result& r, const Case& c) { return Evaluate({r.F, r.T, r.D, c.erase, c.write}); }

}  // namespace

std::string SingleJsonLine(const Result& r, const Case& c, bool nearest) {
    return output::CaseJson(Evaluated(r, c), {c.clock, c.periodOrFrequency, c.duration, c.erase, c.write}, nearest);
}

std::string SingleTextReport(const Result& r, const Case& c, const NumberStyle& style) {
    const Evaluation e = Evaluated(r, c);
    return output::TextReport(e.Input, *e.Result(), style);
}

std::string NearestReport(const Result& r, const Case& c, const NumberStyle& style) {
    const Evaluation e = Evaluated(r, c);
    const CaseResult* result = e.Result();
    if (!result) return "";
    std::string out =
        "Ближайшие байты: " + BytesAsHex(result->Nearest.Bytes) +
        (result->NearestSame ? " (те же)" : " (рассчитаны " + BytesAsHex(result->Calculated.Bytes) + ")") + "\n";
    out += "Ближайший период: " + TimeWithUnit(result->Nearest.Achieved.Period, style) + "\n";
    out += "Ближайшая длительность: " + TimeWithUnit(result->Nearest.Achieved.Duration, style) + "\n";
    return out;
}

std::string CInitializerWithInputs(const Result& r, const Case& c) {
    std::string comment = SpacedText(c.clock) + ", " + SpacedText(c.periodOrFrequency) + ", " + SpacedText(c.duration);
    if (c.erase) comment += ", erase";
    if (c.write) comment += ", write";
    return BytesAsCInitializer(BytesOf(r.settings)) + "  /* " + comment + " */\n";
}

}  // namespace tirvalo::cli
