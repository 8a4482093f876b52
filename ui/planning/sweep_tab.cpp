/*
 * The planning window's sweep tab: it reads the range, step, unit and held quantity from its
 * fields, has the core build a Sweep, and gives it to a SweepModel whose table a SweepScroller
 * moves along the whole sweep. Each change of the inputs cancels the running overview and starts a
 * new one on a worker thread. When that pass finishes complete and still matches the shown sweep,
 * it fills the summary, the plot and the plot save buttons. Pointing at the plot selects the row
 * in the table, selected rows copy as tab-separated text, and the CSV is written off the window's
 * thread.
 */
#include "sweep_tab.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLocale>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QToolTip>
#include <QtConcurrent>
#include <algorithm>

#include "byte_texts.h"
#include "extended.h"
#include "input_check.h"
#include "number_text.h"
#include "row_texts.h"
#include "saved_file.h"
#include "sweep_csv.h"
#include "sweep_file.h"
#include "sweep_model.h"
#include "sweep_overview.h"
#include "sweep_scroller.h"

using namespace tirvalo;

namespace {

// The plot's resolution along the range, whatever its width on screen.
constexpr std::size_t kPlotColumns = 800;

}  // namespace

SweepTab::SweepTab(QWidget* parent) : PlanningTab(parent) {
    setupUi(this);
    setUpTable();
    sweepMessage->setStyleSheet(QStringLiteral("color: #B00020"));
    ReserveMessageRoom(sweepMessage, 1);
    ReserveMessageRoom(sweepStatus, 1);
    overviewWatcher_ = new QFutureWatcher<SweepOverview>(this);
    // An incomplete result comes from a cancelled pass and is dropped; a complete one for an older
    // sweep is caught in showOverview by its row count.
    connect(overviewWatcher_, &QFutureWatcher<SweepOverview>::finished, this, [this] {
        const SweepOverview o = overviewWatcher_->result();
        if (o.complete) showOverview(o);
    });
    for (QLineEdit* field : {fromEdit, toEdit, stepEdit, dutyEdit})
        connect(field, &QLineEdit::textChanged, this, &SweepTab::sweepChanged);
    connect(sweepUnit, qOverload<int>(&QComboBox::currentIndexChanged), this, &SweepTab::sweepChanged);
    // Two questions, two groups: the radio buttons share one parent, and
    // on their own would act as one.
    auto* kind = new QButtonGroup(this);
    kind->addButton(sweepPeriodRadio);
    kind->addButton(sweepFrequencyRadio);
    auto* holds = new QButtonGroup(this);
    holds->addButton(fixedDurationRadio);
    holds->addButton(fixedDutyRadio);
    sweepPeriodRadio->setChecked(true);
    fixedDurationRadio->setChecked(true);
    // In an exclusive pair, sweepPeriodRadio toggles on every switch either way, so this one
    // connection catches both directions and converts the typed range.
    connect(sweepPeriodRadio, &QRadioButton::toggled, this, [this] { kindChanged(true); });
    connect(fixedDutyRadio, &QRadioButton::toggled, this, &SweepTab::sweepChanged);
    connect(fixedDutyRadio, &QRadioButton::toggled, dutyEdit, &QLineEdit::setEnabled);
    // The radios were checked before these connections existed, so the field's starting state is
    // set by hand.
    dutyEdit->setEnabled(false);
    connect(sweepPlot, &DeviationPlot::pointed, this, &SweepTab::plotPointed);
    connect(copyRowsButton, &QPushButton::clicked, this, &SweepTab::copySelectedRows);
    connect(saveCsvButton, &QPushButton::clicked, this, &SweepTab::saveCsvAsked);
    connect(savePlotPngButton, &QPushButton::clicked, this, [this] { savePlotAsked(false); });
    connect(savePlotSvgButton, &QPushButton::clicked, this, [this] { savePlotAsked(true); });
    // Tab moves past the table as one stop (Ctrl+Tab too).
    sweepTable->setTabKeyNavigation(false);
    KeepWidth({sweepMessage, sweepStatus, sweepSummary});
    // Fills the unit selector for the starting kind without converting anything, and runs
    // sweepChanged once for the initial state.
    kindChanged(false);
}

SweepTab::~SweepTab() {
    // The overview must not outlive the tab it reports to.
    if (overviewCancel_) overviewCancel_->store(true);
    // The worker reads the flag every 1024 rows, so the wait ends soon after the store above.
    overviewWatcher_->waitForFinished();
}

bool SweepTab::overviewPending() const { return overviewWatcher_->isRunning(); }

Unit SweepTab::unit() const {
    // The position is the selector's index, 0 to 2, as kindChanged fills it.
    return {sweepPeriodRadio->isChecked() ? UnitKind::Time : UnitKind::Frequency, sweepUnit->currentIndex()};
}

void SweepTab::setUpTable() {
    // The table and the scroll bar over the whole sweep, side by side.
    auto* tablePane = new QWidget;
    auto* tableRow = new QHBoxLayout(tablePane);
    tableRow->setContentsMargins(0, 0, 0, 0);
    tableRow->setSpacing(0);
    auto* sweepBar = new QScrollBar(Qt::Vertical, tablePane);
    sweepBar->setObjectName(QStringLiteral("sweepBar"));
    // Moved into the pane, the table would go to the end of the Tab order.
    QWidget* before = sweepTable->previousInFocusChain();
    while (before != sweepTable && !(before->focusPolicy() & Qt::TabFocus)) before = before->previousInFocusChain();
    // replaceWidget takes the table out of the splitter, and adding it to the row reparents it
    // into the pane next to the bar.
    sweepSplitter->replaceWidget(sweepSplitter->indexOf(sweepTable), tablePane);
    tableRow->addWidget(sweepTable);
    tableRow->addWidget(sweepBar);
    if (before != sweepTable) QWidget::setTabOrder(before, sweepTable);
    // The table gets the height by default; where the person moves the
    // splitter, the next window starts from there.
    sweepSplitter->setStretchFactor(0, 0);
    sweepSplitter->setStretchFactor(1, 1);
    const QByteArray kept = QSettings(QStringLiteral("Tirvalo"), QStringLiteral("tirvalo"))
                                .value(QStringLiteral("planning/sweepSplitter"))
                                .toByteArray();
    // With nothing saved, or a state that does not restore, the two panes get 145 and 10000, which
    // the splitter shares out over its real height in proportion.
    if (kept.isEmpty() || !sweepSplitter->restoreState(kept)) sweepSplitter->setSizes({145, 10000});
    // Written on every move under the same key that is read above, so the next window opens with
    // the last position.
    connect(sweepSplitter, &QSplitter::splitterMoved, this, [this] {
        QSettings(QStringLiteral("Tirvalo"), QStringLiteral("tirvalo"))
            .setValue(QStringLiteral("planning/sweepSplitter"), sweepSplitter->saveState());
    });
    sweepModel_ = new SweepModel(this);
    sweepTable->setModel(sweepModel_);
    sweepScroller_ = new SweepScroller(sweepTable, sweepModel_, sweepBar, this);
    sweepTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Uniform rows: the view never measures a row it does not show.
    sweepTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every row is the font's height plus 4 pixels.
    sweepTable->verticalHeader()->setDefaultSectionSize(sweepTable->fontMetrics().height() + 4);
    // Widths from the header and a typical cell, never from the rows: a
    // width measured over the rows would ask the core for a thousand.
    QHeaderView* header = sweepTable->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);
    const QFontMetrics metrics(sweepTable->font());
    // One sample text per column. Each column gets the wider of this text and its title, plus 24
    // pixels. The last column is skipped because stretchLastSection sizes it.
    const char* typical[SweepModel::ColumnCount] = {
        "5000,001",    "FF",          "FF",          "FF",       "1:16", "1000,05 мкc",
        "1000,05 мкc", "-0,389105 %", "-0,389105 %", "24 F8 3E", ""};
    for (int c = 0; c + 1 < SweepModel::ColumnCount; ++c) {
        const QString title = sweepModel_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        header->resizeSection(
            c,
            std::max(metrics.horizontalAdvance(title), metrics.horizontalAdvance(QString::fromUtf8(typical[c]))) + 24);
    }
}

void SweepTab::kindChanged(bool convert) {
    const UnitKind kind = sweepPeriodRadio->isChecked() ? UnitKind::Time : UnitKind::Frequency;
    // The radio has already switched, so the previous kind is the other one, while the selector
    // still holds the old position.
    const Unit was{kind == UnitKind::Time ? UnitKind::Frequency : UnitKind::Time, sweepUnit->currentIndex()};
    int position = sweepUnit->currentIndex();
    {
        // Blocked so that clearing and refilling the selector and the range fields raise no
        // sweepChanged at each step; one direct call follows once all is set.
        const QSignalBlocker blocks[] = {QSignalBlocker(sweepUnit), QSignalBlocker(fromEdit), QSignalBlocker(toEdit),
                                         QSignalBlocker(stepEdit)};
        // Without conversion, the old position is kept, so the new kind's unit at the same index
        // is selected.
        if (convert) position = convertRange(was);
        sweepUnit->clear();
        for (int i = 0; i < 3; ++i) sweepUnit->addItem(QString::fromUtf8(SelectorText({kind, i})));
        sweepUnit->setCurrentIndex(position);
    }
    sweepChanged();
}

// A period range read as a frequency range would be another sweep: the
// ends become their reciprocals, 1/to..1/from, in the unit that shows the
// lower end at 1 or more. A step has no reciprocal: it is cleared and its
// field focused. An end that is no positive number is cleared too.
int SweepTab::convertRange(Unit was) {
    // Worked example: from 2 and to 4 in an old unit with factor f give low = 1/(4f) and high =
    // 1/(2f). The ends swap because a reciprocal reverses the order.
    const CheckedNumber from = CheckNumber(fromEdit->text(), Sign::Positive);
    const CheckedNumber to = CheckNumber(toEdit->text(), Sign::Positive);
    stepEdit->clear();
    // Focus moves to the cleared step only while the tab is on screen.
    if (isVisible()) stepEdit->setFocus(Qt::OtherFocusReason);
    const UnitKind kind = was.Kind == UnitKind::Time ? UnitKind::Frequency : UnitKind::Time;
    if (!from.value || !to.value) {
        fromEdit->clear();
        toEdit->clear();
        // With a bad end, the old position is kept; max keeps it at 0 when currentIndex is -1.
        return std::max(0, was.Position);
    }
    const Extended low = 1 / (static_cast<Extended>(*to.value) * UnitFactor(was));
    const Extended high = 1 / (static_cast<Extended>(*from.value) * UnitFactor(was));
    int position = 2;  // the base unit: с or Гц
    // The first position, in selector order, whose unit shows low at 1 or more wins; if none does,
    // the base unit at position 2 stays.
    for (int i = 0; i < 3; ++i)
        if (low / UnitFactor({kind, i}) >= 1) {
            position = i;
            break;
        }
    fromEdit->setText(QString::fromStdString(FormatNumber(low / UnitFactor({kind, position}))));
    toEdit->setText(QString::fromStdString(FormatNumber(high / UnitFactor({kind, position}))));
    return position;
}

// The sweep's range from the record's period, where nothing is typed yet:
// the period to twice the period in a hundred steps.
void SweepTab::proposeFrom(const CalculationRecord& r) {
    // Only when all three range fields are empty, so nothing typed is overwritten.
    if (fromEdit->text().isEmpty() && toEdit->text().isEmpty() && stepEdit->text().isEmpty()) {
        const QString typed = QString::fromStdString(r.typed.period);
        const CheckedNumber period = CheckNumber(typed, Sign::Positive);
        if (period.value) {
            // Blocking the radio keeps its toggled signal from calling kindChanged(true), which
            // would convert the range. kindChanged(false) is called by hand instead, and it calls
            // sweepChanged directly, before the fields below are filled.
            const QSignalBlocker blocks[] = {QSignalBlocker(fromEdit), QSignalBlocker(toEdit), QSignalBlocker(stepEdit),
                                             QSignalBlocker(sweepUnit), QSignalBlocker(sweepPeriodRadio)};
            sweepPeriodRadio->setChecked(true);
            kindChanged(false);
            fromEdit->setText(typed);
            // A typed period of 10 gives a range up to 20 in steps of 0.1, in the record's period
            // unit.
            toEdit->setText(QString::fromStdString(FormatNumber(static_cast<Extended>(*period.value) * 2)));
            stepEdit->setText(QString::fromStdString(FormatNumber(static_cast<Extended>(*period.value) / 100)));
            // Set after kindChanged, because kindChanged refills the selector with the time units.
            sweepUnit->setCurrentIndex(r.typed.periodUnit);
        }
    }
    const QSignalBlocker block(dutyEdit);
    // A duty of T/D, for example T 100 and D 25 give 4. It is filled only into an empty field, and
    // D > 0 keeps the division defined.
    if (dutyEdit->text().isEmpty() && r.D > 0)
        dutyEdit->setText(QString::fromStdString(FormatNumber(static_cast<Extended>(r.T) / r.D)));
}

// The sweep as typed: the core reads the texts as the command line's sweep
// does, so each row is the single case of its own text.
std::optional<SweepTexts> SweepTab::readSweep(const PlanningInputs& in) {
    const struct {
        QLineEdit* field;
        const char* name;
    } fields[] = {{fromEdit, "От"}, {toEdit, "До"}, {stepEdit, "Шаг"}};
    QStringList problems;
    // Each check's message also goes to its field's accessible description, and every failing
    // field adds to one message, so all problems show at once.
    for (int i = 0; i < 3; ++i) {
        // A period or a frequency below zero is no pulse: refused as typed.
        const CheckedNumber n = CheckNumber(fields[i].field->text(), i < 2 ? Sign::Positive : Sign::Any);
        fields[i].field->setAccessibleDescription(n.message);
        if (!n.value) problems << QStringLiteral("%1: %2").arg(QString::fromUtf8(fields[i].name), n.message);
    }
    std::optional<double> duty;
    // The duty field is read only while fixed duty is chosen; otherwise its old description is
    // cleared.
    if (fixedDutyRadio->isChecked()) {
        const CheckedNumber n = CheckNumber(dutyEdit->text(), Sign::Any);
        dutyEdit->setAccessibleDescription(n.message);
        if (n.value)
            duty = n.value;
        else
            problems << QStringLiteral("Скважность: %1").arg(n.message);
    } else {
        dutyEdit->setAccessibleDescription(QString());
    }
    if (!problems.isEmpty()) {
        sweepMessage->setText(problems.join(QLatin1Char(' ')));
        return std::nullopt;
    }
    // Clock, erase and write come from the main inputs. The duration also comes from them, unless
    // a duty ratio is held instead.
    SweepTexts texts;
    texts.Clock = in.texts.Clock;
    texts.Erase = in.texts.Erase;
    texts.Write = in.texts.Write;
    texts.Start = TypedQuantity(fromEdit, sweepUnit);
    texts.Stop = TypedQuantity(toEdit, sweepUnit);
    texts.Step = TypedQuantity(stepEdit, sweepUnit);
    texts.Holds = duty ? SweepHolds::DutyRatio : SweepHolds::Duration;
    if (duty)
        texts.DutyRatio = *duty;
    else
        texts.Duration = in.texts.Duration;
    return texts;
}

void SweepTab::sweepChanged() {
    // Whatever was being gathered is for another sweep now.
    if (overviewCancel_) overviewCancel_->store(true);
    const std::optional<PlanningInputs>& in = inputs();
    // The sweep's own fields are read only when the main inputs are valid; otherwise the message
    // points the person up to them.
    const std::optional<SweepTexts> texts = in ? readSweep(*in) : std::nullopt;
    std::optional<Sweep> sweep;
    if (texts) {
        auto made = Sweep::FromTexts(*texts);
        if (const ErrorReport* e = std::get_if<ErrorReport>(&made))
            sweepMessage->setText(RowTexts::Message(*e));
        else
            sweep = std::get<Sweep>(std::move(made)), sweepMessage->clear();
    } else if (!in) {
        sweepMessage->setText(QStringLiteral("Исправьте исходные данные выше."));
    }
    // With no sweep, setSweep clears the table; the plot is cleared either way until a new
    // overview arrives.
    sweepModel_->setSweep(sweep, unit());
    sweepPlot->clear();
    for (QPushButton* b : {saveCsvButton, copyRowsButton}) b->setEnabled(sweep.has_value());
    // The plot's save buttons stay off until showOverview has drawn a complete overview.
    for (QPushButton* b : {savePlotPngButton, savePlotSvgButton}) b->setEnabled(false);
    if (!sweep) {
        sweepSummary->clear();
        return;
    }
    sweepSummary->setText(RowTexts::Rows(sweep->RowCount()) + QStringLiteral("; смены предделителя ищутся…"));
    // Each sweep gets a new flag. The old worker keeps its own, already set, so it stops while the
    // new one runs.
    overviewCancel_ = std::make_shared<std::atomic<bool>>(false);
    // The worker gets its own copy of the sweep. The cursor walks rows in order, and the callback
    // ignores its index, relying on Overview asking for rows 0..rows-1 in turn.
    overviewWatcher_->setFuture(QtConcurrent::run([s = *sweep, cancel = overviewCancel_] {
        SweepCursor cursor(s, 0);
        SweepRow row;
        return Overview(
            s.RowCount(), kPlotColumns,
            [&](std::size_t) {
                cursor.Next(row);
                const CaseResult* r = row.Case.Result();
                // A row with a case result counts as having bytes; its prescaler and relative
                // deviations come from the nearest result.
                return OverviewRow{row.Wanted,
                                   r != nullptr,
                                   r ? r->Nearest.Count.Prescaler : 0,
                                   r ? r->Nearest.Shown.Period.Relative : std::nullopt,
                                   row.PrescalerChange,
                                   r ? r->Nearest.Shown.Duration.Relative : std::nullopt};
            },
            *cancel);
    }));
}

void SweepTab::showOverview(const SweepOverview& o) {
    const std::optional<Sweep>& sweep = sweepModel_->sweep();
    // A pass for an older sweep with another row count is dropped here.
    if (!sweep || sweep->RowCount() != o.rows) return;
    const auto wanted = [this](std::uint64_t k) { return sweepModel_->wantedText(k); };
    QStringList changes;
    std::vector<PlotMark> marks;
    for (const PrescalerChange& c : o.changes) {
        // Rows are shown counted from 1.
        changes << QStringLiteral("на 1:%1 при %2 (строка %3)").arg(c.to).arg(wanted(c.row)).arg(c.row + 1);
        marks.push_back({c.wanted, QStringLiteral("1:%1").arg(c.to)});
    }
    // When the list was capped at kMaxListed, the rest are given as a count.
    if (o.changeCount > o.changes.size()) changes << QStringLiteral("и ещё %1").arg(o.changeCount - o.changes.size());
    QStringList refused;
    for (const RowRun& r : o.refused)
        refused << (r.first == r.last ? QStringLiteral("при %1 (строка %2)").arg(wanted(r.first)).arg(r.first + 1)
                                      : QStringLiteral("с %1 по %2 (строки %3–%4)")
                                            .arg(wanted(r.first), wanted(r.last))
                                            .arg(r.first + 1)
                                            .arg(r.last + 1));
    if (o.refusedRuns > o.refused.size()) refused << QStringLiteral("и ещё %1").arg(o.refusedRuns - o.refused.size());
    // The end values place the plot's axis, in the unit chosen in the selector.
    const double first = sweep->WantedAt(0), last = sweep->WantedAt(sweep->RowCount() - 1);
    QString text = QStringLiteral("%1 от %2 до %3. Предделитель меняется: %4. Отказы: %5.")
                       .arg(RowTexts::Rows(o.rows), wanted(0), wanted(sweep->RowCount() - 1),
                            changes.isEmpty() ? QStringLiteral("нет") : changes.join(QStringLiteral(", ")),
                            refused.isEmpty() ? QStringLiteral("нет") : refused.join(QStringLiteral(", ")));
    sweepSummary->setText(text);
    sweepPlot->setAxisUnit(static_cast<double>(UnitFactor(unit())), sweepUnit->currentText());
    sweepPlot->setSweep(
        first, last, wanted(0), wanted(sweep->RowCount() - 1),
        sweepPeriodRadio->isChecked() ? QStringLiteral("Задан период") : QStringLiteral("Задана частота"), o.columns,
        marks, QStringLiteral("Отклонение периода: ") + text);
    for (QPushButton* b : {savePlotPngButton, savePlotSvgButton}) b->setEnabled(true);
}

// The row under the pointer: read out beside the plot and selected in the table.
void SweepTab::plotPointed(double fraction) {
    const std::optional<Sweep>& sweep = sweepModel_->sweep();
    if (!sweep || sweep->RowCount() == 0) return;
    const std::uint64_t last = sweep->RowCount() - 1;
    // Maps the pointer's fraction of the plot to a row: with 1001 rows, 0.5 gives llround(500) =
    // 500, shown as row 501. min keeps the row at or below the last.
    const auto k = std::min<std::uint64_t>(last, static_cast<std::uint64_t>(std::llround(fraction * double(last))));
    // Asked of the sweep directly, not through the model's cache.
    const SweepRow row = sweep->Row(k);
    QString text = QStringLiteral("Строка %1: %2").arg(k + 1).arg(RowTexts::Wanted(row.WantedText));
    if (const CaseResult* r = row.Case.Result())
        text += QStringLiteral(", байты %1, отклонение периода %2, длительности %3")
                    .arg(QString::fromStdString(BytesAsHex(r->Nearest.Bytes)),
                         RowTexts::Percent(r->Nearest.Shown.Period), RowTexts::Percent(r->Nearest.Shown.Duration));
    else
        text += QStringLiteral(", ") + RowTexts::Mark(row);
    sweepPlot->setToolTip(text);
    QToolTip::showText(QCursor::pos(), text, sweepPlot);
    // scrollToRow moves the window when the row lies outside it. The whole row is then selected,
    // and it is made current without changing that selection.
    const QModelIndex index = sweepScroller_->scrollToRow(k);
    sweepTable->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    sweepTable->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

void SweepTab::savePlotAsked(bool svg) {
    if (!sweepPlot->hasSweep()) return;
    const auto choice = AskPicturePath(this, QStringLiteral("Сохранить график"), QStringLiteral("развёртка"),
                                       svg ? PictureFormat::Svg : PictureFormat::Png);
    if (!choice) return;
    QString reason;
    // The writer follows the format that AskPicturePath returned.
    const bool saved = choice->format == PictureFormat::Svg ? sweepPlot->saveSvg(choice->path, &reason)
                                                            : sweepPlot->savePng(choice->path, &reason);
    const QString name = QFileInfo(choice->path).fileName();
    ShowStatus(sweepStatus, saved ? QStringLiteral("График сохранён в «%1».").arg(name) : FailedSaveText(name, reason),
               !saved);
    sweepStatus->setToolTip(QDir::toNativeSeparators(choice->path));
}

QString SweepTab::selectedRowsText() const {
    if (!sweepModel_->sweep()) return {};
    // selectedRows comes in selection order, so it is sorted by model row to follow the sweep.
    // Each model row maps to its sweep row through the window's offset.
    QModelIndexList rows = sweepTable->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    std::string text = SweepCsv::HeaderLine('\t') + '\n';
    for (const QModelIndex& i : rows)
        text += SweepCsv::RowLine(sweepModel_->sweep()->Row(sweepModel_->sweepRow(i.row())), '\t') + '\n';
    return QString::fromStdString(text);
}

void SweepTab::copySelectedRows() {
    // A clipboard is no place for a million rows: that is what the CSV is for.
    constexpr int kMaxCopied = 100000;
    // Only whole selected rows count. With SelectRows behaviour, that means every row touched.
    const int count = sweepTable->selectionModel()->selectedRows().size();
    if (count == 0) {
        ShowStatus(sweepStatus, QStringLiteral("Выделите строки таблицы, чтобы их скопировать."), true);
        return;
    }
    if (count > kMaxCopied) {
        ShowStatus(sweepStatus,
                   QStringLiteral("Выделено %1: копируется не больше %2 строк, всю развёртку сохраните в CSV.")
                       .arg(RowTexts::Rows(count))
                       .arg(kMaxCopied),
                   true);
        return;
    }
    QApplication::clipboard()->setText(selectedRowsText());
    ShowStatus(sweepStatus, QStringLiteral("Скопировано: %1.").arg(RowTexts::Rows(count)), false);
}

bool SweepTab::saveCsv(const QString& path, QString* error) const {
    if (!sweepModel_->sweep()) return false;
    QString reason;
    const bool ok = WriteSweepCsvFile(*sweepModel_->sweep(), path, output::CsvStyle::Programs(), nullptr, &reason);
    // The error text is filled only on failure, and only when the caller asks for it.
    if (!ok && error) *error = FailedSaveText(QFileInfo(path).fileName(), reason);
    return ok;
}

void SweepTab::saveCsvAsked() {
    if (!sweepModel_->sweep()) return;
    // For a spreadsheet of this locale (its decimal symbol, then ';' where
    // that is ','), or as the command line writes it for programs.
    const QString forTables = QStringLiteral("CSV для таблиц (*.csv)");
    const QString forPrograms = QStringLiteral("CSV для программ, как tirvalo-cli --csv (*.csv)");
    QFileDialog dialog(this, QStringLiteral("Сохранить развёртку"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({forTables, forPrograms});
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.selectFile(QStringLiteral("развёртка.csv"));
    // A cancelled dialog, or one with no file chosen, writes nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().constFirst();
    const bool tables = dialog.selectedNameFilter() == forTables;
    // The locale's decimal symbol is read here on the window's thread and captured for the worker.
    const std::string decimal = QLocale().decimalPoint().toStdString();
    // A long sweep takes a while: written off the window's thread.
    const QString name = QFileInfo(path).fileName();
    ShowStatus(sweepStatus, QStringLiteral("Сохраняется «%1»…").arg(name), false);
    sweepStatus->setToolTip(QDir::toNativeSeparators(path));
    // Kept off while the file is written. The handler turns it back on only if a sweep is still
    // shown.
    saveCsvButton->setEnabled(false);
    auto* watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher, path, name] {
        // The worker returns a null QString on success and the reason on failure, so isNull tells
        // the two apart.
        const QString reason = watcher->result();
        ShowStatus(sweepStatus,
                   reason.isNull() ? QStringLiteral("Сохранено в «%1».").arg(name) : FailedSaveText(name, reason),
                   !reason.isNull());
        sweepStatus->setToolTip(QDir::toNativeSeparators(path));
        saveCsvButton->setEnabled(sweepModel_->sweep().has_value());
        watcher->deleteLater();
    });
    // The worker writes its own copy of the sweep, so a change of the inputs during the write does
    // not touch the file.
    watcher->setFuture(QtConcurrent::run([s = *sweepModel_->sweep(), path, tables, decimal] {
        QString reason;
        const output::CsvStyle style = tables ? output::CsvStyle::Spreadsheet(decimal) : output::CsvStyle::Programs();
        return WriteSweepCsvFile(s, path, style, nullptr, &reason) ? QString() : reason;
    }));
}
