/*
 * Frames the planning window: each change of the inputs box reaches the sweep, crystals and
 * tolerance tabs, and the two sheet buttons build a settings sheet for a PDF or a printer. The
 * constructor's closing announce gives every tab its first inputs. sheet reads and evaluates the
 * inputs afresh, then brings the tolerance tab up to date before taking its lines, because a
 * hidden tab may still be stale.
 */
#include "planning_window.h"

#include <QApplication>
#include <QDir>
#include <QShortcut>

#include "input_check.h"
#include "settings_sheet.h"
#include "sheet_content.h"

using namespace tirvalo;

PlanningWindow::PlanningWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setupUi(this);
    setProperty("programWindow", true);
    setFont(QApplication::font());
    for (PlanningTab* tab : std::initializer_list<PlanningTab*>{sweepTab, crystalsTab, toleranceTab})
        connect(inputsBox, &PlanningInputsBox::changed, tab, &PlanningTab::setInputs);
    connect(sheetPdfButton, &QPushButton::clicked, this, [this] { sheetAsked(false); });
    connect(sheetPrintButton, &QPushButton::clicked, this, [this] { sheetAsked(true); });
    // Escape closes the window as it closes a dialog.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    KeepWidth({sheetMessage});
    inputsBox->announce();
}

void PlanningWindow::showCalculation(const CalculationRecord& r) {
    // One reading for the whole record, not one per field.
    inputsBox->showCalculation(r);
    sweepTab->proposeFrom(r);
    inputsBox->announce();
}

std::optional<SheetContent> PlanningWindow::sheet() {
    const std::optional<PlanningInputs> in = inputsBox->readInputs();
    if (!in) return std::nullopt;
    const CaseInput input = in->Case();
    const Evaluation e = Evaluate(input);
    // No result means the inputs give no bytes; sheetAsked then shows its no-sheet message.
    if (!e.Result()) return std::nullopt;
    toleranceTab->bringUpToDate();
    return SheetFor(input, *e.Result(), toleranceTab->toleranceLines());
}

void PlanningWindow::sheetAsked(bool print) {
    const std::optional<SheetContent> content = sheet();
    if (!content) {
        ShowStatus(sheetMessage, QStringLiteral("Для исходных данных нет байтов: листа настройки не будет."), true);
        return;
    }
    const SheetOutcome outcome = print ? PrintSheetAsked(this, *content) : SaveSheetAsked(this, *content);
    // An empty message means the dialog was cancelled, and the status line is left as it was.
    if (outcome.message.isEmpty()) return;
    ShowStatus(sheetMessage, outcome.message, outcome.fault);
    sheetMessage->setToolTip(QDir::toNativeSeparators(outcome.path));
}
