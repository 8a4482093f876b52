#pragma once
// The inputs every tab of the planning window starts from: the clock, the
// period, the duration and the flags. Checked here once, each fault shown
// beside its field; the tabs get the one reading.
#include <QGroupBox>
#include <optional>

#include "details/calculation_record.h"
#include "planning_inputs.h"
#include "ui_planning_inputs_box.h"

class PlanningInputsBox : public QGroupBox, public Ui::PlanningInputsBox {
    Q_OBJECT
public:
    explicit PlanningInputsBox(QWidget* parent = nullptr);

    // Writes the record's texts into the fields, without a reading per
    // field: the caller announces the whole record once (announce()).
    void showCalculation(const CalculationRecord& record);
    // Reads the fields and tells the tabs.
    void announce();

    // The inputs, or none with each faulty field's message shown.
    std::optional<PlanningInputs> readInputs();

signals:
    // After every change: the inputs, or none where a field is at fault.
    void changed(const std::optional<PlanningInputs>& inputs);
};
