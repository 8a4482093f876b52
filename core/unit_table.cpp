/*
 * Keeps every unit text in one table and answers lookups, listings and spellings from it. FindUnit
 * scans kTexts from the front with an exact byte comparison, and AcceptedUnitTexts joins the same
 * entries in the same order. UnitFactor and the three writers index small three-element arrays by
 * Position, and each of them treats a Position outside 0..2 as 2, the unscaled unit.
 */
#include "unit_table.h"

#include <cstring>

#include "errors.h"

namespace tirvalo {
namespace {

// These positions equal the TimeUnit and FrequencyUnit values, so UnitOf yields exactly these
// Units.
constexpr Unit kMicro{UnitKind::Time, 0}, kMilli{UnitKind::Time, 1}, kSecond{UnitKind::Time, 2};
constexpr Unit kMega{UnitKind::Frequency, 0}, kKilo{UnitKind::Frequency, 1}, kHertz{UnitKind::Frequency, 2};

// Several texts map to one unit. This order is the one UnitTextsBegin walks and AcceptedUnitTexts
// lists.
const UnitTextEntry kTexts[] = {
    {"мкс", kMicro}, {"мс", kMilli}, {"с", kSecond},  // selector items, Cyrillic с
    {"мкc", kMicro}, {"мc", kMilli}, {"c", kSecond},  // result units, Latin c
    {"us", kMicro},  {"ms", kMilli}, {"s", kSecond},  //
    {"µs", kMicro},  {"μs", kMicro},                  // micro sign, Greek mu
    {"МГц", kMega},  {"кГц", kKilo}, {"Гц", kHertz},  //
    {"Мгц", kMega},                                   // the pulse-frequency selector's
    {"MHz", kMega},  {"kHz", kKilo}, {"Hz", kHertz},
};

}  // namespace

bool operator==(const Unit& a, const Unit& b) { return a.Kind == b.Kind && a.Position == b.Position; }

const UnitTextEntry* UnitTextsBegin() { return std::begin(kTexts); }
const UnitTextEntry* UnitTextsEnd() { return std::end(kTexts); }
std::size_t UnitTextCount() { return std::size(kTexts); }

std::optional<Unit> FindUnit(std::string_view text) {
    for (const UnitTextEntry& e : kTexts)
        if (text == e.Text) return e.Of;
    return std::nullopt;
}

std::string AcceptedUnitTexts() {
    std::string list;
    for (const UnitTextEntry& e : kTexts) {
        // The separator goes before every entry except the first, so the list never ends in a
        // comma.
        if (!list.empty()) list += ", ";
        list += e.Text;
    }
    return list;
}

Extended UnitFactor(Unit unit) {
    // The extended values nearest to 10^-6 and 10^-3, not the doubles: the
    // bytes truncate, so the last bit of a period matters.
    static const Extended time[] = {1e-6L, 1e-3L, 1.0L};
    static const Extended frequency[] = {1e6L, 1e3L, 1.0L};
    // Clamping to 2 makes an out-of-range position scale by 1.
    const int p = unit.Position < 0 || unit.Position > 2 ? 2 : unit.Position;
    return unit.Kind == UnitKind::Time ? time[p] : frequency[p];
}

double ToBase(double value, Unit unit) {
    // No clamp here: a bad position is passed on as the enum, and ToSeconds or ToHertz then get
    // their factor from UnitFactor, which clamps it.
    return unit.Kind == UnitKind::Time ? ToSeconds(value, TimeUnitAt(unit.Position))
                                       : ToHertz(value, FrequencyUnitAt(unit.Position));
}

const char* SelectorText(Unit unit) {
    static const char* const time[] = {"мкс", "мс", "с"};
    static const char* const frequency[] = {"МГц", "кГц", "Гц"};
    const int p = unit.Position < 0 || unit.Position > 2 ? 2 : unit.Position;
    return unit.Kind == UnitKind::Time ? time[p] : frequency[p];
}

const char* ResultText(Unit unit) {
    static const char* const time[] = {"мкc", "мc", "c"};
    const int p = unit.Position < 0 || unit.Position > 2 ? 2 : unit.Position;
    // Only time has separate result spellings, the Latin-c forms; frequency results reuse the
    // selector texts.
    return unit.Kind == UnitKind::Time ? time[p] : SelectorText(unit);
}

const char* AsciiText(Unit unit) {
    static const char* const time[] = {"us", "ms", "s"};
    static const char* const frequency[] = {"MHz", "kHz", "Hz"};
    const int p = unit.Position < 0 || unit.Position > 2 ? 2 : unit.Position;
    return unit.Kind == UnitKind::Time ? time[p] : frequency[p];
}

}  // namespace tirvalo
