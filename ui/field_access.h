#pragma once
// Reading and writing the controls in the terms of the calculation.
#include <QLineEdit>
#include <string>

#include "toolkit/unit_selector.h"
#include "units.h"

namespace Fields {

// The field's text as a number; throws the calculation's errors.
double Number(const QLineEdit* field);
void SetText(QLineEdit* field, const std::string& utf8);

int UnitPosition(const UnitSelector* selector);
inline tirvalo::TimeUnit Time(const UnitSelector* s) { return tirvalo::TimeUnitAt(UnitPosition(s)); }
inline tirvalo::FrequencyUnit Frequency(const UnitSelector* s) { return tirvalo::FrequencyUnitAt(UnitPosition(s)); }

}  // namespace Fields
