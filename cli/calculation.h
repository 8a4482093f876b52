#pragma once
// One case from clock, period (or frequency) and duration texts to the
// bytes, exactly as the window computes them, with the achieved timing.
#include <optional>
#include <string>
#include <variant>

#include "achieved_timing.h"
#include "timer_settings.h"

namespace tirvalo::cli {

struct Case {
    std::string clock, periodOrFrequency, duration;
    bool erase = false, write = false;
};

struct Result {
    double F, T, D;  // as the window hands them to the calculation
    tirvalo::TimerSettings settings;
    tirvalo::AchievedTiming achieved;
    tirvalo::Deviation period, duration;
};

struct Failure {
    std::string kind;  // a refusal's name, or the error's class name
    std::string message;
};

// Throws UsageError for an unknown unit or quantities of the wrong kind.
std::variant<Result, Failure> Calculate(const Case& c);

}  // namespace tirvalo::cli
