#pragma once
// The rows of a sweep for a QTableView. Nothing is kept per row: each row
// is asked of the core when the view draws it. A few recent rows are kept,
// because the view asks for each cell of a row in turn. The view sees a
// window of at most kWindowRows rows, moved along the sweep: a header view
// keeps data for each of its sections, so a view over all 10^9 rows would
// hold gigabytes, and its pixel length would overflow an int.
#include <QAbstractTableModel>
#include <array>
#include <cstdint>
#include <optional>

#include "sweep.h"
#include "unit_table.h"

class SweepModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        Wanted,
        Byte1,
        Byte2,
        Byte3,
        Prescaler,
        Period,
        Duration,
        PeriodDeviation,
        DurationDeviation,
        Calculated,  // the calculation's bytes, where they differ from those to load
        Mark,
        ColumnCount
    };

    static constexpr int kWindowRows = 1 << 16;

    explicit SweepModel(QObject* parent = nullptr);

    // The wanted values are shown in `unit`; none clears the table.
    void setSweep(std::optional<tirvalo::Sweep> sweep, tirvalo::Unit unit);
    const std::optional<tirvalo::Sweep>& sweep() const { return sweep_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The rows of the sweep, and the sweep's row shown as the model's row 0.
    std::uint64_t sweepRows() const { return sweep_ ? sweep_->RowCount() : 0; }
    std::uint64_t firstRow() const { return first_; }
    std::uint64_t sweepRow(int modelRow) const { return first_ + static_cast<std::uint64_t>(modelRow); }
    // Moves the window to start at sweep row `first` (clamped). Indexes the
    // view keeps (selection, current) follow their rows, or are dropped
    // where their rows leave the window.
    void moveWindow(std::uint64_t first);
    // The model's index of sweep row k, the window moved to centre on it
    // where it lies outside.
    QModelIndex reveal(std::uint64_t k, int column = 0);

    // The core's row k, through the small cache.
    const tirvalo::SweepRow& row(std::uint64_t k) const;
    // How many rows were asked of the core since the last setSweep.
    std::uint64_t rowsAsked() const { return asked_; }

    // The texts of a row as the table shows them.
    QString text(const tirvalo::SweepRow& row, int column) const;
    // Sweep row k's text with its unit, in the locale's decimal symbol.
    QString wantedText(std::uint64_t k) const;

private:
    std::optional<tirvalo::Sweep> sweep_;
    tirvalo::Unit unit_{tirvalo::UnitKind::Time, 0};
    std::uint64_t first_ = 0;
    static constexpr std::size_t kCached = 256;
    mutable std::array<std::optional<tirvalo::SweepRow>, kCached> cache_;
    mutable std::uint64_t asked_ = 0;
};
