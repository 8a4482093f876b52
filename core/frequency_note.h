#pragma once
// The main window reads its period field, which holds 1/f written with 15
// digits, so the calculation can miss by a count a frequency that the
// controller makes exactly. Where the frequency field's value is made
// exactly by the case's nearest bytes and missed by its calculated bytes,
// the details window and the settings sheet say so, in words to act on.
//
// Rule: f = ToHertz(the field's number read with the style, its unit); the
// note is given where the nearest bytes' achieved frequency equals f and
// the calculated bytes' does not (both as doubles, bit for bit), and never
// for a field text that does not read or a frequency of zero or less. The
// ending says how the calculation misses: with the same prescaler and N one
// below (above) the nearest, «на шаг меньше» («на шаг больше»), otherwise
// the calculated bytes.
// Example: 1,8432 МГц, period field 8333,33333333333 мкс, frequency field
// "120" Гц: calculated 08 EE 00 (N 238), nearest 08 EF 00 (exactly 120 Hz)
// -> «Частота 120 Гц получается точно байтами 08 EF 00: в поле периода
// стоит 1/120 с, округлённая до 15 цифр, и расчёт даёт на шаг меньше».
// At 4 МГц, 1000 мкс and "1" кГц both make 1 kHz: no note.
#include <optional>
#include <string>

#include "evaluation.h"
#include "number_text.h"
#include "units.h"

namespace tirvalo {

std::optional<std::string> FrequencyFieldNote(const CaseResult& result, const std::string& frequencyText,
                                              FrequencyUnit unit, const NumberStyle& style);

}  // namespace tirvalo
