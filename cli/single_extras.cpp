/*
 * Builds the single case's extra outputs from one evaluation: its JSON line, the nearest-bytes
 * report, and the C initializer with the given inputs as a comment.
 */
#include "single_extras.h"

#include "byte_texts.h"
#include "case_json.h"
#include "case_texts.h"
#include "number_text.h"
#include "plan_output.h"

namespace tirvalo::cli {

// The browser page writes the same line through the same call.
std::string SingleJsonLine(const Evaluation& e, const GivenTexts& c, bool nearest) {
    return output::CaseJson(e, {c.clock, c.periodOrFrequency, c.duration, c.erase, c.write}, nearest);
}

std::string NearestReport(const CaseResult& r, const NumberStyle& style) {
    // The calculated bytes are shown only when the nearest bytes differ from them.
    std::string out = "Ближайшие байты: " + BytesAsHex(r.Nearest.Bytes) +
                      (r.NearestSame ? " (те же)" : " (рассчитаны " + BytesAsHex(r.Calculated.Bytes) + ")") + "\n";
    out += "Ближайший период: " + TimeWithUnit(r.Nearest.Achieved.Period, style) + "\n";
    out += "Ближайшая длительность: " + TimeWithUnit(r.Nearest.Achieved.Duration, style) + "\n";
    return out;
}

std::string CInitializerWithInputs(const CaseResult& r, const GivenTexts& c) {
    // The comment lists the clock, the period or frequency and the duration through SpacedText,
    // then names erase and write only when they are set.
    std::string comment = SpacedText(c.clock) + ", " + SpacedText(c.periodOrFrequency) + ", " + SpacedText(c.duration);
    if (c.erase) comment += ", erase";
    if (c.write) comment += ", write";
    return BytesAsCInitializer(r.Calculated.Bytes) + "  /* " + comment + " */\n";
}

}  // namespace tirvalo::cli
