#include "sweep.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "errors.h"
#include "extended.h"
#include "quantity_text.h"

namespace tirvalo {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

ErrorReport Usage(ErrorKind kind, const std::string& message) { return {kind, message}; }

// The power of ten of a unit: мкс -6, мс -3, с 0; МГц 6, кГц 3, Гц 0.
int PowerOf(Unit unit) {
    static const int kTime[] = {-6, -3, 0}, kFrequency[] = {6, 3, 0};
    return unit.Kind == UnitKind::Time ? kTime[unit.Position] : kFrequency[unit.Position];
}

// A quantity text split, its unit resolved and of the kind wanted.
std::variant<QuantityParts, ErrorReport> PartsOf(const std::string& text, std::optional<UnitKind> kind) {
    QuantityParts parts = SplitQuantity(text);
    if (!parts.Of) return UnitErrorOf(text, parts);
    if (kind && parts.Of->Kind != *kind) return WrongUnitKindOf(text, *kind);
    return parts;
}

// The number of a quantity read and its unit applied, as EvaluateTexts does.
std::variant<double, ErrorReport> BaseValueOf(const QuantityParts& parts) {
    auto n = ReadNumberEitherSeparator(parts.NumberText);
    if (auto* error = std::get_if<ErrorReport>(&n)) return std::move(*error);
    try {
        return ToBase(std::get<double>(n), *parts.Of);
    } catch (...) {
        return ReportOfCurrentException();
    }
}

#if defined(__EMSCRIPTEN__)
// Emscripten's library has no to_chars for double: the same text from the
// fewest digits that read back (the page runs in the C locale), laid out as
// to_chars does: fixed or scientific, whichever is shorter, fixed on a tie;
// a whole number in fixed is the double's exact value.
std::string ShortestText(double v) {
    char scientific[40];
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, v);
        if (std::strtod(scientific, nullptr) == v) break;
    }
    const char* e = std::strchr(scientific, 'e');
    const char* p = scientific[0] == '-' ? scientific + 1 : scientific;
    std::string digits;
    for (const char* q = p; q < e; ++q)
        if (*q != '.') digits += *q;
    const int exponent = std::atoi(e + 1);
    const int count = static_cast<int>(digits.size());
    std::string fixed;
    if (exponent >= count - 1) {
        char whole[400];
        std::snprintf(whole, sizeof whole, "%.0f", std::fabs(v));
        fixed = whole;
    } else if (exponent < 0) {
        fixed = "0." + std::string(-exponent - 1, '0') + digits;
    } else {
        fixed = digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
    }
    const std::string sign = p == scientific ? "" : "-";
    return sign + (fixed.size() <= std::strlen(p) ? fixed : std::string(p));
}
#else
// The shortest decimal text that reads back as v.
std::string ShortestText(double v) {
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, r.ptr);
}
#endif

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

std::string WantedTextIn(const std::string& wantedText, const NumberStyle& style) {
    const auto stop = wantedText.find('.');
    if (stop == std::string::npos) return wantedText;
    return wantedText.substr(0, stop) + style.Separator() + wantedText.substr(stop + 1);
}

std::variant<Sweep, ErrorReport> Sweep::FromTexts(const SweepTexts& texts) {
    SweepSettings settings;
    settings.Erase = texts.Erase;
    settings.Write = texts.Write;
    settings.Holds = texts.Holds;
    auto clock = PartsOf(texts.Clock, UnitKind::Frequency);
    if (auto* e = std::get_if<ErrorReport>(&clock)) return std::move(*e);
    std::optional<QuantityParts> duration;
    if (texts.Holds == SweepHolds::Duration) {
        auto d = PartsOf(texts.Duration, UnitKind::Time);
        if (auto* e = std::get_if<ErrorReport>(&d)) return std::move(*e);
        duration = std::get<QuantityParts>(std::move(d));
    }
    const QuantityParts& c = std::get<QuantityParts>(clock);
    // The window's order: an empty clock first, a zero clock before its unit.
    if (c.NumberText.empty()) return ErrorReport{ErrorKind::EmptyClock, "Тактовую частоту введи!"};
    auto clockNumber = ReadNumberEitherSeparator(c.NumberText);
    if (auto* e = std::get_if<ErrorReport>(&clockNumber)) return std::move(*e);
    if (std::get<double>(clockNumber) != 0) {
        auto F = BaseValueOf(c);
        if (auto* e = std::get_if<ErrorReport>(&F)) return std::move(*e);
        settings.F = std::get<double>(F);
    }
    if (duration) {
        auto D = BaseValueOf(*duration);
        if (auto* e = std::get_if<ErrorReport>(&D)) return std::move(*e);
        settings.Fixed = std::get<double>(D);
    } else {
        settings.Fixed = texts.DutyRatio;
    }
    return FromParts(settings, texts);
}

std::variant<Sweep, ErrorReport> Sweep::Make(const SweepSettings& settings) {
    for (double v : {settings.F, settings.Start, settings.Stop, settings.Step, settings.Fixed})
        if (!std::isfinite(v))
            return Usage(ErrorKind::NotFinite,
                         "Частота, начало, конец, шаг и длительность должны быть конечными числами");
    const std::string unit = settings.Of == SweepOf::Period ? " с" : " Гц";
    SweepTexts texts;
    texts.Start = ShortestText(settings.Start) + unit;
    texts.Stop = ShortestText(settings.Stop) + unit;
    texts.Step = ShortestText(settings.Step) + unit;
    return FromParts(settings, texts);
}

// settings holds the clock, flags and fixed value; texts the start, stop
// and step.
std::variant<Sweep, ErrorReport> Sweep::FromParts(SweepSettings settings, const SweepTexts& texts) {
    auto start = PartsOf(texts.Start, std::nullopt);
    if (auto* e = std::get_if<ErrorReport>(&start)) return std::move(*e);
    const Unit unit = *std::get<QuantityParts>(start).Of;
    settings.Of = unit.Kind == UnitKind::Time ? SweepOf::Period : SweepOf::Frequency;
    const std::string* sources[] = {&texts.Start, &texts.Stop, &texts.Step};
    double* values[] = {&settings.Start, &settings.Stop, &settings.Step};
    DecimalNumber exact[3];
    for (int i = 0; i < 3; ++i) {
        auto parts = PartsOf(*sources[i], unit.Kind);
        if (auto* e = std::get_if<ErrorReport>(&parts)) return std::move(*e);
        const QuantityParts& p = std::get<QuantityParts>(parts);
        auto base = BaseValueOf(p);
        if (auto* e = std::get_if<ErrorReport>(&base)) return std::move(*e);
        *values[i] = std::get<double>(base);
        const std::optional<DecimalNumber> d = ReadDecimal(p.NumberText);
        if (!d)
            return ErrorReport{ErrorKind::ConvertError, "'" + p.NumberText + "' is not a valid floating point value"};
        if (SignificantDigits(*d) > kMaxSweepDigits)
            return Usage(ErrorKind::TooManyDigits, "В «" + *sources[i] + "» больше " + std::to_string(kMaxSweepDigits) +
                                                       " значащих цифр: развёртка считает точно не больше " +
                                                       std::to_string(kMaxSweepDigits));
        exact[i] = ScaledByPowerOfTen(*d, PowerOf(*p.Of) - PowerOf(unit));
    }
    if (!std::isfinite(settings.Fixed)) return Usage(ErrorKind::NotFinite, "Скважность должна быть конечным числом");
    const DecimalNumber zero;
    if (Compare(exact[2], zero) <= 0) return Usage(ErrorKind::BadStep, "Шаг развёртки должен быть больше нуля");
    if (Compare(exact[1], exact[0]) < 0) return Usage(ErrorKind::StopBeforeStart, "Конец развёртки меньше её начала");
    if (settings.Holds == SweepHolds::DutyRatio && !(settings.Fixed > 0))
        return Usage(ErrorKind::BadDutyRatio, "Скважность должна быть больше нуля");
    // Exact sums of numbers far apart in size need as many digits: keep
    // them to what a person could mean.
    int highest = HighestPosition(exact[0]), lowest = exact[2].Exponent;
    for (const DecimalNumber& d : exact) {
        if (d.Digits.empty()) continue;
        highest = std::max(highest, HighestPosition(d));
        lowest = std::min(lowest, d.Exponent);
    }
    if (highest - lowest > 400)
        return Usage(ErrorKind::TooManyDigits, "Начало, конец и шаг развёртки слишком различны по величине");

    Sweep sweep;
    sweep.settings_ = settings;
    sweep.start_ = exact[0];
    sweep.step_ = exact[2];
    sweep.unit_ = unit;
    sweep.unitText_ = std::get<QuantityParts>(start).UnitText;
    // Rows - 1 is the largest q with q*H <= E - S.
    const DecimalNumber span = exact[1] - exact[0];
    if (Compare(exact[2] * kMaxSweepRows, span) <= 0)
        return Usage(ErrorKind::TooManyRows, "Слишком много строк развёртки: больше миллиарда, увеличьте шаг");
    const std::uint64_t beyond =
        FirstWhere(0, kMaxSweepRows, [&](std::uint64_t q) { return Compare(exact[2] * q, span) > 0; });
    sweep.rows_ = beyond;
    sweep.FindSpans();
    return sweep;
}

DecimalNumber Sweep::ValueAt(std::uint64_t k) const { return start_ + step_ * k; }

std::string Sweep::NumberTextAt(std::uint64_t k) const { return DecimalText(ValueAt(k)); }

std::string Sweep::WantedText(std::uint64_t k) const { return NumberTextAt(k) + " " + unitText_; }

double Sweep::WantedAt(std::uint64_t k) const {
    auto n = ReadNumberEitherSeparator(NumberTextAt(k));
    if (!std::holds_alternative<double>(n)) return kNaN;
    try {
        return ToBase(std::get<double>(n), unit_);
    } catch (...) {
        return kNaN;
    }
}

Evaluation Sweep::EvaluateRow(std::uint64_t k) const {
    Evaluation e{{settings_.F, kNaN, kNaN, settings_.Erase, settings_.Write},
                 ErrorReport{ErrorKind::InvalidOperationError, ""}};
    if (auto error = ReadWantedPeriod(NumberTextAt(k), unit_, e.Input)) {
        e.Outcome = std::move(*error);
        return e;
    }
    if (settings_.Holds == SweepHolds::Duration) {
        e.Input.D = settings_.Fixed;
    } else {
        try {
            e.Input.D = RoundToDouble(static_cast<Extended>(e.Input.T) / settings_.Fixed);
        } catch (...) {
            e.Outcome = ReportOfCurrentException();
            return e;
        }
    }
    return Evaluate(e.Input);
}

// The prescaler's product T*F of row k as the calculation forms it, for
// rows that reach the prescaler; +inf for a period too long to be formed,
// -1 for rows refused before the prescaler (a negative period, a frequency
// of zero or less, one too large to be formed).
Extended Sweep::ProductAt(std::uint64_t k) const {
    const DecimalNumber v = ValueAt(k);
    CaseInput in{settings_.F, kNaN, kNaN};
    if (ReadWantedPeriod(DecimalText(v), unit_, in)) {
        const bool tooLong = settings_.Of == SweepOf::Period ? !v.Negative : HighestPosition(v) < 0;
        if (v.Negative || v.Digits.empty() || !tooLong) return Extended(-1);
        return Extended(std::numeric_limits<double>::infinity());
    }
    if (in.T < 0) return Extended(-1);
    return static_cast<Extended>(in.T) * settings_.F;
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
    row.WantedText = WantedText(k);
    row.Case = EvaluateRow(k);
    const CaseResult* result = row.Case.Result();
    if (!result || k == 0) return row;
    const Evaluation before = EvaluateRow(k - 1);
    if (const CaseResult* earlier = before.Result()) {
        row.PrescalerChange = earlier->Nearest.Settings.Prescaler != result->Nearest.Settings.Prescaler;
        row.SameBytes = earlier->Nearest.Bytes == result->Nearest.Bytes;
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
        earlierPrescaler_ = r->Nearest.Settings.Prescaler;
        earlierBytes_ = r->Nearest.Bytes;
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
    row.WantedText = sweep_.WantedText(next_);
    row.Case = sweep_.EvaluateRow(next_);
    row.PrescalerChange = row.SameBytes = false;
    if (const CaseResult* r = row.Case.Result()) {
        if (haveEarlier_) {
            row.PrescalerChange = earlierPrescaler_ != r->Nearest.Settings.Prescaler;
            row.SameBytes = earlierBytes_ == r->Nearest.Bytes;
        }
        haveEarlier_ = true;
        earlierPrescaler_ = r->Nearest.Settings.Prescaler;
        earlierBytes_ = r->Nearest.Bytes;
    }
    ++next_;
    return true;
}

}  // namespace tirvalo
