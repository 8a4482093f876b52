#pragma once
// The crystals tab: the ranking over the user's clock list, the list kept in
// the user's settings (the one thing the program keeps between runs).
#include "planning_tab.h"
#include "ui_crystals_tab.h"

class QStandardItemModel;

class CrystalsTab : public PlanningTab, public Ui::CrystalsTab {
    Q_OBJECT
public:
    explicit CrystalsTab(QWidget* parent = nullptr);

protected:
    void recompute() override { crystalsChanged(); }

private:
    QStringList clockLines() const;
    void addClock();
    void clocksEdited();
    void crystalsChanged();

    QStandardItemModel* crystalsModel_ = nullptr;
};
