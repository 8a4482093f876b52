#include "planning_window.h"

#include <QApplication>
#include <QDir>
#include <QFutureWatcher>
#include <QShortcut>
#include <cmath>

#include "settings_sheet.h"
#include "sheet_content.h"
#include "sweep_model.h"
#include "sweep_overview.h"

#include "errors.h"
#include "extended.h"
#include "input_check.h"
#include "number_text.h"
#include "row_texts.h"
#include "units.h"

using namespace tirvalo;

PlanningWindow::PlanningWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setupUi(this);
    setProperty("programWindow", true);
    setFont(QApplication::font());
    for (QLabel* message : {clockMessage, periodMessage, durationMessage})
        message->setStyleSheet(QStringLiteral("color: #B00020"));
    for (QLineEdit* field : {clockEdit, periodEdit, durationEdit})
        connect(field, &QLineEdit::textChanged, this, &PlanningWindow::inputsChanged);
    for (QComboBox* unit : {clockUnit, periodUnit, durationUnit})
        connect(unit, qOverload<int>(&QComboBox::currentIndexChanged), this, &PlanningWindow::inputsChanged);
    for (QCheckBox* flag : {eraseCheck, writeCheck})
        connect(flag, &QCheckBox::toggled, this, &PlanningWindow::inputsChanged);
    setUpSweepTab();
    setUpCrystalsTab();
    setUpToleranceTab();
    connect(sheetPdfButton, &QPushButton::clicked, this, [this] { sheetAsked(false); });
    connect(sheetPrintButton, &QPushButton::clicked, this, [this] { sheetAsked(true); });
    sweepKindChanged(false);
    // Tab moves past a table or list as one stop (Ctrl+Tab too), and
    // Escape closes the window as it closes a dialog.
    for (QAbstractItemView* view : std::initializer_list<QAbstractItemView*>{sweepTable, crystalsTable, clockList})
        view->setTabKeyNavigation(false);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    KeepWidth({clockMessage, periodMessage, durationMessage, sourceLabel, sweepMessage, sweepStatus, sweepSummary,
               crystalsSummary, clockListMessage, ppmMessage, toleranceResult, measuredMessage, calibrationResult,
               sheetMessage});
    // The messages beside the inputs keep a column of their own.
    for (QLabel* message : {clockMessage, periodMessage, durationMessage}) message->setMinimumWidth(200);
    for (int column : {1, 4, 7}) inputsGrid->setColumnStretch(column, 1);
    for (QLabel* message : {ppmMessage, measuredMessage}) message->setMinimumWidth(200);
    inputsChanged();
}

PlanningWindow::~PlanningWindow() {
    // The overview must not outlive the window it reports to.
    if (overviewCancel_) overviewCancel_->store(true);
    overviewWatcher_->waitForFinished();
}

bool PlanningWindow::overviewPending() const { return overviewWatcher_->isRunning(); }

void PlanningWindow::showCalculation(const CalculationRecord& r) {
    const auto text = [](const std::string& utf8) { return QString::fromStdString(utf8); };
    // One refresh for the whole record, not one per field.
    {
        const QSignalBlocker blocks[] = {QSignalBlocker(clockEdit),    QSignalBlocker(periodEdit),
                                         QSignalBlocker(durationEdit), QSignalBlocker(clockUnit),
                                         QSignalBlocker(periodUnit),   QSignalBlocker(durationUnit),
                                         QSignalBlocker(eraseCheck),   QSignalBlocker(writeCheck)};
        clockEdit->setText(text(r.typed.clock));
        periodEdit->setText(text(r.typed.period));
        durationEdit->setText(text(r.typed.duration));
        clockUnit->setCurrentIndex(r.typed.clockUnit);
        periodUnit->setCurrentIndex(r.typed.periodUnit);
        durationUnit->setCurrentIndex(r.typed.durationUnit);
        const ControlByteFields control = FieldsOfControlByte(r.settings.ControlByte);
        eraseCheck->setChecked(control.Erase);
        writeCheck->setChecked(control.Write);
    }
    proposeSweep();
    {
        const QSignalBlocker block(dutyEdit);
        if (dutyEdit->text().isEmpty() && r.D > 0)
            dutyEdit->setText(QString::fromStdString(FormatNumber(static_cast<Extended>(r.T) / r.D)));
    }
    sourceLabel->setText(
        QStringLiteral("Из последнего расчёта главного окна; изменения здесь главное окно не меняют."));
    inputsChanged();
}

std::optional<PlanningInputs> PlanningWindow::readInputs() {
    const auto clock = ReadField(clockEdit, clockMessage, Sign::Positive);
    const auto period = ReadField(periodEdit, periodMessage, Sign::NotNegative);
    const auto duration = ReadField(durationEdit, durationMessage, Sign::NotNegative);
    if (!clock || !period || !duration) return std::nullopt;
    // The figures from the texts, as the command line reads the same texts.
    const CaseTexts texts{TypedQuantity(clockEdit, clockUnit), TypedQuantity(periodEdit, periodUnit),
                          TypedQuantity(durationEdit, durationUnit), eraseCheck->isChecked(), writeCheck->isChecked()};
    const Evaluation e = EvaluateTexts(texts);
    const CaseInput& in = e.Input;
    const struct {
        double value;
        QLabel* message;
    } read[] = {{in.F, clockMessage}, {in.T, periodMessage}, {in.D, durationMessage}};
    for (const auto& r : read)
        if (std::isnan(r.value)) {
            r.message->setText(r.message == clockMessage
                                   ? QStringLiteral("Частота вне допустимого диапазона.")
                                   : (e.Error() ? RowTexts::Message(*e.Error()) : QStringLiteral("Введите число.")));
            return std::nullopt;
        }
    return PlanningInputs{in.F, in.T, in.D, in.Erase, in.Write, texts, in.WantedFrequency};
}

void PlanningWindow::inputsChanged() {
    // Each tab reads the inputs again and shows their messages.
    sweepChanged();
    crystalsChanged();
    toleranceChanged();
    calibrationChanged();
}

std::optional<SheetContent> PlanningWindow::sheet() {
    const std::optional<PlanningInputs> in = readInputs();
    if (!in) return std::nullopt;
    const CaseInput input = in->Case();
    const Evaluation e = Evaluate(input);
    if (!e.Result()) return std::nullopt;
    return SheetFor(input, *e.Result(), toleranceLines());
}

void PlanningWindow::sheetAsked(bool print) {
    const std::optional<SheetContent> content = sheet();
    if (!content) {
        ShowStatus(sheetMessage, QStringLiteral("Для исходных данных нет байтов: листа настройки не будет."), true);
        return;
    }
    const SheetOutcome outcome = print ? PrintSheetAsked(this, *content) : SaveSheetAsked(this, *content);
    if (outcome.message.isEmpty()) return;
    ShowStatus(sheetMessage, outcome.message, outcome.fault);
    sheetMessage->setToolTip(QDir::toNativeSeparators(outcome.path));
}
