#pragma once
// Which clock gives the wanted period and duration best.
//
// Rules:
// - for each clock of the list, Evaluate(clock, T, D, flags): the
//   calculation's bytes, their achieved values and deviations;
// - the score is the larger of |relative period deviation| and |relative
//   duration deviation| (DeviationOf's exact figures); a relative deviation
//   that does not exist (a wanted value of zero) is left out, so a wanted
//   duration of zero counts only the period, and T = D = 0 scores 0;
// - ranked by score, smallest first; equal scores by the lower clock; equal
//   clocks in list order;
// - Exact: period and duration deviation both exactly 0; these have score 0
//   and so come first; ExactCount says how many;
// - clocks the calculation refuses (or that raise an error) follow in
//   Refused, in list order, each with its report.
// Example: 1000 мкс, 250 мкс over the shipped list: 8 exact clocks ranked
// first, lowest first (1, 2, 4, 4,096, 6,144, 8, 12,288 and 16 МГц); then 5
// and 10 МГц (score 0.0016 to six digits: 998,4 мкс and 249,6 мкс at 5 МГц), 1,8432 МГц before 3,6864 МГц (equal
// scores, lower clock first), ...; 18,432 МГц and up are refused (PeriodTooLong), in list order.
#include <vector>

#include "clock_list.h"
#include "evaluation.h"

namespace tirvalo {

struct RankedClock {
    ClockEntry Clock;
    Evaluation Case;  // has a Result
    double Score;
    bool Exact;
};

struct RefusedClock {
    ClockEntry Clock;
    Evaluation Case;  // has an Error
};

struct CrystalSearch {
    std::vector<RankedClock> Ranked;
    std::vector<RefusedClock> Refused;
    int ExactCount = 0;
};

// T and D in seconds.
CrystalSearch SearchCrystals(double T, double D, bool erase, bool write, const std::vector<ClockEntry>& clocks);

}  // namespace tirvalo
