#include "fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLabel>
#include <cmath>
#include <initializer_list>

namespace Fonts {
namespace {

// The first face of the list that is installed. Asking the font system for
// a missing face first costs a full fallback search at every start.
QString Installed(std::initializer_list<const char*> faces) {
    for (const char* face : faces)
        if (QFontDatabase::hasFamily(QString::fromLatin1(face))) return QString::fromLatin1(face);
    return QString::fromLatin1(*faces.begin());
}

QFont Monospaced(int pixels) {
    QFont font;
    static const QString face = Installed({"Courier New", "Liberation Mono"});
    font.setFamily(face);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(pixels);
    font.setBold(true);
    // Whole-pixel advances, as the layout was drawn with: 11 px at 19 px,
    // 10 px at 16 px, where the fallback face has 11.4 and 9.6.
    const qreal advance = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
    font.setLetterSpacing(QFont::AbsoluteSpacing, std::round(advance) - advance);
    return font;
}

}  // namespace

QFont Window() { return Monospaced(19); }

QFont Heading() {
    QFont font = Monospaced(19);
    font.setItalic(true);
    return font;
}

QFont Note() { return Monospaced(16); }

QFont Link() {
    QFont font = Monospaced(16);
    font.setUnderline(true);
    return font;
}

QFont Rule() {
    QFont font;
    static const QString face = Installed({"MS Serif", "DejaVu Serif", "Liberation Serif"});
    font.setFamily(face);
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(13);
    // Set, not left unset: an unset weight is inherited from the bold window.
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

QFont ForRole(const QString& role) {
    if (role == QLatin1String("heading")) return Heading();
    if (role == QLatin1String("note")) return Note();
    if (role == QLatin1String("link")) return Link();
    if (role == QLatin1String("rule")) return Rule();
    return Window();
}

void ApplyRoles(QWidget* area) {
    for (QWidget* control : area->findChildren<QWidget*>()) {
        const QVariant role = control->property("fontRole");
        if (!role.isValid()) continue;
        control->setFont(ForRole(role.toString()));
        // A rule keeps its designed width so that it neither spills nor
        // widens the window.
        if (auto* label = qobject_cast<QLabel*>(control); label && role.toString() != QLatin1String("rule"))
            label->resize(label->sizeHint());
    }
}

}  // namespace Fonts
