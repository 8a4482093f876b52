#pragma once
// The window's fonts. Heights are character heights in pixels (the em, no
// internal leading); missing faces fall back to metric-compatible ones.
#include <QFont>
#include <QString>

class QWidget;

namespace Fonts {

QFont Window();   // monospaced, 19 px, bold
QFont Heading();  // monospaced, 19 px, bold italic
QFont Note();     // monospaced, 16 px, bold
QFont Link();     // monospaced, 16 px, bold, underlined
QFont Rule();     // serif, 13 px

// The font for a control's "fontRole" property; the window font otherwise.
QFont ForRole(const QString& role);

// Gives every control under area that has a "fontRole" its font. Labels
// take the size of their captions, except the rules.
void ApplyRoles(QWidget* area);

}  // namespace Fonts
