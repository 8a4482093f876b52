/*
 * Routes a field's key presses. kindOf sorts each press into one of three kinds: Editing presses
 * go to QLineEdit, with Ctrl+Y turned into redo; Inert presses are ignored so they travel on to
 * the parent; Typed presses have typedText's characters passed one by one to the key handler,
 * which may rewrite or discard each before the field inserts it or applies it as a backspace.
 * Characters committed by an input method take the same handler path, while their preedit text
 * still reaches QLineEdit. Without a handler, Editing and Typed presses both go to QLineEdit.
 */
#include "input_field.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <limits>

namespace {

// Ctrl+Y redoes as well, as many users expect, although X11's bindings only
// know Ctrl+Shift+Z.
bool IsRedoY(const QKeyEvent* event) {
    // Shift is kept in the mask, so Ctrl+Shift+Y does not match; keypad and group modifiers are
    // masked out and do not matter.
    const auto mods =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return event->key() == Qt::Key_Y && mods == Qt::ControlModifier;
}

bool IsEditingShortcut(const QKeyEvent* event) {
    for (auto key : {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::SelectAll,
                     QKeySequence::Undo, QKeySequence::Redo})
        if (event->matches(key)) return true;
    if (IsRedoY(event)) return true;
    // The Insert and Delete forms, whatever the platform's key bindings say.
    const auto mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // Shift+Insert and Ctrl+Insert count; adding Alt, or pressing both Shift and Ctrl, makes
    // neither form match.
    if (event->key() == Qt::Key_Insert) return mods == Qt::ShiftModifier || mods == Qt::ControlModifier;
    // Delete counts with any modifiers at all.
    if (event->key() == Qt::Key_Delete) return true;
    return false;
}

bool IsNavigationKey(int key) {
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return true;
        default: return false;
    }
}

bool IsControlCharacter(QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; }

}  // namespace

InputField::InputField(QWidget* parent) : QLineEdit(parent) {
    // Typed or pasted text is never truncated, where QLineEdit's default limit is 32767
    // characters.
    setMaxLength(std::numeric_limits<int>::max());
    // The selection is not shown while the field lacks the focus.
    QPalette p = palette();
    // The inactive highlight takes the base colour, so an unfocused selection blends into the
    // field.
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Inactive, QPalette::Base));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Inactive, QPalette::Text));
    setPalette(p);
}

InputField::KeyKind InputField::kindOf(const QKeyEvent* event) {
    if (IsEditingShortcut(event) || IsNavigationKey(event->key())) return KeyKind::Editing;
    // Alt and Meta make a key a command, never a character; AltGr characters
    // come with Qt::GroupSwitchModifier and are typed as usual.
    if (event->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) return KeyKind::Inert;
    const QString text = typedText(event);
    // A key without text that is not Backspace, Return or Escape, such as F5 or a bare Shift, is
    // left to QLineEdit.
    if (text.isEmpty()) return KeyKind::Editing;
    // With Ctrl, only a text made entirely of control characters (below 0x20, or 0x7F) counts as
    // typed; a printable text such as "q" makes the press Inert.
    if (event->modifiers() & Qt::ControlModifier) {
        for (QChar c : text)
            if (!IsControlCharacter(c)) return KeyKind::Inert;
    }
    return KeyKind::Typed;
}

QString InputField::typedText(const QKeyEvent* event) {
    switch (event->key()) {
        // Fixed codes 8, 13 and 27 ensure the handler sees these keys the same way whatever text
        // the platform reports for them.
        case Qt::Key_Backspace: return QString(QChar(8));
        case Qt::Key_Return:
        case Qt::Key_Enter: return QString(QChar(13));
        case Qt::Key_Escape: return QString(QChar(27));
        default: return event->text();
    }
}

void InputField::keyPressEvent(QKeyEvent* event) {
    const KeyKind kind = kindOf(event);
    if (kind == KeyKind::Inert) {
        event->ignore();
        return;
    }
    if (kind == KeyKind::Editing || !keyHandler_) {
        // QLineEdit's own bindings may not know Ctrl+Y, so it is redone here before the default
        // handler runs.
        if (IsRedoY(event)) {
            redo();
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
        return;
    }
    for (QChar key : typedText(event)) {
        // The handler can rewrite the character in place; a false return or a null result drops
        // it.
        if (!keyHandler_(key) || key.isNull()) continue;
        // A kept backspace is replayed as a plain Backspace press so QLineEdit deletes as usual; a
        // kept Return or Escape is not printable and is dropped.
        if (key.unicode() == 8) {
            QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QString(key));
            QLineEdit::keyPressEvent(&backspace);
        } else if (key.isPrint()) {
            insert(QString(key));
        }
    }
    // The press is accepted even when every character was discarded, so it never reaches the
    // parent.
    event->accept();
}

void InputField::inputMethodEvent(QInputMethodEvent* event) {
    // Characters committed by an input method are typed characters too.
    const QString committed = event->commitString();
    if (committed.isEmpty() || !keyHandler_) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // Only the commit string is filtered; the preedit text still reaches QLineEdit so the
    // composition stays visible.
    QInputMethodEvent preeditOnly(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&preeditOnly);
    for (QChar key : committed) {
        if (keyHandler_(key) && !key.isNull() && key.isPrint()) insert(QString(key));
    }
    event->accept();
}
