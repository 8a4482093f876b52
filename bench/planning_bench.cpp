// The sweep table with a million rows beside one with ten: the time from
// handing the view a new sweep to its first paint, and the time to scroll to
// the last row and paint it. The model asks the core only for the rows in
// view, so both should be about the same whatever the row count. With
// --peak-memory ROWS: the peak memory of one table of that many rows, set up
// as the planning window sets it up (the model's window, the sweep's bar).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "planning/sweep_model.h"
#include "planning/sweep_scroller.h"
#include "units.h"

using namespace tirvalo;

namespace {

// 4 МГц, periods from 100 мкс in steps of `step` мкс, duration 250 мкс;
// the stop written exactly, so that the sweep has just `rows` rows (a stop
// formed in binary can fall below the last step).
Sweep Rows(double stepUs, std::uint64_t rows) {
    const auto units = static_cast<std::uint64_t>(stepUs * 100000 + 0.5);  // 10^-5 мкс
    const std::uint64_t stop = 100 * 100000ull + units * (rows - 1);
    char stopText[64], stepText[64];
    std::snprintf(stopText, sizeof stopText, "%llu.%05llu мкс", static_cast<unsigned long long>(stop / 100000),
                  static_cast<unsigned long long>(stop % 100000));
    std::snprintf(stepText, sizeof stepText, "%llu.%05llu мкс", static_cast<unsigned long long>(units / 100000),
                  static_cast<unsigned long long>(units % 100000));
    SweepTexts texts;
    texts.Clock = "4 МГц";
    texts.Start = "100 мкс";
    texts.Stop = stopText;
    texts.Step = stepText;
    texts.Duration = "250 мкс";
    return std::get<Sweep>(Sweep::FromTexts(texts));
}

struct View {
    SweepModel model;
    QWidget pane;
    QTableView* table = new QTableView(&pane);
    QScrollBar* bar = new QScrollBar(Qt::Vertical, &pane);
    SweepScroller scroller{table, &model, bar};
    View() {
        auto* row = new QHBoxLayout(&pane);
        row->addWidget(table);
        row->addWidget(bar);
        table->setModel(&model);
        table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        pane.resize(900, 600);
        pane.show();
        QApplication::processEvents();
    }
    void paint() {
        QApplication::processEvents();
        table->viewport()->repaint();
    }
    void toEnd() { scroller.scrollToRow(model.sweepRows() - 1); }
    void toTop() { scroller.scrollToRow(0); }
};

void Open(benchmark::State& state, double stepUs) {
    View view;
    const Sweep sweep = Rows(stepUs, static_cast<std::uint64_t>(state.range(0)));
    for (auto _ : state) {
        view.model.setSweep(sweep, UnitOf(TimeUnit::Microsecond));
        view.toTop();
        view.paint();
    }
    state.counters["rows"] = static_cast<double>(sweep.RowCount());
    state.counters["rows_asked"] = static_cast<double>(view.model.rowsAsked());
}

void ScrollToEnd(benchmark::State& state, double stepUs) {
    View view;
    const Sweep sweep = Rows(stepUs, static_cast<std::uint64_t>(state.range(0)));
    view.model.setSweep(sweep, UnitOf(TimeUnit::Microsecond));
    view.paint();
    for (auto _ : state) {
        view.toEnd();
        view.paint();
        state.PauseTiming();
        view.toTop();
        view.paint();
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(sweep.RowCount());
}

// Ten rows of 1 мкс; a million of 0.004 мкс, within the longest period.
BENCHMARK_CAPTURE(Open, ten_rows, 1.0)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Open, million_rows, 0.004)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScrollToEnd, ten_rows, 1.0)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScrollToEnd, million_rows, 0.004)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The process's peak resident memory in KiB (VmHWM), 0 where unknown.
long PeakKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

// One table of `rows` rows shown, scrolled to its end and back: the peak
// memory of the process. A process per row count, as the peak only grows.
int PeakMemory(std::uint64_t rows) {
    const long before = PeakKiB();
    {
        // 1 нс steps from 100 мкс: 10^8 rows stay below the longest period.
        const double step = rows > 1000000 ? 0.00001 : 0.004;
        View view;
        view.model.setSweep(Rows(step, rows), UnitOf(TimeUnit::Microsecond));
        view.paint();
        view.toEnd();
        view.paint();
        // The row at the view's foot, as numbered for a person: the last.
        const QVariant shownLast = view.model.headerData(view.table->rowAt(view.table->viewport()->height() - 1),
                                                         Qt::Vertical, Qt::DisplayRole);
        view.toTop();
        view.paint();
        std::printf("rows %llu (%llu made): peak %ld KiB (%ld KiB before the table), row %s shown at the end\n",
                    static_cast<unsigned long long>(rows), static_cast<unsigned long long>(view.model.sweepRows()),
                    PeakKiB(), before, qPrintable(shownLast.toString()));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    //   planning_bench --peak-memory ROWS
    if (argc == 3 && std::string(argv[1]) == "--peak-memory") return PeakMemory(std::strtoull(argv[2], nullptr, 10));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
