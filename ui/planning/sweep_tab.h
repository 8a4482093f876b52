#pragma once
// The sweep tab: the range typed, the table over the core's rows, the plot
// and the summary gathered off the window's thread, the rows copied or
// saved.
#include <atomic>
#include <memory>
#include <optional>

#include "details/calculation_record.h"
#include "planning_tab.h"
#include "sweep.h"
#include "ui_sweep_tab.h"
#include "unit_table.h"

template <typename T>
class QFutureWatcher;
class SweepModel;
class SweepScroller;
struct SweepOverview;

class SweepTab : public PlanningTab, public Ui::SweepTab {
    Q_OBJECT
public:
    explicit SweepTab(QWidget* parent = nullptr);
    ~SweepTab() override;

    // The range from the record's period, where nothing is typed yet, and
    // its duty ratio for a sweep that holds one.
    void proposeFrom(const CalculationRecord& record);

    // The table's model; the rows are those of the inputs as last shown.
    SweepModel* sweepModel() const { return sweepModel_; }
    // Set while the sweep's overview (plot, summary) is being gathered.
    bool overviewPending() const;
    // The selected rows of the sweep, tab-separated, as copied.
    QString selectedRowsText() const;
    // The sweep as CSV; false where the file cannot be written.
    bool saveCsv(const QString& path, QString* error) const;

protected:
    void recompute() override { sweepChanged(); }

private:
    void setUpTable();
    void kindChanged(bool convert);
    int convertRange(tirvalo::Unit was);
    std::optional<tirvalo::SweepTexts> readSweep(const PlanningInputs& in);
    tirvalo::Unit unit() const;
    void sweepChanged();
    void showOverview(const SweepOverview& overview);
    void plotPointed(double fraction);
    void copySelectedRows();
    void saveCsvAsked();
    void savePlotAsked(bool svg);

    SweepModel* sweepModel_ = nullptr;
    SweepScroller* sweepScroller_ = nullptr;
    QFutureWatcher<SweepOverview>* overviewWatcher_ = nullptr;
    std::shared_ptr<std::atomic<bool>> overviewCancel_;
};
