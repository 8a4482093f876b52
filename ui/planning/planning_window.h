#pragma once
// "Подбор параметров": the questions after the first calculation. Which
// bytes at each step of a sweep and where the prescaler changes, which
// crystal gives the pulse exactly, what a clock tolerance does to it, and
// what a measurement says about the real clock. A separate, non-modal
// window whose inputs start from the main window's last calculation and
// never reach back into it.
#include <QWidget>
#include <optional>

#include "details/calculation_record.h"
#include "ui_planning_window.h"

// The inputs as typed here: Hz, s, s and the flags.
struct PlanningInputs {
    double F, T, D;
    bool erase, write;
};

class PlanningWindow : public QWidget, public Ui::PlanningWindow {
    Q_OBJECT
public:
    explicit PlanningWindow(QWidget* parent = nullptr);

    // Writes the record's texts into the inputs; every tab follows.
    void showCalculation(const CalculationRecord& record);

    // The inputs, or none with each faulty field's message shown.
    std::optional<PlanningInputs> readInputs();

private:
    void inputsChanged();
};
