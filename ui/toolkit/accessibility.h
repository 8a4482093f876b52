#pragma once
// Accessible interfaces where Qt's defaults mislead a screen reader: a unit
// selector is named for its quantity with the unit as its value, a result
// field is read-only text, and a program window is a frame.
class QWidget;

namespace Accessibility {

// Installs the interfaces; call before the first window exists. Once is
// enough, more is harmless.
void Install();

// How a unit text reads aloud ("мкc" as "микросекунды"); empty for others.
const char* UnitReading(const char* utf8Unit);

}  // namespace Accessibility
