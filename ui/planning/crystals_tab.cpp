/*
 * Builds the crystals tab: a table that ranks each clock in the user's list by how well it reaches
 * the planned period and duration, and the editable list itself, stored under one settings key.
 * Adding, removing or resetting clocks ends in crystalsChanged, through clocksEdited when the list
 * is to be stored, and recompute from the base tab calls it too. crystalsChanged rebuilds the
 * whole model each time: it reads the inputs, parses the list lines joined by newlines as the core
 * parses them, runs SearchCrystals, appends the ranked rows and then the refused rows, and sizes
 * the columns.
 */
#include "crystals_tab.h"

#include <QHeaderView>
#include <QListWidget>
#include <QSettings>
#include <QStandardItemModel>

#include "byte_texts.h"
#include "clock_list.h"
#include "crystal_search.h"
#include "input_check.h"
#include "plan_writers.h"
#include "row_texts.h"

using namespace tirvalo;

namespace {

// The only key the tab writes; when it is absent, the shipped list is shown instead.
const QString kClocksKey = QStringLiteral("planning/clocks");

// A new QSettings object for each read or write; every call names the same organisation and
// application, so all of them reach the same store.
QSettings Settings() { return QSettings(QStringLiteral("Tirvalo"), QStringLiteral("tirvalo")); }

// The shipped clock list as text lines, the same form the user's own lines take in the list
// widget.
QStringList ShippedLines() {
    QStringList lines;
    for (const ClockEntry& c : ShippedClockList()) lines << QString::fromStdString(c.Text);
    return lines;
}

}  // namespace

CrystalsTab::CrystalsTab(QWidget* parent) : PlanningTab(parent) {
    setupUi(this);
    crystalsModel_ = new QStandardItemModel(this);
    crystalsTable->setModel(crystalsModel_);
    crystalsTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    crystalsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    crystalsTable->horizontalHeader()->setStretchLastSection(true);
    // The ranking is what people read; the list is edited now and then.
    crystalsTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows are fixed at one line of the table's font plus 4 pixels, so they neither grow with
    // their content nor can be dragged.
    crystalsTable->verticalHeader()->setDefaultSectionSize(crystalsTable->fontMetrics().height() + 4);
    crystalsLayout->setStretchFactor(crystalsTable, 2);
    crystalsLayout->setStretchFactor(clockListBox, 1);
    clockList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    clockListMessage->setStyleSheet(QStringLiteral("color: #B00020"));
    // Only when nothing is stored under the key does the shipped list fill the widget.
    const QVariant kept = Settings().value(kClocksKey);
    clockList->addItems(kept.isValid() ? kept.toStringList() : ShippedLines());
    connect(addClockButton, &QPushButton::clicked, this, &CrystalsTab::addClock);
    connect(newClockEdit, &QLineEdit::returnPressed, this, &CrystalsTab::addClock);
    // Deleting a QListWidgetItem takes it out of the list; the remaining lines are then stored and
    // the ranking is rebuilt.
    connect(removeClockButton, &QPushButton::clicked, this, [this] {
        for (QListWidgetItem* item : clockList->selectedItems()) delete item;
        clocksEdited();
    });
    // Reset removes the key instead of storing the shipped lines, so a later start reads the
    // shipped list again; it calls crystalsChanged directly, because clocksEdited would write the
    // key back.
    connect(resetClocksButton, &QPushButton::clicked, this, [this] {
        clockList->clear();
        clockList->addItems(ShippedLines());
        Settings().remove(kClocksKey);
        crystalsChanged();
    });
    // Tab moves past a table or list as one stop (Ctrl+Tab too).
    for (QAbstractItemView* view : std::initializer_list<QAbstractItemView*>{crystalsTable, clockList})
        view->setTabKeyNavigation(false);
    // The summary and message labels wrap within the width they get instead of widening the tab.
    KeepWidth({crystalsSummary, clockListMessage});
}

// The list widget's lines in order; the ranking and the duplicate check read these, not the stored
// setting.
QStringList CrystalsTab::clockLines() const {
    QStringList lines;
    for (int i = 0; i < clockList->count(); ++i) lines << clockList->item(i)->text();
    return lines;
}

void CrystalsTab::addClock() {
    // A refusal leaves the list untouched, puts the message in the visible label (with a prefix)
    // and in the field's accessible description, and selects the whole text so the next keystroke
    // replaces it.
    const auto refuse = [this](const QString& message) {
        clockListMessage->setText(QStringLiteral("Частота: ") + message);
        newClockEdit->setAccessibleDescription(message);
        newClockEdit->setFocus(Qt::OtherFocusReason);
        newClockEdit->selectAll();
    };
    // First the number itself, which must be greater than zero.
    const CheckedNumber n = CheckNumber(newClockEdit->text(), Sign::Positive);
    if (!n.value) return refuse(n.message);
    // The new line is the trimmed text, one space, then the unit selector's text; for example "8"
    // with "МГц" gives "8 МГц".
    const QString line = newClockEdit->text().trimmed() + QLatin1Char(' ') + newClockUnit->currentText();
    // The core reads the line as it will read the kept list.
    const auto parsed = ParseClockList(line.toStdString());
    // Next the core parses this single line, and the cause of any error becomes the message.
    if (const auto* e = std::get_if<ClockListError>(&parsed)) return refuse(RowTexts::Message(e->Cause));
    // One clock once: "8 МГц" and "8000 кГц" are the same crystal.
    const double hz = std::get<std::vector<ClockEntry>>(parsed).front().Hz;
    // The kept lines are parsed together. If they fail to parse, no duplicate check is made and
    // the line is added anyway. Equality is exact on the hertz value, so two spellings count as
    // one clock only when they convert to the same double.
    const auto kept = ParseClockList(clockLines().join(QLatin1Char('\n')).toStdString());
    if (const auto* list = std::get_if<std::vector<ClockEntry>>(&kept))
        for (const ClockEntry& c : *list)
            if (c.Hz == hz)
                return refuse(
                    QStringLiteral("%1 уже в списке (строка «%2»).").arg(line, QString::fromStdString(c.Text)));
    // Accepted: the message and the description are cleared before the line is appended, stored
    // and ranked.
    clockListMessage->clear();
    newClockEdit->setAccessibleDescription(QString());
    newClockEdit->clear();
    clockList->addItem(line);
    clocksEdited();
}

// Each edit writes the whole list, so after an add or a remove the stored setting matches the
// widget.
void CrystalsTab::clocksEdited() {
    Settings().setValue(kClocksKey, clockLines());
    crystalsChanged();
}

// clear() also drops the headers, so they are set again here; while the inputs or the list are
// faulty, the table shows only the headers.
void CrystalsTab::crystalsChanged() {
    crystalsModel_->clear();
    crystalsModel_->setHorizontalHeaderLabels(
        {QStringLiteral("Место"), QStringLiteral("Тактовая частота"), QStringLiteral("Точно"),
         QStringLiteral("Предделитель"), QStringLiteral("Байты"), QStringLiteral("Расчёт"),
         QStringLiteral("Период получится"), QStringLiteral("Длительность получится"), QStringLiteral("Откл. периода"),
         QStringLiteral("Откл. длительности"), QStringLiteral("Отметки")});
    // No inputs means the fields above failed their checks; the table stays empty and the summary
    // asks for a correction.
    const std::optional<PlanningInputs>& in = inputs();
    if (!in) {
        crystalsSummary->setText(QStringLiteral("Исправьте исходные данные выше."));
        return;
    }
    // A list that fails to parse leaves the table empty and shows the core's report, instead of
    // ranking part of the list.
    const auto parsed = ParseClockList(clockLines().join(QLatin1Char('\n')).toStdString());
    if (const auto* e = std::get_if<ClockListError>(&parsed)) {
        crystalsSummary->setText(RowTexts::Message(e->Report));
        return;
    }
    const CrystalSearch search = SearchCrystals(in->T, in->D, in->erase, in->write,
                                                std::get<std::vector<ClockEntry>>(parsed), in->wantedFrequency);
    // Each cell also carries its text as its accessible text, so a screen reader reads what is
    // shown.
    const auto cell = [](const QString& text) {
        auto* item = new QStandardItem(text);
        item->setData(text, Qt::AccessibleTextRole);
        return item;
    };
    // Ranks count only the ranked clocks, starting at 1, in the order SearchCrystals returns them.
    int rank = 1;
    for (const RankedClock& c : search.Ranked) {
        const BytesOutcome& o = c.Answer();
        const CaseResult& r = *c.Case.Result();
        // The calculation's bytes only where they are not the ones to load.
        const QString calculated = r.NearestSame ? QString() : QString::fromStdString(BytesAsHex(r.Calculated.Bytes));
        // Eleven cells, one under each header; the prescaler reads as 1:N, for example 1:8 for a
        // prescaler of 8.
        QList<QStandardItem*> row = {cell(QString::number(rank++)),
                                     cell(QString::fromStdString(c.Clock.Text)),
                                     cell(c.Exact ? QStringLiteral("точно") : QString()),
                                     cell(QStringLiteral("1:%1").arg(o.Count.Prescaler)),
                                     cell(QString::fromStdString(BytesAsHex(o.Bytes))),
                                     cell(calculated),
                                     cell(RowTexts::Time(o.Achieved.Period)),
                                     cell(RowTexts::Time(o.Achieved.Duration)),
                                     cell(RowTexts::Percent(o.Shown.Period)),
                                     cell(RowTexts::Percent(o.Shown.Duration)),
                                     cell(QString::fromStdString(output::WarningMarks(o.Warnings)))};
        // An exact clock's whole row is bold, in addition to its mark in the third column.
        if (c.Exact)
            for (QStandardItem* item : row) {
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
            }
        crystalsModel_->appendRow(row);
    }
    // Spans belong to the view, not the model, so they are cleared here before the refused rows
    // add theirs.
    crystalsTable->clearSpans();
    // Refused rows follow all the ranked rows. Each has four cells: a dash for the rank, the
    // clock, the refusal word and the reason, which spans from column 3 to the last column.
    for (const RefusedClock& c : search.Refused) {
        crystalsModel_->appendRow({cell(QStringLiteral("—")), cell(QString::fromStdString(c.Clock.Text)),
                                   cell(QStringLiteral("отказ")), cell(RowTexts::Message(*c.Case.Error()))});
        // The refusal reads across the columns its row has no figures for.
        crystalsTable->setSpan(crystalsModel_->rowCount() - 1, 3, 1, crystalsModel_->columnCount() - 3);
    }
    // Sized on the ranked rows only; a refusal's text would widen its column.
    for (int column = 0; column < crystalsModel_->columnCount(); ++column) {
        // Each width starts at the header's hint and grows to the widest ranked cell plus 16
        // pixels. Rows 0 to Ranked.size()-1 are exactly the ranked rows, because the refusals were
        // appended after them.
        int width = crystalsTable->horizontalHeader()->sectionSizeHint(column);
        for (int row = 0; row < int(search.Ranked.size()); ++row)
            width = std::max(
                width, crystalsTable->fontMetrics().horizontalAdvance(crystalsModel_->item(row, column)->text()) + 16);
        crystalsTable->setColumnWidth(column, width);
    }
    // The number of frequencies is the ranked plus the refused ones, that is, every clock the
    // search looked at.
    crystalsSummary->setText(QStringLiteral("Точных совпадений: %1 из %2 частот; отказов: %3. Точные — первыми, "
                                            "выделены и отмечены «точно».")
                                 .arg(search.ExactCount)
                                 .arg(search.Ranked.size() + search.Refused.size())
                                 .arg(search.Refused.size()));
}
