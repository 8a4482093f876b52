#include "sweep_model.h"

#include <QBrush>
#include <QColor>
#include <QFont>

#include "byte_texts.h"
#include "number_text.h"
#include "row_texts.h"

using namespace tirvalo;

SweepModel::SweepModel(QObject* parent) : QAbstractTableModel(parent) {}

void SweepModel::setSweep(std::optional<Sweep> sweep, Unit unit) {
    beginResetModel();
    sweep_ = std::move(sweep);
    unit_ = unit;
    for (auto& slot : cache_) slot.reset();
    asked_ = 0;
    endResetModel();
}

int SweepModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !sweep_) return 0;
    // The core keeps a sweep within the row count a view can hold.
    return static_cast<int>(sweep_->RowCount());
}

int SweepModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

const SweepRow& SweepModel::row(std::uint64_t k) const {
    std::optional<SweepRow>& slot = cache_[k % kCached];
    if (!slot || slot->Index != k) {
        slot = sweep_->Row(k);
        ++asked_;
    }
    return *slot;
}

QString SweepModel::wantedText(double wanted) const { return RowTexts::InUnit(wanted, unit_); }

QString SweepModel::text(const SweepRow& r, int column) const {
    const CaseResult* result = r.Case.Result();
    if (column == Wanted) return wantedText(r.Wanted);
    if (column == Mark) return RowTexts::Mark(r);
    if (!result) return column == Byte1 ? QStringLiteral("отказ") : QString();
    const BytesOutcome& c = result->Nearest;
    switch (column) {
        case Byte1:
        case Byte2:
        case Byte3: return QString::fromStdString(FormatHex(c.Bytes[column - Byte1]));
        case Prescaler: return QStringLiteral("1:%1").arg(c.Count.Prescaler);
        case Period: return RowTexts::Time(c.Achieved.Period);
        case Duration: return RowTexts::Time(c.Achieved.Duration);
        case PeriodDeviation: return RowTexts::Percent(c.Shown.Period);
        case DurationDeviation: return RowTexts::Percent(c.Shown.Duration);
        default: return QString();
    }
}

QVariant SweepModel::data(const QModelIndex& index, int role) const {
    if (!sweep_ || !index.isValid()) return {};
    const SweepRow& r = row(static_cast<std::uint64_t>(index.row()));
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
            if (r.PrescalerChange) return QBrush(QColor(0xFF, 0xE8, 0xB0));
            if (!r.Case.Result()) return QBrush(QColor(0xEE, 0xEE, 0xEE));
            return {};
        default: return {};
    }
}

QVariant SweepModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section;  // the row number k, as the CSV has it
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
        case Mark: return QStringLiteral("Отметка");
        default: return {};
    }
}
