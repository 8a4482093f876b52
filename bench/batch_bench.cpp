// The batch mode on 100,000 generated lines beside the core alone on the
// same cases: the core's share is the arithmetic, the rest is reading the
// lines and writing JSON.
#include <benchmark/benchmark.h>

#include <ostream>
#include <random>
#include <sstream>
#include <streambuf>
#include <vector>

#include "batch.h"
#include "timer_settings.h"
#include "units.h"

namespace {

// Output to nowhere, as the sweep benchmark writes it: the cost of the rows,
// not of keeping them.
class Discard : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

struct Case {
    int clockMHz, periodUs, durationUs;
};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = [] {
        std::mt19937 random(20261216);
        const int clocks[] = {1, 4, 8, 16, 20};
        std::vector<Case> c(100000);
        for (Case& k : c) k = {clocks[random() % 5], int(random() % 1000) + 1, int(random() % 200)};
        return c;
    }();
    return cases;
}

void BM_BatchLines(benchmark::State& state) {
    std::string text;
    for (const Case& c : Cases())
        text += std::to_string(c.clockMHz) + "МГц; " + std::to_string(c.periodUs) + "мкс; " +
                std::to_string(c.durationUs) + "мкс\n";
    for (auto _ : state) {
        std::istringstream in(text);
        Discard discard;
        std::ostream out(&discard);
        benchmark::DoNotOptimize(tirvalo::cli::RunBatch(in, out, 0, "-"));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Cases().size()));
}
BENCHMARK(BM_BatchLines)->Unit(benchmark::kMillisecond);

void BM_CoreAlone(benchmark::State& state) {
    for (auto _ : state) {
        for (const Case& c : Cases()) {
            const double F = tirvalo::ToHertz(c.clockMHz, tirvalo::FrequencyUnit::Megahertz);
            benchmark::DoNotOptimize(tirvalo::CalculateTimerSettings(
                F, tirvalo::ToSeconds(c.periodUs, tirvalo::TimeUnit::Microsecond),
                tirvalo::ToSeconds(c.durationUs, tirvalo::TimeUnit::Microsecond), false, false));
        }
    }
}
BENCHMARK(BM_CoreAlone)->Unit(benchmark::kMillisecond);

}  // namespace
