// The way from the main window to the details and planning windows without
// a control of its own: Ctrl+I and Ctrl+R, the window's and the result
// fields' context menus, and copying the bytes of the last calculation.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QScreen>

#include "byte_texts.h"
#include "details/details_window.h"
#include "field_access.h"
#include "planning/planning_window.h"
#include "tform1.h"

void TForm1::setUpDetailsActions() {
    detailsAction_ = new QAction(QStringLiteral("Подробности расчёта…"), this);
    detailsAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    detailsAction_->setShortcutContext(Qt::WindowShortcut);
    connect(detailsAction_, &QAction::triggered, this, &TForm1::showDetails);
    planningAction_ = new QAction(QStringLiteral("Подбор параметров…"), this);
    // Ctrl+R: no field or selector edits with it.
    planningAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    planningAction_->setShortcutContext(Qt::WindowShortcut);
    connect(planningAction_, &QAction::triggered, this, &TForm1::showPlanning);
    copyBytesAction_ = new QAction(QStringLiteral("Копировать данные для контроллера"), this);
    copyBytesAction_->setEnabled(false);
    connect(copyBytesAction_, &QAction::triggered, this, &TForm1::copyControllerBytes);
    // The shortcut works from every field and selector; the menu opens on
    // the window's background and labels.
    addAction(detailsAction_);
    addAction(planningAction_);
    addAction(copyBytesAction_);
    setContextMenuPolicy(Qt::ActionsContextMenu);

    const QString hint = QStringLiteral("Подробности расчёта: Ctrl+I, подбор параметров: Ctrl+R, или контекстное меню");
    Label17->setToolTip(hint);
    for (OutputField* field : clientArea->findChildren<OutputField*>()) {
        field->setExtraMenuActions({detailsAction_, planningAction_, copyBytesAction_});
        field->setToolTip(hint);
    }
}

void TForm1::recordCalculation(const CalculationRecord& record) {
    lastCalculation_ = record;
    // The fields still hold what the calculation read.
    lastCalculation_->typed = {Edit10->text().toStdString(),    Edit11->text().toStdString(),
                               Edit12->text().toStdString(),    Fields::UnitPosition(ComboBox1),
                               Fields::UnitPosition(ComboBox2), Fields::UnitPosition(ComboBox3),
                               Edit13->text().toStdString(),    Fields::UnitPosition(ComboBox4)};
    copyBytesAction_->setEnabled(true);
    if (details_) details_->showCalculation(*lastCalculation_);
    if (planning_) planning_->showCalculation(*lastCalculation_);
}

DetailsWindow* TForm1::showDetails() {
    // Made on first use, so that start-up pays nothing for it.
    if (!details_) {
        details_ = new DetailsWindow(this);
        connect(details_, &DetailsWindow::planningRequested, this, &TForm1::showPlanning);
        // Sized for the texts it shows first.
        if (lastCalculation_) details_->showCalculation(*lastCalculation_);
        details_->resize(details_->sizeHint());
    }
    details_->show();
    details_->raise();
    details_->activateWindow();
    return details_;
}

PlanningWindow* TForm1::showPlanning() {
    // Made on first use, like the details window.
    if (!planning_) {
        planning_ = new PlanningWindow(this);
        // Within the screen, frame and title bar allowed for: the table
        // and the plot take what height there is.
        QSize size = planning_->sizeHint();
        if (const QScreen* s = screen()) size = size.boundedTo(s->availableGeometry().size() - QSize(16, 48));
        planning_->resize(size);
        if (lastCalculation_) planning_->showCalculation(*lastCalculation_);
    }
    planning_->show();
    planning_->raise();
    planning_->activateWindow();
    return planning_;
}

void TForm1::copyControllerBytes() {
    if (lastCalculation_)
        QApplication::clipboard()->setText(
            QString::fromStdString(tirvalo::BytesAsHex(tirvalo::BytesOf(lastCalculation_->settings))));
}
