#pragma once
// "Подбор параметров": the questions after the first calculation. Which
// bytes at each step of a sweep and where the prescaler changes, which
// crystal gives the pulse exactly, what a clock tolerance does to it, and
// what a measurement says about the real clock. A separate, non-modal
// window whose inputs start from the main window's last calculation and
// never reach back into it.
#include <QWidget>
#include <atomic>
#include <memory>
#include <optional>

#include "controller_format.h"
#include "details/calculation_record.h"
#include "evaluation.h"
#include "sweep.h"
#include "tolerance.h"
#include "ui_planning_window.h"
#include "unit_table.h"

class QStandardItemModel;
template <typename T>
class QFutureWatcher;
class SweepModel;
class SweepScroller;
struct SweepOverview;
struct SheetContent;

// The inputs as typed here, and as the core reads those texts: Hz, s, s
// and the flags.
struct PlanningInputs {
    double F, T, D;
    bool erase, write;
    tirvalo::CaseTexts texts;
    std::optional<double> wantedFrequency;  // where a frequency was given for the period

    tirvalo::CaseInput Case() const { return {F, T, D, erase, write, wantedFrequency}; }
};

class PlanningWindow : public QWidget, public Ui::PlanningWindow {
    Q_OBJECT
public:
    explicit PlanningWindow(QWidget* parent = nullptr);
    ~PlanningWindow() override;

    // Writes the record's texts into the inputs; every tab follows.
    void showCalculation(const CalculationRecord& record);

    // The inputs, or none with each faulty field's message shown.
    std::optional<PlanningInputs> readInputs();

    SweepModel* sweepModel() const { return sweepModel_; }
    // Set while the sweep's overview (plot, summary) is being gathered.
    bool overviewPending() const;
    // The selected rows of the sweep, tab-separated, as copied.
    QString selectedRowsText() const;
    // The sweep as CSV; false where the file cannot be written.
    bool saveCsv(const QString& path, QString* error) const;
    // The settings sheet for the inputs as they stand, the tolerance band
    // with it where one is given; none where the inputs give no bytes.
    std::optional<SheetContent> sheet();

private:
    void inputsChanged();

    void setUpSweepTab();
    void sweepKindChanged(bool convert);
    int convertSweepRange(tirvalo::Unit was);
    void proposeSweep();
    std::optional<tirvalo::SweepTexts> readSweep(const PlanningInputs& in);
    void sweepChanged();
    void showOverview(const SweepOverview& overview);
    void copySelectedRows();
    void saveCsvAsked();
    void savePlotAsked(bool svg);
    void plotPointed(double fraction);

    void setUpCrystalsTab();
    QStringList clockLines() const;
    void addClock();
    void clocksEdited();
    void crystalsChanged();

    void setUpToleranceTab();
    void toleranceChanged();
    QStringList toleranceLines() const;
    void calibrationChanged();
    // The typed loaded bytes, or none with the fault at the fields.
    std::optional<tirvalo::ControllerBytes> typedLoadedBytes();

    void sheetAsked(bool print);

    SweepModel* sweepModel_ = nullptr;
    SweepScroller* sweepScroller_ = nullptr;
    QFutureWatcher<SweepOverview>* overviewWatcher_ = nullptr;
    std::shared_ptr<std::atomic<bool>> overviewCancel_;
    QStandardItemModel* crystalsModel_ = nullptr;
    std::optional<tirvalo::ToleranceBand> band_;
    double ppm_ = 0;
    std::optional<tirvalo::ControllerBytes> corrected_;
};
