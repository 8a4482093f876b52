#include "output_field.h"

#include <QFocusEvent>

OutputField::OutputField(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    QPalette p = palette();
    p.setColor(QPalette::Base, QColor(0xE3, 0xE3, 0xE3));  // light 3D face
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Base));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Text));
    setPalette(p);
}

void OutputField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (!selectOnEntry_) deselect();
}
