// A sweep of 10^6 rows written to a stream that discards it, in each
// format through the shared writers, beside a floor: the same rows from the
// core with their numbers written by std::to_chars into one buffer. What a
// format costs above the floor is the price of its layout.
#include <benchmark/benchmark.h>

#include <charconv>
#include <ostream>
#include <streambuf>

#include "sweep.h"
#include "sweep_command.h"
#include "unit_table.h"

namespace {

class Discard : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// 4 МГц, 200 мкс to 3999.999 мкс in steps of 0.0038 мкс: 10^6 rows through
// all three prescalers, duration 100 мкс.
tirvalo::cli::SweepArgs Args(tirvalo::cli::Format format) {
    tirvalo::cli::SweepArgs a;
    a.clock = {"4МГц"};
    a.period = {"200мкс", "3999.999мкс", "0.0038мкс"};
    a.duration = "100мкс";
    a.format = format;
    return a;
}

tirvalo::Sweep TheSweep() {
    tirvalo::SweepSettings s;
    s.F = 4e6;
    s.Start = tirvalo::ToBase(200, {tirvalo::UnitKind::Time, 0});
    s.Stop = tirvalo::ToBase(3999.999, {tirvalo::UnitKind::Time, 0});
    s.Step = tirvalo::ToBase(0.0038, {tirvalo::UnitKind::Time, 0});
    s.Fixed = tirvalo::ToBase(100, {tirvalo::UnitKind::Time, 0});
    return std::get<tirvalo::Sweep>(tirvalo::Sweep::Make(s));
}

void Put(std::string& out, double v) {
    char b[32];
    out.append(b, std::to_chars(b, b + sizeof b, v).ptr - b);
    out += ',';
}

void Put(std::string& out, long long v) {
    char b[24];
    out.append(b, std::to_chars(b, b + sizeof b, v).ptr - b);
    out += ',';
}

void BM_Floor(benchmark::State& state) {
    const tirvalo::Sweep sweep = TheSweep();
    std::string buffer;
    buffer.reserve(1 << 17);
    std::uint64_t rows = 0;
    for (auto _ : state) {
        tirvalo::SweepCursor cursor(sweep, 0);
        tirvalo::SweepRow row;
        while (cursor.Next(row)) {
            Put(buffer, static_cast<long long>(row.Index));
            Put(buffer, row.Wanted);
            Put(buffer, row.Case.Input.T);
            Put(buffer, row.Case.Input.D);
            if (const tirvalo::CaseResult* r = row.Case.Result()) {
                // The bytes to load, the calculation's beside them where they differ, the warnings.
                const tirvalo::BytesOutcome& o = r->Nearest;
                Put(buffer, static_cast<long long>(o.Settings.Prescaler));
                for (std::uint8_t b : o.Bytes) Put(buffer, static_cast<long long>(b));
                if (!r->NearestSame)
                    for (std::uint8_t b : r->Calculated.Bytes) Put(buffer, static_cast<long long>(b));
                for (tirvalo::Warning w : o.Warnings) buffer += tirvalo::WarningKind(w);
                for (double v :
                     {o.Achieved.Period, o.Achieved.Frequency, o.Achieved.Duration, o.Achieved.DutyRatio.value_or(0),
                      o.Exact.Period.Value, o.Exact.Period.Relative.value_or(0), o.Exact.Duration.Value,
                      o.Exact.Duration.Relative.value_or(0)})
                    Put(buffer, v);
                Put(buffer, static_cast<long long>(row.PrescalerChange));
                Put(buffer, static_cast<long long>(row.SameBytes));
            }
            buffer += '\n';
            if (buffer.size() >= 1 << 16) {
                benchmark::DoNotOptimize(buffer.data());
                buffer.clear();
            }
            ++rows;
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(rows));
    state.counters["rows"] = static_cast<double>(sweep.RowCount());
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond);

void BM_Format(benchmark::State& state, tirvalo::cli::Format format) {
    const tirvalo::cli::SweepArgs args = Args(format);
    Discard discard;
    std::ostream out(&discard);
    const tirvalo::NumberStyle style(",");
    for (auto _ : state) benchmark::DoNotOptimize(tirvalo::cli::RunSweep(args, out, style));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * TheSweep().RowCount());
}
BENCHMARK_CAPTURE(BM_Format, Json, tirvalo::cli::Format::Json)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Format, Csv, tirvalo::cli::Format::Csv)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Format, Text, tirvalo::cli::Format::Text)->Unit(benchmark::kMillisecond);

}  // namespace
