#include "sweep.h"

#include <cmath>
#include <limits>

#include "errors.h"
#include "extended.h"

namespace tirvalo {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

ErrorReport Usage(ErrorKind kind, const char* message) { return {kind, message}; }

// V(k) without the overflow check: beyond the last row it may be infinite,
// which still compares above the stop.
double WantedUnchecked(const SweepSettings& s, std::uint64_t k) {
    return static_cast<double>(static_cast<Extended>(s.Start) + static_cast<Extended>(k) * s.Step);
}

// The first k in [lo, hi) with pred(k), pred being false then true; hi if none.
template <typename Pred>
std::uint64_t FirstWhere(std::uint64_t lo, std::uint64_t hi, Pred pred) {
    while (lo < hi) {
        const std::uint64_t mid = lo + (hi - lo) / 2;
        if (pred(mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

}  // namespace

double Sweep::WantedAt(std::uint64_t k) const { return WantedUnchecked(settings_, k); }

std::variant<Sweep, ErrorReport> Sweep::Make(const SweepSettings& settings) {
    for (double v : {settings.F, settings.Start, settings.Stop, settings.Step, settings.Fixed})
        if (!std::isfinite(v))
            return Usage(ErrorKind::NotFinite,
                         "Частота, начало, конец, шаг и длительность должны быть конечными числами");
    if (!(settings.Step > 0)) return Usage(ErrorKind::BadStep, "Шаг развёртки должен быть больше нуля");
    if (settings.Stop < settings.Start) return Usage(ErrorKind::StopBeforeStart, "Конец развёртки меньше её начала");
    if (settings.Holds == SweepHolds::DutyRatio && !(settings.Fixed > 0))
        return Usage(ErrorKind::BadDutyRatio, "Скважность должна быть больше нуля");

    Sweep sweep;
    sweep.settings_ = settings;
    const std::uint64_t count =
        FirstWhere(0, kMaxSweepRows + 1, [&](std::uint64_t k) { return WantedUnchecked(settings, k) > settings.Stop; });
    if (count > kMaxSweepRows)
        return Usage(ErrorKind::TooManyRows, "Слишком много строк развёртки: больше миллиарда, увеличьте шаг");
    sweep.rows_ = count;
    sweep.FindSpans();
    return sweep;
}

// The period and duration that row k asks for; throws where they cannot be
// formed.
void Sweep::PeriodAndDuration(std::uint64_t k, double& T, double& D) const {
    const double V = RoundToDouble(static_cast<Extended>(settings_.Start) + static_cast<Extended>(k) * settings_.Step);
    if (settings_.Of == SweepOf::Period) {
        T = V;
    } else {
        if (V == 0) throw ZeroDivideError();
        T = RoundToDouble(Extended(1) / V);
    }
    D = settings_.Holds == SweepHolds::Duration ? settings_.Fixed
                                                : RoundToDouble(static_cast<Extended>(T) / settings_.Fixed);
}

Evaluation Sweep::EvaluateRow(std::uint64_t k) const {
    Evaluation e{{settings_.F, kNaN, kNaN, settings_.Erase, settings_.Write},
                 ErrorReport{ErrorKind::InvalidOperationError, ""}};
    try {
        PeriodAndDuration(k, e.Input.T, e.Input.D);
    } catch (...) {
        e.Outcome = ReportOfCurrentException();
        return e;
    }
    return Evaluate(e.Input);
}

// The prescaler's product T*F of row k as the calculation forms it, for
// rows that reach the prescaler; +inf for a period that cannot be formed
// by its size, -1 for rows refused before the prescaler.
Extended Sweep::ProductAt(std::uint64_t k) const {
    const double V = WantedUnchecked(settings_, k);
    double T;
    if (settings_.Of == SweepOf::Period) {
        T = V;
    } else {
        if (!(V > 0)) return Extended(-1);
        const double reciprocal = static_cast<double>(Extended(1) / V);
        if (std::isinf(reciprocal)) return Extended(std::numeric_limits<double>::infinity());
        T = reciprocal;
    }
    if (T < 0) return Extended(-1);
    return static_cast<Extended>(T) * settings_.F;
}

void Sweep::FindSpans() {
    // Rows refused before the prescaler (a zero or negative clock, a negative
    // duration) have no prescaler at all, so no row has bytes.
    if (!(settings_.F > 0) || (settings_.Holds == SweepHolds::Duration && settings_.Fixed < 0)) return;
    const bool rising = settings_.Of == SweepOf::Period;  // the product grows with k
    // The first row with a period of zero or more (a period sweep) or a
    // positive frequency: before it no row reaches the prescaler.
    const std::uint64_t begin = FirstWhere(0, rows_, [&](std::uint64_t k) { return ProductAt(k) >= Extended(0); });
    const Extended limits[] = {Extended(1024), Extended(4096), Extended(16384)};
    // Where the product crosses each limit, in row order.
    std::uint64_t cross[3];
    for (int i = 0; i < 3; ++i) {
        const Extended limit = limits[rising ? i : 2 - i];
        cross[i] = FirstWhere(begin, rows_, [&](std::uint64_t k) {
            const Extended p = ProductAt(k);
            return rising ? p >= limit : p < limit;
        });
    }
    if (rising) {
        spans_[0] = {begin, cross[0], false};
        spans_[1] = {cross[0], cross[1], false};
        spans_[2] = {cross[1], cross[2], false};
    } else {
        spans_[0] = {cross[0], cross[1], false};
        spans_[1] = {cross[1], cross[2], false};
        spans_[2] = {cross[2], rows_, false};
    }
    // Within one prescaler the duration count only grows with the period, so
    // the rows it refuses are the longest periods: the span has bytes if its
    // row with the shortest period has them.
    for (Span& span : spans_) {
        if (span.First >= span.End) continue;
        span.HasBytes = EvaluateRow(rising ? span.First : span.End - 1).Result() != nullptr;
    }
}

int Sweep::SpanOf(std::uint64_t k) const {
    for (int i = 0; i < 3; ++i)
        if (k >= spans_[i].First && k < spans_[i].End) return i;
    return -1;
}

bool Sweep::EarlierSpanHasBytes(int span) const {
    for (int i = 0; i < span; ++i)
        if (spans_[i].HasBytes) return true;
    return false;
}

SweepRow Sweep::Row(std::uint64_t k) const {
    SweepRow row;
    row.Index = k;
    row.Wanted = WantedAt(k);
    row.Case = EvaluateRow(k);
    const CaseResult* result = row.Case.Result();
    if (!result || k == 0) return row;
    const Evaluation before = EvaluateRow(k - 1);
    if (const CaseResult* earlier = before.Result()) {
        row.PrescalerChange = earlier->Calculated.Settings.Prescaler != result->Calculated.Settings.Prescaler;
        row.SameBytes = earlier->Calculated.Bytes == result->Calculated.Bytes;
    } else {
        // Row k is the first with bytes of its prescaler: an earlier row with
        // bytes has another prescaler, and so other bytes.
        row.PrescalerChange = EarlierSpanHasBytes(SpanOf(k));
    }
    return row;
}

SweepCursor::SweepCursor(const Sweep& sweep, std::uint64_t first) : sweep_(sweep), next_(first) {
    if (first == 0 || first >= sweep.RowCount()) return;
    // The state Row(first) would find, without evaluating row first twice.
    const Evaluation before = sweep.EvaluateRow(first - 1);
    if (const CaseResult* r = before.Result()) {
        haveEarlier_ = true;
        earlierPrescaler_ = r->Calculated.Settings.Prescaler;
        earlierBytes_ = r->Calculated.Bytes;
    } else {
        // No bytes on row first - 1: the nearest earlier row with bytes lies
        // in an earlier prescaler's rows, and only its prescaler matters.
        const int span = sweep.SpanOf(first);
        if (span >= 0 && sweep.EarlierSpanHasBytes(span)) {
            haveEarlier_ = true;
            earlierPrescaler_ = -1;              // differs from every prescaler
            earlierBytes_ = {0xFF, 0xFF, 0xFF};  // byte 1 never has both low bits set
        }
    }
}

bool SweepCursor::Next(SweepRow& row) {
    if (next_ >= sweep_.RowCount()) return false;
    row.Index = next_;
    row.Wanted = sweep_.WantedAt(next_);
    row.Case = sweep_.EvaluateRow(next_);
    row.PrescalerChange = row.SameBytes = false;
    if (const CaseResult* r = row.Case.Result()) {
        if (haveEarlier_) {
            row.PrescalerChange = earlierPrescaler_ != r->Calculated.Settings.Prescaler;
            row.SameBytes = earlierBytes_ == r->Calculated.Bytes;
        }
        haveEarlier_ = true;
        earlierPrescaler_ = r->Calculated.Settings.Prescaler;
        earlierBytes_ = r->Calculated.Bytes;
    }
    ++next_;
    return true;
}

}  // namespace tirvalo
