#pragma once
// The units of the selectors and their scaling into seconds and hertz.

namespace tirvalo {

// Positions match the selector items: "мкс", "мс", "с".
enum class TimeUnit { Microsecond = 0, Millisecond = 1, Second = 2 };
// Positions match the selector items: "МГц" ("Мгц"), "кГц", "Гц".
enum class FrequencyUnit { Megahertz = 0, Kilohertz = 1, Hertz = 2 };

// A selector's selected item index (-1 = none) as a unit position 0, 1 or 2.
int UnitFromSelection(int itemIndex);

inline TimeUnit TimeUnitAt(int position) { return static_cast<TimeUnit>(position); }
inline FrequencyUnit FrequencyUnitAt(int position) { return static_cast<FrequencyUnit>(position); }

// Product formed in extended precision, then rounded to double.
double ToSeconds(double value, TimeUnit unit);
// Throws OverflowError when the product is beyond the double range.
double ToHertz(double value, FrequencyUnit unit);

}  // namespace tirvalo
