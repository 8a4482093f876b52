/*
 * Evaluates each clock of the list, scores the clocks that get a result by their nearest bytes and
 * sorts them into Ranked. Clocks that get an error are gathered in Refused in list order.
 */
#include "crystal_search.h"

#include <algorithm>
#include <cmath>

namespace tirvalo {
CrystalSearch SearchCrystals(double T, double D, bool erase, bool write, const std::vector<ClockEntry>& clocks,
                             std::optional<double> wantedFrequency) {
    CrystalSearch search;
    for (const ClockEntry& clock : clocks) {
        Evaluation e = Evaluate({clock.Hz, T, D, erase, write, wantedFrequency});
        if (const CaseResult* r = e.Result()) {
            const Deviations& d = r->Nearest.Exact;
            const double score = MeasureOf(d);
            const bool exact = d.Period.Value == 0 && d.Duration.Value == 0;
            // Score and exactness are read before e is moved, because d points into e.
            search.Ranked.push_back({clock, std::move(e), score, exact});
            search.ExactCount += exact;
        } else {
            search.Refused.push_back({clock, std::move(e)});
        }
    }
    std::stable_sort(search.Ranked.begin(), search.Ranked.end(), [](const RankedClock& a, const RankedClock& b) {
        if (a.Score != b.Score) return a.Score < b.Score;
        return a.Clock.Hz < b.Clock.Hz;
    });
    return search;
}

}  // namespace tirvalo
