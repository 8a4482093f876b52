/*
 * Formats the planning tables' numbers and marks as Qt strings, through the core's auto-ranged
 * time and frequency texts and the current number style. Mark joins a sweep row's notes with
 * commas, or gives only the refusal where the row's case failed.
 */
#include "row_texts.h"

#include <QStringList>

#include "extended.h"
#include "number_text.h"
#include "plan_writers.h"

using namespace tirvalo;

namespace RowTexts {

namespace {
QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }
}  // namespace

QString Rows(std::uint64_t n) {
    // Russian plural by the last two digits: 1, 21 and 101 take "строка" but 11 does not; 2–4 and
    // 22–24 take "строки" but 12–14 do not; the rest, e.g. 5, 11 and 25, take "строк".
    const std::uint64_t ten = n % 10, hundred = n % 100;
    const char* word = ten == 1 && hundred != 11                                ? "строка"
                       : ten >= 2 && ten <= 4 && (hundred < 12 || hundred > 14) ? "строки"
                                                                                : "строк";
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(word));
}

QString Time(double seconds) {
    const TimeText t = FormatAutoRangedTime(seconds);
    return Q(t.number + " " + t.unit);
}

QString Frequency(double hz) {
    const FrequencyText f = FormatAutoRangedFrequency(hz);
    return Q(f.number + " " + f.unit);
}

QString Wanted(const std::string& wantedText) { return Q(WantedTextIn(wantedText, CurrentNumberStyle())); }

QString WantedNumber(const std::string& wantedText) {
    const QString text = Wanted(wantedText);
    // Everything before the last space: "0,25 мс" gives "0,25"; a text with no space gives
    // lastIndexOf -1, and left(-1) returns the whole text.
    return text.left(text.lastIndexOf(QLatin1Char(' ')));
}

QString Percent(const Deviation& d) {
    // Relative is a fraction: -0.003003 times 100 prints as "-0,3003 %".
    return d.Relative ? Q(FormatRough(*d.Relative * Extended(100))) + QStringLiteral(" %") : QStringLiteral("—");
}

// simplified turns line breaks and runs of spaces into single spaces and trims the ends.
QString Message(const ErrorReport& report) { return Q(report.Message).simplified(); }

QString Mark(const SweepRow& row) {
    // A failed case shows only the refusal; the prescaler, repeat and warning marks are not looked
    // at.
    if (const ErrorReport* e = row.Case.Error()) return QStringLiteral("отказ: ") + Message(*e);
    QStringList marks;
    if (const CaseResult* r = row.Case.Result(); r && row.PrescalerChange)
        marks << QStringLiteral("смена предделителя на 1:%1").arg(r->Nearest.Count.Prescaler);
    if (row.SameBytes) marks << QStringLiteral("те же байты");
    // The warnings of the bytes to load, as the command line marks them.
    if (const CaseResult* r = row.Case.Result(); r && !r->Nearest.Warnings.empty())
        marks << QString::fromStdString(output::WarningMarks(r->Nearest.Warnings));
    return marks.join(QStringLiteral(", "));
}

}  // namespace RowTexts
