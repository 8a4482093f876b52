#pragma once
// The bytes at each step of a sweep of the wanted period or frequency, with
// the rows where the prescaler changes (the output glitches there while the
// bytes are reloaded).
//
// Rules:
// - row k (k = 0, 1, ...) wants V = S + k*H, formed in extended as
//   Extended(S) + Extended(k) * H (the product rounded to extended, then the
//   sum) and rounded once to double; rows go on while V <= E, so the row
//   count is the first k with V > E, known before any row is made;
// - a period sweep wants the period V (s); a frequency sweep the period 1/V,
//   formed in extended and rounded once (V = 0 gives a ZeroDivideError row,
//   V < 0 a NegativeValue row, 1/V beyond the double range an OverflowError
//   row);
// - the wanted duration is the fixed duration D, or with a fixed duty ratio
//   Q the row's period / Q, formed in extended and rounded once;
// - each row is Evaluate(F, period, duration, flags), so a refused row is
//   the calculation's refusal or error;
// - marks, for a row with bytes only (a refused row has neither):
//   PrescalerChange: its prescaler differs from that of the nearest earlier
//   row that has bytes; SameBytes: its bytes equal that row's. The first row
//   with bytes has neither.
// - usage errors: a start, stop, step, clock, duration or duty ratio that is
//   not finite (NotFinite), a step <= 0 (BadStep), a stop below the start
//   (StopBeforeStart), a duty ratio <= 0 (BadDutyRatio), more than
//   kMaxSweepRows rows (TooManyRows). A zero or negative clock or duration
//   is no usage error: the rows carry the calculation's refusal.
// Cost: Make finds the row count and the rows where the prescaler changes
// by bisection (five searches of about 30 steps, each step one product
// T*F) and evaluates at most three rows, one per prescaler;
// Row(k) then evaluates row k and at most row k - 1, whatever k is: the
// prescaler only moves one way along a sweep, and within one prescaler
// the rows that the duration refuses lie at one end, so the nearest earlier
// row with bytes is row k - 1 or lies in an earlier prescaler's rows, which
// Make has already looked at. SweepCursor walks rows in order at one
// evaluation each.
// Example: 4 МГц, period 200..5000 мкс step 1 мкс, duration 100 мкс: 4801
// rows; row 0 wants 200 мкс (P 1, bytes 00 C7 64). Row 56 wants 256 мкс,
// whose double lies a hair below 256e-6, so T*F stays below 1024 and P 1
// (with N 255): the prescaler changes to 4 at row 57 (257 мкс, bytes 04 3F
// 19) and to 16 at row 825 (1025 мкс, 18 3F 06); 4096 мкс likewise keeps
// P 16, and from row 3897 (4097 мкс) on every row is PeriodTooLong.
#include <cstdint>
#include <variant>

#include "error_report.h"
#include "evaluation.h"
#include "extended.h"

namespace tirvalo {

enum class SweepOf { Period, Frequency };
enum class SweepHolds { Duration, DutyRatio };

struct SweepSettings {
    double F = 0;  // Hz
    bool Erase = false, Write = false;
    SweepOf Of = SweepOf::Period;
    double Start = 0, Stop = 0, Step = 0;  // s for a period, Hz for a frequency
    SweepHolds Holds = SweepHolds::Duration;
    double Fixed = 0;  // the duration (s) or the duty ratio (period / duration)
};

constexpr std::uint64_t kMaxSweepRows = 1000000000;

struct SweepRow {
    std::uint64_t Index = 0;
    double Wanted = 0;  // V: a period (s) or a frequency (Hz)
    // Case.Input.T and .D are the row's period and duration (T NaN where
    // 1/V could not be formed).
    Evaluation Case;
    bool PrescalerChange = false, SameBytes = false;
};

class Sweep {
public:
    static std::variant<Sweep, ErrorReport> Make(const SweepSettings& settings);

    const SweepSettings& Settings() const { return settings_; }
    std::uint64_t RowCount() const { return rows_; }
    // k < RowCount().
    SweepRow Row(std::uint64_t k) const;
    double WantedAt(std::uint64_t k) const;

private:
    friend class SweepCursor;
    struct Span {
        std::uint64_t First = 0, End = 0;  // rows of one prescaler: [First, End)
        bool HasBytes = false;             // some row of it has bytes
    };
    Sweep() = default;
    void PeriodAndDuration(std::uint64_t k, double& T, double& D) const;
    Evaluation EvaluateRow(std::uint64_t k) const;
    Extended ProductAt(std::uint64_t k) const;
    void FindSpans();
    int SpanOf(std::uint64_t k) const;  // 0..2 in row order, -1 for none
    bool EarlierSpanHasBytes(int span) const;

    SweepSettings settings_;
    std::uint64_t rows_ = 0;
    Span spans_[3];  // in row order: P 1, 4, 16 for a period sweep; 16, 4, 1 for a frequency sweep
};

// Rows First, First + 1, ... in order, each evaluated once.
class SweepCursor {
public:
    SweepCursor(const Sweep& sweep, std::uint64_t first);
    // False past the last row.
    bool Next(SweepRow& row);

private:
    const Sweep& sweep_;
    std::uint64_t next_;
    bool haveEarlier_ = false;  // the nearest earlier row with bytes, if any
    int earlierPrescaler_ = 0;
    ControllerBytes earlierBytes_{};
};

}  // namespace tirvalo
