#pragma once
// A tab of the planning window: a function of the shared inputs. Shown, it
// follows each change at once; hidden, it only notes that its figures are
// stale and computes them when it is next shown (or read).
#include <QWidget>
#include <optional>

#include "planning_inputs.h"

class PlanningTab : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    void setInputs(const std::optional<PlanningInputs>& inputs);
    // Computes now where the figures are stale: for what is read off a
    // hidden tab (the settings sheet, a saved file).
    void bringUpToDate();

protected:
    const std::optional<PlanningInputs>& inputs() const { return inputs_; }
    // Every figure of the tab from inputs().
    virtual void recompute() = 0;
    void showEvent(QShowEvent* event) override;

private:
    std::optional<PlanningInputs> inputs_;
    bool stale_ = true;
};
