/*
 * Writes the single case's extra lines for a person: the nearest bytes, compared with the
 * calculated ones, and their timing. It also writes the C initializer of the calculated bytes,
 * followed by a comment restating the texts the case was made from.
 */
#include "nearest_text.h"

#include "byte_texts.h"
#include "unit_texts.h"

namespace tirvalo::output {

std::string NearestText(const CaseResult& r, const NumberStyle& style) {
    // Where the nearest bytes differ, the calculated bytes are shown in the parentheses so that
    // both sets appear.
    std::string out = "Ближайшие байты: " + BytesAsHex(r.Nearest.Bytes) +
                      (r.NearestSame ? " (те же)" : " (рассчитаны " + BytesAsHex(r.Calculated.Bytes) + ")") + "\n";
    out += "Ближайший период: " + TimeWithUnit(r.Nearest.Achieved.Period, style) + "\n";
    out += "Ближайшая длительность: " + TimeWithUnit(r.Nearest.Achieved.Duration, style) + "\n";
    return out;
}

std::string CInitializerLine(const CaseResult& r, const CaseTexts& texts) {
    // SpacedText gives each number and unit with one blank between them.
    std::string comment =
        SpacedText(texts.Clock) + ", " + SpacedText(texts.PeriodOrFrequency) + ", " + SpacedText(texts.Duration);
    if (texts.Erase) comment += ", erase";
    if (texts.Write) comment += ", write";
    // The comment uses C block-comment marks after two blanks.
    return BytesAsCInitializer(r.Calculated.Bytes) + "  /* " + comment + " */\n";
}

}  // namespace tirvalo::output
