#pragma once
// The tolerance and calibration tab: what a clock within ±p ppm makes of
// the bytes, and what a measurement says about the real clock.
#include <optional>

#include "controller_format.h"
#include "planning_tab.h"
#include "tolerance.h"
#include "ui_tolerance_tab.h"

class ToleranceTab : public PlanningTab, public Ui::ToleranceTab {
    Q_OBJECT
public:
    explicit ToleranceTab(QWidget* parent = nullptr);

    // The band's lines for the settings sheet; none without a tolerance.
    QStringList toleranceLines() const;

protected:
    void recompute() override {
        toleranceChanged();
        calibrationChanged();
    }

private:
    void toleranceChanged();
    void calibrationChanged();
    // The typed loaded bytes, or none with the fault at the fields.
    std::optional<tirvalo::ControllerBytes> typedLoadedBytes();

    std::optional<tirvalo::ToleranceBand> band_;
    double ppm_ = 0;
    std::optional<tirvalo::ControllerBytes> corrected_;
};
