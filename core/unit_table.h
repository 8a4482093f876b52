#pragma once
// Every unit text the program writes or reads, with its unit and the factor
// into seconds or hertz. The window's selector items, the result units and
// the ASCII spellings are all here, so a text the program writes is always
// one it reads back.
//
// Texts (UTF-8), position 0 / 1 / 2:
//   time, selector items          "мкс"  "мс"  "с"    (Cyrillic с, U+0441)
//   time, result units            "мкc"  "мc"  "c"    (Latin c, U+0063)
//   time, ASCII                   "us"   "ms"  "s"
//   time, micro sign / Greek mu   "µs" (U+00B5), "μs" (U+03BC)
//   frequency, clock selector     "МГц"  "кГц" "Гц"
//   frequency, pulse selector     "Мгц"  (small г, U+0433)
//   frequency, ASCII              "MHz"  "kHz" "Hz"
// Matched exactly, case and all: "mhz" and "MS" are unknown, and a milli is
// never taken for a mega.
//
// Factors: 10^-6 and 10^-3 are the extended values nearest to them (not the
// doubles), 10^3 and 10^6 exact. ToBase(1000, {Time, 0}) is ToSeconds(1000,
// Microsecond) = 0.001, ToBase(4, {Frequency, 0}) = 4000000.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "extended.h"
#include "units.h"

namespace tirvalo {

enum class UnitKind { Time, Frequency };

struct Unit {
    UnitKind Kind;
    int Position;  // 0 (micro / mega), 1 (milli / kilo), 2 (second / hertz)
};
bool operator==(const Unit& a, const Unit& b);

struct UnitTextEntry {
    const char* Text;
    Unit Of;
};

// All accepted texts, in the order of the list above.
const UnitTextEntry* UnitTextsBegin();
const UnitTextEntry* UnitTextsEnd();
std::size_t UnitTextCount();

std::optional<Unit> FindUnit(std::string_view text);

// "мкс, мс, с, мкc, ..." for messages and help, in the order above.
std::string AcceptedUnitTexts();

// The factor into seconds (time) or hertz (frequency).
Extended UnitFactor(Unit unit);
// ToSeconds or ToHertz: the product in extended, rounded once; throws
// OverflowError beyond the double range.
double ToBase(double value, Unit unit);

// The texts the program writes for a unit.
const char* SelectorText(Unit unit);  // "мкс", "МГц", ... (the clock selector's)
const char* ResultText(Unit unit);    // "мкc", "мc", "c" (Latin c); "МГц", "кГц", "Гц"
const char* AsciiText(Unit unit);     // "us", "MHz", ...

inline Unit UnitOf(TimeUnit u) { return {UnitKind::Time, static_cast<int>(u)}; }
inline Unit UnitOf(FrequencyUnit u) { return {UnitKind::Frequency, static_cast<int>(u)}; }

}  // namespace tirvalo
