/*
 * Shows a sweep of any length through a window of at most kWindowRows model rows, shifted by
 * first_ in the sweep. moveWindow shifts the window and carries persistent indexes along; reveal
 * moves it so that a given sweep row is inside. Rows are computed on demand by the sweep and kept
 * in a small cache slotted by k modulo kCached, with asked_ counting the computations. setSweep
 * resets the model, the window and the cache together.
 */
#include "sweep_model.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <algorithm>

#include "byte_texts.h"
#include "number_text.h"
#include "row_texts.h"

using namespace tirvalo;

SweepModel::SweepModel(QObject* parent) : QAbstractTableModel(parent) {}

void SweepModel::setSweep(std::optional<Sweep> sweep, Unit unit) {
    beginResetModel();
    sweep_ = std::move(sweep);
    unit_ = unit;
    first_ = 0;
    // Cached rows belong to the old sweep; clearing them stops a slot with a matching Index from
    // being served for the new one.
    for (auto& slot : cache_) slot.reset();
    asked_ = 0;
    endResetModel();
}

int SweepModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !sweep_) return 0;
    // The model never exceeds kWindowRows rows, which also keeps the count within int.
    return static_cast<int>(std::min<std::uint64_t>(sweep_->RowCount(), kWindowRows));
}

void SweepModel::moveWindow(std::uint64_t first) {
    const int rows = rowCount();
    // Clamped so that the window ends at the last sweep row: with a 1000-row window over 5000
    // rows, first is at most 4000.
    first = std::min(first, sweepRows() - static_cast<std::uint64_t>(rows));
    if (!sweep_ || first == first_) return;
    // Each row keeps its place in the sweep: model rows move by the shift.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    // A persistent index whose sweep row leaves the window becomes invalid; one that stays moves
    // to model row k - first.
    for (const QModelIndex& i : before) {
        const std::uint64_t k = sweepRow(i.row());
        after << (k >= first && k - first < static_cast<std::uint64_t>(rows)
                      ? index(static_cast<int>(k - first), i.column())
                      : QModelIndex());
    }
    first_ = first;
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    // The vertical header numbers depend on first_, so every one of them changes.
    emit headerDataChanged(Qt::Vertical, 0, rows - 1);
}

QModelIndex SweepModel::reveal(std::uint64_t k, int column) {
    if (!sweep_ || k >= sweepRows()) return {};
    const std::uint64_t rows = static_cast<std::uint64_t>(rowCount());
    // A row outside the window lands in its middle: with 1000 rows, k = 2600 gives first 2100
    // (moveWindow clamps it near the end), and k = 300 gives 0.
    if (k < first_ || k - first_ >= rows) moveWindow(k > rows / 2 ? k - rows / 2 : 0);
    return index(static_cast<int>(k - first_), column);
}

int SweepModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

const SweepRow& SweepModel::row(std::uint64_t k) const {
    std::optional<SweepRow>& slot = cache_[k % kCached];
    // A slot holds one row; rows kCached apart share it, so reading one evicts the other and
    // counts again in asked_.
    if (!slot || slot->Index != k) {
        slot = sweep_->Row(k);
        ++asked_;
    }
    return *slot;
}

QString SweepModel::wantedText(std::uint64_t k) const { return RowTexts::Wanted(sweep_->WantedText(k)); }

QString SweepModel::text(const SweepRow& r, int column) const {
    const CaseResult* result = r.Case.Result();
    if (column == Wanted) return RowTexts::WantedNumber(r.WantedText);
    if (column == Mark) return RowTexts::Mark(r);
    // A refused case shows "отказ" in the first byte column and leaves the other figure columns
    // empty; wanted and mark were answered above.
    if (!result) return column == Byte1 ? QStringLiteral("отказ") : QString();
    const BytesOutcome& c = result->Nearest;
    switch (column) {
        case Byte1:
        case Byte2:
        // column - Byte1 indexes the three bytes as 0, 1 and 2.
        case Byte3: return QString::fromStdString(FormatHex(c.Bytes[column - Byte1]));
        case Prescaler: return QStringLiteral("1:%1").arg(c.Count.Prescaler);
        case Period: return RowTexts::Time(c.Achieved.Period);
        case Duration: return RowTexts::Time(c.Achieved.Duration);
        case PeriodDeviation: return RowTexts::Percent(c.Shown.Period);
        case DurationDeviation: return RowTexts::Percent(c.Shown.Duration);
        case Calculated:
            // Empty where the nearest bytes equal the calculated ones, so only rows that differ
            // show a value.
            return result->NearestSame ? QString() : QString::fromStdString(BytesAsHex(result->Calculated.Bytes));
        default: return QString();
    }
}

QVariant SweepModel::data(const QModelIndex& index, int role) const {
    if (!sweep_ || !index.isValid()) return {};
    const SweepRow& r = row(sweepRow(index.row()));
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole: return text(r, index.column());
        case Qt::TextAlignmentRole:
            return index.column() == Mark ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                          : QVariant(Qt::AlignRight | Qt::AlignVCenter);
        case Qt::FontRole:
            // Not by colour alone: a change in bold, a repeat in italics,
            // and the mark column says it in words.
            if (r.PrescalerChange || r.SameBytes || !r.Case.Result()) {
                QFont f;
                f.setBold(r.PrescalerChange);
                f.setItalic(r.SameBytes || !r.Case.Result());
                return f;
            }
            return {};
        case Qt::BackgroundRole:
            // A prescaler change keeps its colour even on a refused row, since it is tested first.
            if (r.PrescalerChange) return QBrush(QColor(0xFF, 0xE8, 0xB0));
            if (!r.Case.Result()) return QBrush(QColor(0xEE, 0xEE, 0xEE));
            return {};
        default: return {};
    }
}

QVariant SweepModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    // A person counts from 1; the CSV's and the command line's k is this less one.
    if (orientation == Qt::Vertical) return qulonglong(sweepRow(section)) + 1;
    const QString unit = QString::fromUtf8(SelectorText(unit_));
    switch (section) {
        case Wanted:
            return unit_.Kind == UnitKind::Time ? QStringLiteral("Период, %1").arg(unit)
                                                : QStringLiteral("Частота, %1").arg(unit);
        case Byte1: return QStringLiteral("Байт 1");
        case Byte2: return QStringLiteral("Байт 2");
        case Byte3: return QStringLiteral("Байт 3");
        case Prescaler: return QStringLiteral("Предделитель");
        case Period: return QStringLiteral("Период получится");
        case Duration: return QStringLiteral("Длительность получится");
        case PeriodDeviation: return QStringLiteral("Откл. периода");
        case DurationDeviation: return QStringLiteral("Откл. длительности");
        case Calculated: return QStringLiteral("Расчёт");
        case Mark: return QStringLiteral("Отметка");
        default: return {};
    }
}
