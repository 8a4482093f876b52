#pragma once
// Which clock gives the wanted period and duration best.
//
// Rules:
// - for each clock of the list, Evaluate(clock, T, D, flags); the answer is
//   its nearest bytes (the bytes to load), with the calculation's beside
//   them in Case;
// - the score is MeasureOf the nearest bytes' exact deviations: the larger
//   of |relative period deviation| and |relative duration deviation|, a
//   relative deviation that does not exist (a wanted value of zero) left
//   out, so a wanted duration of zero counts only the period, and T = D = 0
//   scores 0;
// - ranked by score, smallest first; equal scores by the lower clock; equal
//   clocks in list order;
// - Exact: the nearest bytes' period and duration deviation both exactly 0;
//   these have score 0 and so come first; ExactCount says how many;
// - clocks the calculation refuses (or that raise an error) follow in
//   Refused, in list order, each with its report.
// Example: 1000 мкс, 250 мкс over the shipped list: 8 exact clocks ranked
// first, lowest first (1, 2, 4, 4,096, 6,144, 8, 12,288 and 16 МГц); then
// 3,2768 МГц (score 0.000976562 to six digits: the nearest 14 CC 33 make
// 1000,9765625 мкс; the calculation gives 04 CB 33), 11,0592 МГц, 3,579545
// МГц before 14,31818 МГц (equal scores, lower clock first), 5 and 10 МГц
// (0.0016: 998,4 мкс and 249,6 мкс), ...; 18,432 МГц and up are refused
// (PeriodTooLong), in list order.
// 300 Гц (1/300 s rounded once), 0 мкс: 1,8432, 2,4576 and 3,6864 МГц are
// exact by their nearest bytes (their calculations fall a count short).
// 996 мкс, 249 мкс: 4 МГц is exact by the nearest 14 F8 3E (the calculation
// gives 14 F7 3E).
#include <vector>

#include "clock_list.h"
#include "evaluation.h"

namespace tirvalo {

struct RankedClock {
    ClockEntry Clock;
    Evaluation Case;  // has a Result
    double Score;     // of the nearest bytes
    bool Exact;       // the nearest bytes make T and D exactly
    const BytesOutcome& Answer() const { return Case.Result()->Nearest; }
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

// T and D in seconds; wantedFrequency as CaseInput's.
CrystalSearch SearchCrystals(double T, double D, bool erase, bool write, const std::vector<ClockEntry>& clocks,
                             std::optional<double> wantedFrequency = std::nullopt);

}  // namespace tirvalo
