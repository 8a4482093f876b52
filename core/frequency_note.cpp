/*
 * Builds the note saying that the frequency field's value is made exactly by the nearest bytes but
 * missed by the calculated ones, and how the calculation misses it.
 */
#include "frequency_note.h"

#include <cstdlib>

#include "byte_texts.h"

namespace tirvalo {
namespace {

// Only spaces are trimmed, so the note quotes the number as it was typed, without its surrounding
// blanks.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::optional<std::string> FrequencyFieldNote(const CaseResult& r, const std::string& frequencyText, FrequencyUnit unit,
                                              const NumberStyle& style) {
    double f;
    try {
        f = ToHertz(ParseNumber(frequencyText, style), unit);
    } catch (...) {
        return std::nullopt;
    }
    // Both equalities are bit for bit on doubles; !(f > 0) also turns away NaN.
    if (!(f > 0) || r.Nearest.Achieved.Frequency != f || r.Calculated.Achieved.Frequency == f) return std::nullopt;
    static const char* const kFrequencyUnits[] = {"МГц", "кГц", "Гц"};
    static const char* const kPeriodUnits[] = {"мкс", "мс", "с"};  // reciprocal to the above
    // The unit's value indexes both tables, so its order must match megahertz, kilohertz, hertz
    // and the reciprocal period units.
    const int position = static_cast<int>(unit);
    const std::string number = Trimmed(frequencyText);
    std::string note = "Частота " + number + " " + kFrequencyUnits[position] + " получается точно байтами " +
                       BytesAsHex(r.Nearest.Bytes) + ": в поле периода стоит 1/" + number + " " +
                       kPeriodUnits[position] + ", округлённая до 15 цифр, и расчёт даёт ";
    const Counts& calculated = r.Calculated.Count;
    const Counts& nearest = r.Nearest.Count;
    // One step is named only when the prescalers agree and N differs by exactly one: N 238 against
    // 239 gives one step less.
    if (calculated.Prescaler == nearest.Prescaler && std::abs(calculated.Period - nearest.Period) == 1)
        note += calculated.Period < nearest.Period ? "на шаг меньше" : "на шаг больше";
    else
        note += "байты " + BytesAsHex(r.Calculated.Bytes);
    return note;
}

}  // namespace tirvalo
