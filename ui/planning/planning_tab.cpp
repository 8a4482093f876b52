/*
 * Recomputes a tab lazily: setInputs marks the figures stale and recomputes at once only when the
 * tab is visible, otherwise on the next show or bringUpToDate.
 */
#include "planning_tab.h"

void PlanningTab::setInputs(const std::optional<PlanningInputs>& inputs) {
    inputs_ = inputs;
    stale_ = true;
    if (isVisible()) bringUpToDate();
}

void PlanningTab::bringUpToDate() {
    if (!stale_) return;
    stale_ = false;
    recompute();
}

void PlanningTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    bringUpToDate();
}
