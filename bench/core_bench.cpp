// Our number text and timer calculation beside the standard library's
// from_chars / to_chars on the same inputs.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "number_text.h"
#include "timer_settings.h"

namespace {

// Makes 1024 values, each a mantissa in [1, 10) times a power of ten from 10^-8 to 10^8. The fixed
// seed makes every call return the same values, so the parse and format benchmarks work on
// matching data.
std::vector<double> Values() {
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-8, 8);
    std::vector<double> values;
    for (int i = 0; i < 1024; ++i) values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
    return values;
}

// Each value is written in general format with 15 significant digits, so every text is one that
// std::from_chars can read back.
std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (double v : Values()) {
        char buffer[64];
        auto end = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 15).ptr;
        texts.emplace_back(buffer, end);
    }
    return texts;
}

void BM_ParseNumber(benchmark::State& state) {
    const auto texts = Texts();
    std::size_t i = 0;
    // Masking with 1023 cycles through exactly 1024 entries without a division; this holds only
    // because each vector has a power-of-two size.
    for (auto _ : state) benchmark::DoNotOptimize(tirvalo::ParseNumber(texts[i++ & 1023]));
}
BENCHMARK(BM_ParseNumber);

// The standard library baseline on the same texts. Its result is not checked, because every text
// came from std::to_chars.
void BM_StdFromChars(benchmark::State& state) {
    const auto texts = Texts();
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& t = texts[i++ & 1023];
        double v;
        std::from_chars(t.data(), t.data() + t.size(), v);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_StdFromChars);

void BM_FormatNumber(benchmark::State& state) {
    const auto values = Values();
    std::size_t i = 0;
    // Compared with BM_StdToChars, which also builds a std::string, so both sides pay for
    // producing a string.
    for (auto _ : state) benchmark::DoNotOptimize(tirvalo::FormatNumber(values[i++ & 1023]));
}
BENCHMARK(BM_FormatNumber);

void BM_StdToChars(benchmark::State& state) {
    const auto values = Values();
    std::size_t i = 0;
    for (auto _ : state) {
        char buffer[64];
        auto end =
            std::to_chars(buffer, buffer + sizeof buffer, values[i++ & 1023], std::chars_format::general, 15).ptr;
        benchmark::DoNotOptimize(std::string(buffer, end));
    }
}
BENCHMARK(BM_StdToChars);

struct Inputs {
    double F, T, D;
};

// The clock lies between 100 kHz and 20 MHz and the period between 1 µs and 4 ms. The duration is
// a share in [0, 1) of its own period, so it is always shorter than the period; for example, T =
// 2e-3 with a share of 0.25 gives D = 5e-4.
std::vector<Inputs> TimerInputs() {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> clock(1e5, 2e7), period(1e-6, 4e-3), share(0, 1);
    std::vector<Inputs> inputs;
    for (int i = 0; i < 1024; ++i) {
        const double T = period(random);
        inputs.push_back({clock(random), T, T * share(random)});
    }
    return inputs;
}

void BM_CalculateTimerSettings(benchmark::State& state) {
    const auto inputs = TimerInputs();
    std::size_t i = 0;
    for (auto _ : state) {
        const Inputs& in = inputs[i++ & 1023];
        benchmark::DoNotOptimize(tirvalo::CalculateTimerSettings(in.F, in.T, in.D, false, true));
    }
}
BENCHMARK(BM_CalculateTimerSettings);

// The standard library's share of a calculation: reading its three inputs.
void BM_StdFromCharsThreeInputs(benchmark::State& state) {
    const auto texts = Texts();
    std::size_t i = 0;
    for (auto _ : state) {
        double v[3];
        // Each iteration reads three consecutive texts, so i advances by three and wraps through
        // the mask.
        for (double& x : v) {
            const std::string& t = texts[i++ & 1023];
            std::from_chars(t.data(), t.data() + t.size(), x);
        }
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_StdFromCharsThreeInputs);

}  // namespace
