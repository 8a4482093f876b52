#pragma once
// A deviation as a person reads it. The wanted value is itself a double
// formed from decimal text (or from two such doubles, for a ratio), so an
// achieved value within a few units in its last place is no deviation at
// all, only the rounding of what was asked.
//
// Rule: with u = the spacing of doubles at |wanted| (the gap to the next
// double away from zero), a difference |achieved - wanted|, formed in
// extended precision, of at most kNoiseUlps * u shows as zero, and so does
// its relative value. Otherwise the deviation is DeviationOf's.
// Examples:
//     wanted 1000.0000000000001 (0.001 / 0.000001), achieved 1000
//         -> 0, relative 0      (one unit apart; DeviationOf gives -1.13687E-13)
//     wanted 0.001, achieved 0.000996 -> DeviationOf's -4E-6, unchanged
//     wanted 0, achieved 0 -> 0, no relative value
// Only for showing: the JSON keeps DeviationOf's exact figures.
#include "achieved_timing.h"

namespace tirvalo {

constexpr int kNoiseUlps = 4;

bool IsRoundingNoise(double achieved, double wanted);
Deviation ShownDeviationOf(double achieved, double wanted);

}  // namespace tirvalo
