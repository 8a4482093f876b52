#include "sheet_content.h"

#include "byte_texts.h"
#include "controller_format.h"
#include "number_text.h"
#include "row_texts.h"

using namespace tirvalo;

namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }
QString Hex(const ControllerBytes& b) { return Q(BytesAsHex(b)); }

// None at all reads "0", with no unit to it, as in the details window.
QString TimeDeviation(const Deviation& d) {
    const TimeText t = FormatRoughTime(d.Value);
    return (d.Value == 0 ? QStringLiteral("0") : Q(t.number + " " + t.unit)) + QStringLiteral(" (") +
           RowTexts::Percent(d) + QLatin1Char(')');
}

}  // namespace

QStringList WarningTexts(const CaseResult& r) {
    QStringList texts;
    for (Warning w : r.Warnings) {
        if (w == Warning::NearestIsExact) {
            const BytesOutcome& n = r.Nearest;
            const bool both = n.Exact.Period.Value == 0 && n.Exact.Duration.Value == 0;
            texts << QStringLiteral(
                         "Внимание: байты %1 дают период %2 и длительность %3, а ближайшие байты %4 дают %5 "
                         "(период %6, длительность %7). Загрузите %4.")
                         .arg(Hex(r.Calculated.Bytes), RowTexts::Time(r.Calculated.Achieved.Period),
                              RowTexts::Time(r.Calculated.Achieved.Duration), Hex(n.Bytes),
                              both ? QStringLiteral("ровно заданное") : QStringLiteral("ближе к заданному"),
                              RowTexts::Time(n.Achieved.Period), RowTexts::Time(n.Achieved.Duration));
        } else {
            texts << QStringLiteral("Внимание: ") + Q(WarningMessage(w));
        }
    }
    return texts;
}

SheetContent SheetFor(const CaseInput& in, const CaseResult& r, const QStringList& tolerance,
                      const QString& frequencyNote) {
    SheetContent s;
    // The sheet is what to load: the nearest bytes.
    const BytesOutcome& c = r.Nearest;
    const auto yesNo = [](bool b) { return b ? QStringLiteral("да") : QStringLiteral("нет"); };
    s.inputs << QStringLiteral("Тактовая частота: %1").arg(RowTexts::Frequency(in.F))
             << QStringLiteral("Период импульсов: %1").arg(RowTexts::Time(in.T))
             << QStringLiteral("Длительность импульсов: %1").arg(RowTexts::Time(in.D))
             << QStringLiteral("Стереть EEPROM: %1; записать EEPROM: %2").arg(yesNo(in.Erase), yesNo(in.Write));
    s.bytesHex = Hex(c.Bytes);
    for (int b = 0; b < 3; ++b)
        s.bytes << QStringList{QStringLiteral("Байт %1").arg(b + 1), Q(FormatBinary8(c.Bytes[b])),
                               Q(FormatDecimal(c.Bytes[b])), Q(FormatHex(c.Bytes[b]))};
    s.bitFields
        << Q(ControlByteText(c.Bytes[0])) + QLatin1Char('.')
        << QStringLiteral("Счёт периода N = %1, счёт длительности W = %2.").arg(c.Count.Period).arg(c.Count.Duration);
    // The details window's order: period, frequency, duration, duty ratio.
    s.timing << QStringList{QStringLiteral("Период"), RowTexts::Time(r.Wanted.Period),
                            RowTexts::Time(c.Achieved.Period), TimeDeviation(c.Shown.Period)};
    if (r.Wanted.Frequency && c.Shown.Frequency)
        s.timing << QStringList{QStringLiteral("Частота"), RowTexts::Frequency(*r.Wanted.Frequency),
                                RowTexts::Frequency(c.Achieved.Frequency), RowTexts::Percent(*c.Shown.Frequency)};
    s.timing << QStringList{QStringLiteral("Длительность"), RowTexts::Time(r.Wanted.Duration),
                            RowTexts::Time(c.Achieved.Duration), TimeDeviation(c.Shown.Duration)};
    if (r.Wanted.DutyRatio && c.Achieved.DutyRatio && c.Shown.DutyRatio)
        s.timing << QStringList{QStringLiteral("Скважность"), Q(FormatNumber(*r.Wanted.DutyRatio)),
                                Q(FormatNumber(*c.Achieved.DutyRatio)), RowTexts::Percent(*c.Shown.DutyRatio)};
    if (!r.NearestSame) {
        const BytesOutcome& m = r.Calculated;
        s.calculated << QStringLiteral(
                            "Главное окно («Рассчитать») даёт байты %1: период %2 (%3), длительность %4 "
                            "(%5).")
                            .arg(Hex(m.Bytes), RowTexts::Time(m.Achieved.Period), RowTexts::Percent(m.Shown.Period),
                                 RowTexts::Time(m.Achieved.Duration), RowTexts::Percent(m.Shown.Duration));
    }
    s.tolerance = tolerance;
    // The sheet's bytes warn of their own; the main window's only where they
    // miss a step that the sheet's bytes make.
    for (Warning w : c.Warnings) s.warnings << QStringLiteral("Внимание: ") + Q(WarningMessage(w));
    const QStringList texts = WarningTexts(r);
    for (size_t i = 0; i < r.Warnings.size(); ++i)
        if (r.Warnings[i] == Warning::NearestIsExact) s.warnings << texts[int(i)];
    if (!frequencyNote.isEmpty()) s.warnings.prepend(frequencyNote);
    s.period = c.Achieved.Period;
    s.duration = c.Achieved.Duration;
    s.periodText = RowTexts::Time(c.Achieved.Period);
    s.durationText = RowTexts::Time(c.Achieved.Duration);
    return s;
}
