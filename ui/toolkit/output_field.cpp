/*
 * A read-only result field on a grey face whose selection is hidden while unfocused; it can drop
 * the entry selection and extends the standard context menu with extra actions.
 */
#include "output_field.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QMenu>
#include <limits>

OutputField::OutputField(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    setMaxLength(std::numeric_limits<int>::max());  // a written result is never cut
    QPalette p = palette();
    p.setColor(QPalette::Base, QColor(0xE3, 0xE3, 0xE3));  // light 3D face
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Base));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Text));
    setPalette(p);
}

void OutputField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // QLineEdit selects all text on keyboard entry; clearing it afterwards keeps fields with
    // selectOnEntry off unselected.
    if (!selectOnEntry_) deselect();
}

void OutputField::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    if (!extraMenuActions_.isEmpty()) {
        menu->addSeparator();
        menu->addActions(extraMenuActions_);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
