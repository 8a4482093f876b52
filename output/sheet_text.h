#pragma once
// The settings sheet's texts for one evaluated case, the same for the
// window's sheet and the browser page's.
#include <string>
#include <vector>

#include "evaluation.h"
#include "number_text.h"
#include "tolerance.h"

namespace tirvalo::output {

struct SheetText {
    std::vector<std::string> inputs;               // "Тактовая частота: 4 МГц", …
    std::string bytesHex;                          // "24 F9 3E"
    std::vector<std::vector<std::string>> bytes;   // per byte: name, bin, dec, hex
    std::vector<std::string> bitFields;            // byte 1 field by field, then N and W
    std::vector<std::vector<std::string>> timing;  // quantity, wanted, achieved, deviation
    std::vector<std::string> calculated;           // the main window's bytes; empty: the same
    std::vector<std::string> tolerance;            // empty: no tolerance given
    std::vector<std::string> warnings;
    std::string periodText, durationText;  // under the pulses
};

// in and result are one evaluation; tolerance holds the band's lines, or
// nothing where no tolerance was given; frequencyNote, where not empty,
// goes first among the warnings.
SheetText SheetTextFor(const CaseInput& in, const CaseResult& result, const std::vector<std::string>& tolerance,
                       const std::string& frequencyNote, const NumberStyle& style);

// The warnings in words a person acts on: the one about a step missed by
// truncation names the bytes and what each gives.
std::vector<std::string> WarningLines(const CaseResult& result, const NumberStyle& style);

// The band of the bytes to load for a clock ± ppm, as the sheet gives it:
// the clocks, the period, frequency and duration at both ends, a line for
// each warning at an end.
std::vector<std::string> ToleranceLines(const ToleranceBand& band, double ppm, const NumberStyle& style);

}  // namespace tirvalo::output
