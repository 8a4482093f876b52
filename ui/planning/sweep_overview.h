#pragma once
// What a whole sweep looks like, gathered in one pass over its rows off the
// window's thread: the plot's columns with the least and largest deviation
// of the rows in each, where the prescaler changes, and the refused
// stretches. Its size depends on the plot's width, never on the row count.
#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "deviation_plot.h"

struct OverviewRow {
    double wanted;
    bool hasBytes;
    int prescaler;                         // where hasBytes
    std::optional<double> periodRelative;  // relative period deviation
    bool prescalerChange;
    std::optional<double> durationRelative = std::nullopt;  // relative duration deviation
};

struct PrescalerChange {
    std::size_t row;
    double wanted;
    int from, to;
};

struct RowRun {
    std::size_t first, last;
    double firstWanted, lastWanted;
};

struct SweepOverview {
    std::size_t rows = 0;
    std::vector<PlotColumn> columns;
    std::vector<PrescalerChange> changes;  // at most kMaxListed
    std::size_t changeCount = 0;
    std::vector<RowRun> refused;  // at most kMaxListed
    std::size_t refusedRuns = 0;
    bool complete = false;  // false: cancelled part way

    static constexpr std::size_t kMaxListed = 50;
};

// Rows 0..rows-1 in order, spread over at most `columns` columns. Stops
// early, incomplete, once cancel is set.
SweepOverview Overview(std::size_t rows, std::size_t columns, const std::function<OverviewRow(std::size_t)>& row,
                       const std::atomic<bool>& cancel);
