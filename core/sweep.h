#pragma once
// The bytes at each step of a sweep of the wanted period or frequency, with
// the rows where the prescaler changes (the output glitches there while the
// bytes are reloaded).
//
// Rules:
// - the sweep is read from texts as typed (SweepTexts): the clock, the
//   start S, stop E and step H (all times: a period sweep; all frequencies:
//   a frequency sweep), and the fixed duration or duty ratio Q;
// - S, E and H are decimal numbers read exactly from their number texts
//   (ReadDecimal), each in the start's unit (a unit's power of ten applied
//   exactly); row k (k = 0, 1, ...) wants V = S + k*H formed exactly, and
//   rows go on while V <= E, compared exactly, so the row count is known
//   before any row is made;
// - the row's text (WantedText) is V written by DecimalText with "." and,
//   after a space, the start's unit as typed; WantedTextIn gives it with a
//   style's separator;
// - each row is EvaluateTexts of its clock, its text and the duration: the
//   text's number read and its unit applied (ReadWantedPeriod), a
//   frequency f becoming the period 1/f (rounded once) with f the wanted
//   frequency; with a fixed duty ratio the duration is the row's period / Q,
//   formed in extended and rounded once; a refused row is the
//   calculation's refusal or error;
// - the answer of a row is its nearest bytes (Case.Result()->Nearest), the
//   calculation's beside them; marks, for a row with bytes only (a refused
//   row has neither), are on the nearest bytes: PrescalerChange: its
//   prescaler differs from that of the nearest earlier row that has bytes;
//   SameBytes: its nearest bytes equal that row's. The first row with bytes
//   has neither;
// - usage errors: a text without a unit or of the wrong kind (MissingUnit,
//   UnknownUnit, WrongUnitKind), a start, stop or step with more than 30
//   significant digits or too far apart in size to be added (TooManyDigits),
//   a step <= 0 (BadStep), a stop below the start (StopBeforeStart), a duty
//   ratio not finite (NotFinite) or <= 0 (BadDutyRatio), more than
//   kMaxSweepRows rows (TooManyRows); a clock or duration text that does not
//   read is its report (EmptyClock, ConvertError, OverflowError). A zero or
//   negative clock or duration is no usage error: the rows carry the
//   calculation's refusal.
// Make takes values instead (the older way): the start, stop and step are
// written as the shortest decimal texts that read back as the same doubles,
// in с or Гц, and the clock and duration are taken as they are.
// Cost: Make finds the row count by bisection on exact sums and the rows
// where the prescaler changes by bisection (about 30 steps each, each step
// one row's period), and evaluates at most three rows, one per prescaler;
// Row(k) then evaluates row k and at most row k - 1, whatever k is: the
// prescaler only moves one way along a sweep, and within one prescaler the
// rows that the duration refuses lie at one end, so the nearest earlier row
// with bytes is row k - 1 or lies in an earlier prescaler's rows, which
// Make has already looked at. SweepCursor walks rows in order at one
// evaluation each.
// Examples (4 МГц):
// - period 250 мкс .. 260 мкс step 1 мкс, duration 10 мкс: 11 rows, the
//   last "260 мкс";
// - period 4094 мкс .. 4098 мкс step 2 мкс, duration 4000 мкс: row 1 is
//   "4096 мкс" with bytes 08 FF FA, as the single case typed so;
// - period 1020 мкс .. 1030 мкс step 1 мкс, duration 10 мкс: row 4 is
//   "1024 мкс", 1:4 with 24 FF 02, and the prescaler changes to 16 at row 5
//   ("1025 мкс");
// - period 0,2 мс .. 5000 мкс step 1 мкс: 4801 rows, row 56 "0.256 мс".
#include <cstdint>
#include <string>
#include <variant>

#include "decimal_text.h"
#include "error_report.h"
#include "evaluation.h"
#include "extended.h"
#include "number_text.h"
#include "unit_table.h"

namespace tirvalo {

enum class SweepOf { Period, Frequency };
enum class SweepHolds { Duration, DutyRatio };

struct SweepTexts {
    std::string Clock;              // "4МГц"
    std::string Start, Stop, Step;  // "250мкс", "0,26 мс", "1 мкс"; or frequencies
    SweepHolds Holds = SweepHolds::Duration;
    std::string Duration;  // with Holds Duration: "10мкс"
    double DutyRatio = 0;  // with Holds DutyRatio: period / duration
    bool Erase = false, Write = false;
};

struct SweepSettings {
    double F = 0;  // Hz
    bool Erase = false, Write = false;
    SweepOf Of = SweepOf::Period;
    double Start = 0, Stop = 0, Step = 0;  // s for a period, Hz for a frequency
    SweepHolds Holds = SweepHolds::Duration;
    double Fixed = 0;  // the duration (s) or the duty ratio (period / duration)
};

constexpr std::uint64_t kMaxSweepRows = 1000000000;
constexpr int kMaxSweepDigits = 30;

struct SweepRow {
    std::uint64_t Index = 0;
    double Wanted = 0;       // V read as the single case reads it: a period (s) or a frequency (Hz)
    std::string WantedText;  // "260 мкс": V with ".", a space, the start's unit as typed
    // Case.Input.T and .D are the row's period and duration (T NaN where
    // it could not be formed).
    Evaluation Case;
    bool PrescalerChange = false, SameBytes = false;
};

// A row's text with the style's separator in place of ".".
std::string WantedTextIn(const std::string& wantedText, const NumberStyle& style);

class Sweep {
public:
    static std::variant<Sweep, ErrorReport> FromTexts(const SweepTexts& texts);
    static std::variant<Sweep, ErrorReport> Make(const SweepSettings& settings);

    // The clock, flags and fixed value as used; Start, Stop and Step as the
    // single case reads their texts.
    const SweepSettings& Settings() const { return settings_; }
    std::uint64_t RowCount() const { return rows_; }
    // k < RowCount().
    SweepRow Row(std::uint64_t k) const;
    double WantedAt(std::uint64_t k) const;
    std::string WantedText(std::uint64_t k) const;

private:
    friend class SweepCursor;
    struct Span {
        std::uint64_t First = 0, End = 0;  // rows of one prescaler: [First, End)
        bool HasBytes = false;             // some row of it has bytes
    };
    Sweep() = default;
    static std::variant<Sweep, ErrorReport> FromParts(SweepSettings settings, const SweepTexts& texts);
    DecimalNumber ValueAt(std::uint64_t k) const;
    std::string NumberTextAt(std::uint64_t k) const;
    Evaluation EvaluateRow(std::uint64_t k) const;
    Extended ProductAt(std::uint64_t k) const;
    void FindSpans();
    int SpanOf(std::uint64_t k) const;  // 0..2 in row order, -1 for none
    bool EarlierSpanHasBytes(int span) const;

    SweepSettings settings_;
    DecimalNumber start_, step_;  // in the start's unit
    Unit unit_{UnitKind::Time, 0};
    std::string unitText_;  // as typed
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
