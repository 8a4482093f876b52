#pragma once
// One successful calculation, as the details window shows it: the inputs
// as the calculation got them and its result.
#include <string>

#include "timer_settings.h"

struct CalculationRecord {
    double F, T, D;  // Hz, s, s
    tirvalo::TimerSettings settings;

    // The field texts and unit positions that gave F, T and D, so that a
    // window can start from exactly what was typed: a number shown again
    // with fifteen digits need not read back to the same double.
    struct Typed {
        std::string clock, period, duration;
        int clockUnit = 0, periodUnit = 0, durationUnit = 0;
        // The frequency field, for the note where it is made exactly by
        // other bytes than the period field gives.
        std::string frequency = {};
        int frequencyUnit = 0;
    };
    Typed typed = {};
};
