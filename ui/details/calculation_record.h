#pragma once
// One successful calculation, as the details window shows it: the inputs
// as the calculation got them and its result.
#include "timer_settings.h"

struct CalculationRecord {
    double F, T, D;  // Hz, s, s
    tirvalo::TimerSettings settings;
};
