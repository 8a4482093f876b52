/*
 * Turns one evaluated case into the settings sheet's texts, always describing the nearest bytes,
 * since those are the ones to load. SheetTextFor fills a SheetText section by section: the inputs,
 * each byte in three bases, byte 1's fields with the counts, the timing table, the calculation's
 * bytes where they differ, and the warnings. WarningLines writes the case's warnings as sentences,
 * spelling out NearestIsExact as a comparison of both byte sets. SheetTextFor takes only that kind
 * from it, matched by index. ToleranceLines gives a band's lines in the shape the sheet's
 * tolerance argument holds.
 */
#include "sheet_text.h"

#include <algorithm>

#include "byte_texts.h"
#include "controller_format.h"
#include "unit_texts.h"

namespace tirvalo::output {

namespace {

// None at all reads "0", with no unit to it, as in the details window.
std::string TimeDeviation(const Deviation& d, const NumberStyle& style) {
    // The relative part in brackets comes from PercentText, so it reads "—" where Relative is
    // empty.
    return RoughTimeWithUnit(d.Value, style) + " (" + PercentText(d.Relative, style) + ")";
}

// Writes low before high as given. For times, ToleranceLines passes the faster clock's end as low,
// because a faster clock gives the shorter time.
std::string Bound(const std::string& quantity, const std::string& low, const std::string& high,
                  const std::string& lowDeviation, const std::string& highDeviation) {
    return quantity + ": от " + low + " до " + high + " (отклонение " + lowDeviation + " и " + highDeviation + ")";
}

}  // namespace

// Gives one text per entry of r.Warnings, in the same order, so texts[i] belongs to r.Warnings[i].
// SheetTextFor relies on this when it picks entries by index.
std::vector<std::string> WarningLines(const CaseResult& r, const NumberStyle& style) {
    const auto time = [&style](double s) { return TimeWithUnit(s, style); };
    std::vector<std::string> texts;
    for (Warning w : r.Warnings) {
        if (w == Warning::NearestIsExact) {
            const BytesOutcome& n = r.Nearest;
            // The nearest bytes are called exact only when both their exact period and duration
            // deviations are zero; otherwise they are only closer than the calculation's bytes.
            const bool both = n.Exact.Period.Value == 0 && n.Exact.Duration.Value == 0;
            const std::string nearest = BytesAsHex(n.Bytes);
            texts.push_back("Внимание: байты " + BytesAsHex(r.Calculated.Bytes) + " дают период " +
                            time(r.Calculated.Achieved.Period) + " и длительность " +
                            time(r.Calculated.Achieved.Duration) + ", а ближайшие байты " + nearest + " дают " +
                            (both ? "ровно заданное" : "ближе к заданному") + " (период " + time(n.Achieved.Period) +
                            ", длительность " + time(n.Achieved.Duration) + "). Загрузите " + nearest + ".");
        } else {
            // Every other kind gets the generic message of WarningMessage behind the same prefix.
            texts.push_back(std::string("Внимание: ") + WarningMessage(w));
        }
    }
    return texts;
}

SheetText SheetTextFor(const CaseInput& in, const CaseResult& r, const std::vector<std::string>& tolerance,
                       const std::string& frequencyNote, const NumberStyle& style) {
    const auto time = [&style](double s) { return TimeWithUnit(s, style); };
    const auto frequency = [&style](double hz) { return FrequencyWithUnit(hz, style); };
    const auto percent = [&style](const Deviation& d) { return PercentText(d.Relative, style); };
    SheetText s;
    // The sheet is what to load: the nearest bytes.
    const BytesOutcome& c = r.Nearest;
    const auto yesNo = [](bool b) { return std::string(b ? "да" : "нет"); };
    // Four lines. The EEPROM flags read «да» or «нет», both on the last line.
    s.inputs = {"Тактовая частота: " + frequency(in.F), "Период импульсов: " + time(in.T),
                "Длительность импульсов: " + time(in.D),
                "Стереть EEPROM: " + yesNo(in.Erase) + "; записать EEPROM: " + yesNo(in.Write)};
    s.bytesHex = BytesAsHex(c.Bytes);
    // One row per byte, named «Байт 1» to «Байт 3», with its binary, decimal and hex forms; Bytes
    // is indexed from 0.
    for (int b = 0; b < 3; ++b)
        s.bytes.push_back({"Байт " + std::to_string(b + 1), FormatBinary8(c.Bytes[b]), FormatDecimal(c.Bytes[b]),
                           FormatHex(c.Bytes[b])});
    // Byte 1 is described field by field. N and W are the nearest bytes' period and duration
    // counts.
    s.bitFields = {ControlByteText(c.Bytes[0]) + ".",
                   "Счёт периода N = " + std::to_string(c.Count.Period) +
                       ", счёт длительности W = " + std::to_string(c.Count.Duration) + "."};
    // The details window's order: period, frequency, duration, duty ratio.
    s.timing.push_back(
        {"Период", time(r.Wanted.Period), time(c.Achieved.Period), TimeDeviation(c.Shown.Period, style)});
    // The period and duration rows are always present; the frequency row needs both the wanted
    // frequency and its shown deviation.
    if (r.Wanted.Frequency && c.Shown.Frequency)
        s.timing.push_back(
            {"Частота", frequency(*r.Wanted.Frequency), frequency(c.Achieved.Frequency), percent(*c.Shown.Frequency)});
    s.timing.push_back(
        {"Длительность", time(r.Wanted.Duration), time(c.Achieved.Duration), TimeDeviation(c.Shown.Duration, style)});
    // The duty ratio row needs all three optionals: wanted, achieved and deviation.
    if (r.Wanted.DutyRatio && c.Achieved.DutyRatio && c.Shown.DutyRatio)
        s.timing.push_back({"Скважность", FormatNumber(*r.Wanted.DutyRatio, style),
                            FormatNumber(*c.Achieved.DutyRatio, style), percent(*c.Shown.DutyRatio)});
    // Where the nearest and the calculated bytes are the same, calculated stays empty, which
    // SheetText reads as "the same".
    if (!r.NearestSame) {
        const BytesOutcome& m = r.Calculated;
        s.calculated.push_back("Главное окно («Рассчитать») даёт байты " + BytesAsHex(m.Bytes) + ": период " +
                               time(m.Achieved.Period) + " (" + percent(m.Shown.Period) + "), длительность " +
                               time(m.Achieved.Duration) + " (" + percent(m.Shown.Duration) + ").");
    }
    s.tolerance = tolerance;
    // The note goes in before any warning, so it is always first.
    if (!frequencyNote.empty()) s.warnings.push_back(frequencyNote);
    // The sheet's bytes warn of their own; the main window's only where they
    // miss a step that the sheet's bytes make.
    for (Warning w : c.Warnings) s.warnings.push_back(std::string("Внимание: ") + WarningMessage(w));
    // The nearest bytes' own warnings were added just above. From the case's list only
    // NearestIsExact is taken, so no other kind appears twice.
    const std::vector<std::string> texts = WarningLines(r, style);
    for (size_t i = 0; i < r.Warnings.size(); ++i)
        if (r.Warnings[i] == Warning::NearestIsExact) s.warnings.push_back(texts[i]);
    // These texts sit under the pulses. They use the achieved values, not the wanted ones.
    s.periodText = time(c.Achieved.Period);
    s.durationText = time(c.Achieved.Duration);
    return s;
}

std::vector<std::string> ToleranceLines(const ToleranceBand& band, double ppm, const NumberStyle& style) {
    const auto time = [&style](double s) { return TimeWithUnit(s, style); };
    const auto frequency = [&style](double hz) { return FrequencyWithUnit(hz, style); };
    const auto percent = [&style](const Deviation& d) { return PercentText(d.Relative, style); };
    const BytesOutcome &low = band.Low.At, &high = band.High.At;
    std::vector<std::string> lines;
    // The band of the bytes to load, the nearest; the calculation's beside
    // them where they differ.
    const std::string calculated = band.Calculated ? " (расчёт даёт " + BytesAsHex(band.Calculated->Bytes) + ")" : "";
    // The title line names the nearest bytes, the calculation's bytes where band.Calculated is
    // set, and both clocks with the ppm.
    lines.push_back("Байты " + BytesAsHex(band.Bytes) + calculated + " при тактовой частоте от " +
                    frequency(band.Low.Clock) + " до " + frequency(band.High.Clock) + " (±" + FormatNumber(ppm, style) +
                    " ppm):");
    // The high clock's end comes first, since it gives the shorter period. Its deviation is listed
    // first to match.
    lines.push_back(Bound("период", time(high.Achieved.Period), time(low.Achieved.Period), percent(high.Shown.Period),
                          percent(low.Shown.Period)));
    // A missing frequency deviation shows as "—" instead of a percentage.
    const auto shownFrequency = [&style](const BytesOutcome& o) {
        return o.Shown.Frequency ? PercentText(o.Shown.Frequency->Relative, style) : std::string("—");
    };
    // Frequency runs the other way: the low clock's end gives the lower frequency, so it comes
    // first.
    lines.push_back(Bound("частота", frequency(low.Achieved.Frequency), frequency(high.Achieved.Frequency),
                          shownFrequency(low), shownFrequency(high)));
    lines.push_back(Bound("длительность", time(high.Achieved.Duration), time(low.Achieved.Duration),
                          percent(high.Shown.Duration), percent(low.Shown.Duration)));
    // A warning both ends share is said once.
    for (Warning w : low.Warnings) {
        // A warning found at both ends gets no end named. One found only at the low end is marked
        // as such, and the loop below adds the warnings found only at the high end.
        const bool both = std::find(high.Warnings.begin(), high.Warnings.end(), w) != high.Warnings.end();
        lines.push_back(std::string("Внимание") + (both ? "" : " (на нижней частоте)") + ": " + WarningMessage(w));
    }
    for (Warning w : high.Warnings)
        if (std::find(low.Warnings.begin(), low.Warnings.end(), w) == low.Warnings.end())
            lines.push_back(std::string("Внимание (на верхней частоте): ") + WarningMessage(w));
    return lines;
}

}  // namespace tirvalo::output
