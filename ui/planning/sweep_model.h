#pragma once
// The rows of a sweep for a QTableView. Nothing is kept per row: each row
// is asked of the core when the view draws it, so a million rows open at
// once and memory stays the same whatever the count. A few recent rows are
// kept, because the view asks for each cell of a row in turn.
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
        Mark,
        ColumnCount
    };

    explicit SweepModel(QObject* parent = nullptr);

    // The wanted values are shown in `unit`; none clears the table.
    void setSweep(std::optional<tirvalo::Sweep> sweep, tirvalo::Unit unit);
    const std::optional<tirvalo::Sweep>& sweep() const { return sweep_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The core's row k, through the small cache.
    const tirvalo::SweepRow& row(std::uint64_t k) const;
    // How many rows were asked of the core since the last setSweep.
    std::uint64_t rowsAsked() const { return asked_; }

    // The texts of a row as the table shows them.
    QString text(const tirvalo::SweepRow& row, int column) const;
    QString wantedText(double wanted) const;

private:
    std::optional<tirvalo::Sweep> sweep_;
    tirvalo::Unit unit_{tirvalo::UnitKind::Time, 0};
    static constexpr std::size_t kCached = 256;
    mutable std::array<std::optional<tirvalo::SweepRow>, kCached> cache_;
    mutable std::uint64_t asked_ = 0;
};
