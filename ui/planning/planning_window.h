#pragma once
// "Подбор параметров": the questions after the first calculation. Which
// bytes at each step of a sweep and where the prescaler changes, which
// crystal gives the pulse exactly, what a clock tolerance does to it, and
// what a measurement says about the real clock. A separate, non-modal
// window whose inputs start from the main window's last calculation and
// never reach back into it. The window itself is only the frame: the
// inputs box, one tab per question, the settings sheet's buttons.
#include <QWidget>
#include <optional>

#include "crystals_tab.h"
#include "details/calculation_record.h"
#include "planning_inputs_box.h"
#include "sweep_tab.h"
#include "tolerance_tab.h"
#include "ui_planning_window.h"

struct SheetContent;

class PlanningWindow : public QWidget, public Ui::PlanningWindow {
    Q_OBJECT
public:
    explicit PlanningWindow(QWidget* parent = nullptr);

    // Writes the record's texts into the inputs; every tab follows.
    void showCalculation(const CalculationRecord& record);

    // The settings sheet for the inputs as they stand, the tolerance band
    // with it where one is given; none where the inputs give no bytes.
    std::optional<SheetContent> sheet();

private:
    void sheetAsked(bool print);
};
