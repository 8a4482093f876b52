#include "input_field.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>

namespace {

bool IsEditingShortcut(const QKeyEvent* event) {
    for (auto key : {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste,
                     QKeySequence::SelectAll, QKeySequence::Undo})
        if (event->matches(key)) return true;
    // The Insert and Delete forms, whatever the platform's key bindings say.
    const auto mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (event->key() == Qt::Key_Insert) return mods == Qt::ShiftModifier || mods == Qt::ControlModifier;
    if (event->key() == Qt::Key_Delete) return true;
    return false;
}

}  // namespace

InputField::InputField(QWidget* parent) : QLineEdit(parent) {
    // The selection is not shown while the field lacks the focus.
    QPalette p = palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Inactive, QPalette::Base));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Inactive, QPalette::Text));
    setPalette(p);
}

QString InputField::typedText(const QKeyEvent* event) {
    if (IsEditingShortcut(event)) return {};
    switch (event->key()) {
        case Qt::Key_Backspace: return QString(QChar(8));
        case Qt::Key_Return:
        case Qt::Key_Enter: return QString(QChar(13));
        case Qt::Key_Escape: return QString(QChar(27));
        case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
        case Qt::Key_Home: case Qt::Key_End: case Qt::Key_PageUp: case Qt::Key_PageDown:
        case Qt::Key_Tab: case Qt::Key_Backtab:
            return {};
        default: break;
    }
    if (event->modifiers() & Qt::AltModifier) return {};
    return event->text();
}

void InputField::keyPressEvent(QKeyEvent* event) {
    const QString text = typedText(event);
    if (text.isEmpty() || !keyHandler_) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    for (QChar key : text) {
        if (!keyHandler_(key) || key.isNull()) continue;
        if (key.unicode() == 8) {
            QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QString(key));
            QLineEdit::keyPressEvent(&backspace);
        } else if (key.isPrint()) {
            insert(QString(key));
        }
    }
    event->accept();
}

void InputField::inputMethodEvent(QInputMethodEvent* event) {
    // Characters committed by an input method are typed characters too.
    const QString committed = event->commitString();
    if (committed.isEmpty() || !keyHandler_) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent preeditOnly(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&preeditOnly);
    for (QChar key : committed) {
        if (keyHandler_(key) && !key.isNull() && key.isPrint()) insert(QString(key));
    }
    event->accept();
}
