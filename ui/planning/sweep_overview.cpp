/*
 * Builds a SweepOverview in one pass over rows 0..rows-1, each row fetched in order through the
 * callback. Each row lands in one plot column: the column's first row sets its wanted value, and
 * rows with bytes widen the column's period and duration deviation ranges, kept in percent.
 * Prescaler changes and refused runs are counted in full but listed only up to kMaxListed. The
 * cancel flag is read every 1024 rows, and a cancelled pass returns with complete still false.
 */
#include "sweep_overview.h"

#include <algorithm>

SweepOverview Overview(std::size_t rows, std::size_t columns, const std::function<OverviewRow(std::size_t)>& row,
                       const std::atomic<bool>& cancel) {
    SweepOverview o;
    o.rows = rows;
    if (rows == 0 || columns == 0) {
        o.complete = true;
        return o;
    }
    // Never more columns than rows, so no column is left empty: 10 rows asked for 800 columns give
    // 10 columns, with row k in column k.
    columns = std::min(columns, rows);
    o.columns.resize(columns);
    int lastPrescaler = 0;
    bool inRefusedRun = false;
    for (std::size_t k = 0; k < rows; ++k) {
        if ((k & 1023) == 0 && cancel.load(std::memory_order_relaxed)) return o;
        const OverviewRow r = row(k);
        // Row k falls in column k * columns / rows, without overflow.
        const std::size_t c = static_cast<std::size_t>(static_cast<long double>(k) * columns / rows);
        PlotColumn& column = o.columns[c];
        // With 1000 rows and 800 columns, row 1 gives 0.8 and stays in column 0, while row 2 gives
        // 1.6 and is column 1's first row.
        if (k == 0 || c != static_cast<std::size_t>(static_cast<long double>(k - 1) * columns / rows))
            column.wanted = r.wanted;
        if (r.hasBytes && r.periodRelative) {
            const double percent = *r.periodRelative * 100.0;
            // The first row with bytes seeds both ends, so the column's range starts at a real
            // value and not at a default of zero.
            if (!column.hasBytes) column.low = column.high = percent;
            column.low = std::min(column.low, percent);
            column.high = std::max(column.high, percent);
            column.hasBytes = true;
        }
        if (r.hasBytes && r.durationRelative) {
            const double percent = *r.durationRelative * 100.0;
            if (!column.hasDuration) column.durationLow = column.durationHigh = percent;
            column.durationLow = std::min(column.durationLow, percent);
            column.durationHigh = std::max(column.durationHigh, percent);
            column.hasDuration = true;
        }
        if (r.hasBytes) {
            if (r.prescalerChange) {
                if (o.changes.size() < SweepOverview::kMaxListed)
                    o.changes.push_back({k, r.wanted, lastPrescaler, r.prescaler});
                ++o.changeCount;
            }
            // Only rows with bytes update this, so a change's "from" skips any refused rows in
            // between; before the first row with bytes it is 0.
            lastPrescaler = r.prescaler;
            inRefusedRun = false;
        } else if (inRefusedRun) {
            // A run is extended only while it is the last listed one: once the list is full,
            // refused.size() stays below refusedRuns, and later runs are only counted.
            if (o.refused.size() == o.refusedRuns) {
                o.refused.back().last = k;
                o.refused.back().lastWanted = r.wanted;
            }
        } else {
            if (o.refused.size() < SweepOverview::kMaxListed) o.refused.push_back({k, k, r.wanted, r.wanted});
            ++o.refusedRuns;
            inRefusedRun = true;
        }
    }
    o.complete = true;
    return o;
}
