#include "unit_selector.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>
#include <limits>

#include "input_field.h"

UnitSelector::UnitSelector(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setMaxVisibleItems(8);
    takeOverLineEdit();
    // The accessible name carries the unit: announce it when the unit changes.
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
        if (!QAccessible::isActive()) return;
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    });
}

void UnitSelector::takeOverLineEdit() {
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    // QComboBox selects a matching item on Enter and when editing finishes;
    // here only picking, typing a prefix or code selects an item.
    if (QLineEdit* edit = lineEdit()) {
        edit->setMaxLength(std::numeric_limits<int>::max());
        disconnect(edit, &QLineEdit::returnPressed, this, nullptr);
        disconnect(edit, &QLineEdit::editingFinished, this, nullptr);
    }
}

void UnitSelector::showInitialState() {
    // The text part is named for the quantity too; the name is the form's,
    // set after construction.
    lineEdit()->setAccessibleName(accessibleName());
    setCurrentIndex(-1);
    lineEdit()->setText(initialText_);
    lineEdit()->setCursorPosition(0);
}

void UnitSelector::selectItem(int index) {
    setCurrentIndex(index);
    lineEdit()->setText(itemText(index));
}

bool UnitSelector::completeWith(QChar typed) {
    QLineEdit* edit = lineEdit();
    const QString text = edit->text();
    const QString search = (edit->hasSelectedText() ? text.left(edit->selectionStart()) : text) + typed;
    for (int i = 0; i < count(); ++i) {
        const QString item = itemText(i);
        if (!item.startsWith(search, Qt::CaseInsensitive)) continue;
        setCurrentIndex(i);
        edit->setText(search + item.mid(search.size()));
        edit->setSelection(search.size(), item.size() - search.size());
        return true;
    }
    return false;
}

void UnitSelector::backspace() {
    QLineEdit* edit = lineEdit();
    if (edit->text().isEmpty()) return;
    edit->backspace();
    const QString text = edit->text();
    const int cursor = edit->cursorPosition();
    setCurrentIndex(-1);  // empties the text part: put the edited text back
    edit->setText(text);
    edit->setCursorPosition(cursor);
}

void UnitSelector::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: event->accept(); return;
        case Qt::Key_Backspace:
            if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
                backspace();
                event->accept();
                return;
            }
            break;
        default: {
            const InputField::KeyKind kind = InputField::kindOf(event);
            if (kind == InputField::KeyKind::Inert) {
                event->ignore();
                return;
            }
            const QString text = InputField::typedText(event);
            if (kind == InputField::KeyKind::Typed && text.size() == 1 && text[0].isPrint() && completeWith(text[0])) {
                event->accept();
                return;
            }
        }
    }
    QComboBox::keyPressEvent(event);
}

void UnitSelector::wheelEvent(QWheelEvent* event) {
    // Hovering is no choice of unit: the wheel goes on to scroll the window.
    event->ignore();
}
