#pragma once
// The planning window's shared inputs, read once for every tab.
#include <optional>

#include "evaluation.h"

// As typed (the texts with their units), and as the core reads those
// texts: Hz, s, s and the flags.
struct PlanningInputs {
    double F, T, D;
    bool erase, write;
    tirvalo::CaseTexts texts;
    std::optional<double> wantedFrequency;  // where a frequency was given for the period

    tirvalo::CaseInput Case() const { return {F, T, D, erase, write, wantedFrequency}; }
};
