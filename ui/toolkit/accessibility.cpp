/*
 * Gives the program's own widget types their accessibility interfaces through a factory that is
 * installed once. Unit selectors appear as combo boxes, output fields as read-only text with
 * selection and character geometry, and windows carrying the programWindow property as windows.
 * Every other object gets null from the factory, so Qt uses its own interfaces for it. UnitReading
 * supplies the spoken form of a time unit, which OutputInterface uses as the description of a
 * field that has none set.
 */
#include "accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QWidget>
#include <cstring>

#include "output_field.h"
#include "unit_selector.h"

namespace Accessibility {
namespace {

// Heard as its quantity and the unit its text part shows ("Единица
// периода, мкс"), the unit also its value. Its children are the text part
// and, only while it is open, the list: a closed list is not there to read.
class SelectorInterface : public QAccessibleWidget {
public:
    // Registers activated(int) as the selector's controlling signal in the relations that Qt
    // reports.
    explicit SelectorInterface(UnitSelector* selector) : QAccessibleWidget(selector, QAccessible::ComboBox) {
        addControllingSignal(QStringLiteral("activated(int)"));
    }
    UnitSelector* selector() const { return static_cast<UnitSelector*>(widget()); }

    // An empty unit text leaves the bare accessible name, with no trailing comma.
    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name: {
                const QString unit = selector()->lineEdit()->text();
                return unit.isEmpty() ? selector()->accessibleName() : selector()->accessibleName() + ", " + unit;
            }
            case QAccessible::Value: return selector()->lineEdit()->text();
            case QAccessible::Description: return selector()->accessibleDescription();
            default: return QAccessibleWidget::text(t);
        }
    }
    // Expanded and collapsed are derived from the list's visibility at each query, so exactly one
    // of them is set.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.expandable = true;
        const bool open = listOpen();
        s.expanded = open;
        s.collapsed = !open;
        return s;
    }
    int childCount() const override { return listOpen() ? 2 : 1; }
    // Index 0 is the text part; index 1 exists only while the list is open, matching childCount;
    // any other index gives null.
    QAccessibleInterface* child(int index) const override {
        if (index == 0) return QAccessible::queryAccessibleInterface(selector()->lineEdit());
        if (index == 1 && listOpen()) return QAccessible::queryAccessibleInterface(selector()->view());
        return nullptr;
    }
    // The reverse of child(): the list is not found while it is closed.
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        if (child->object() == selector()->lineEdit()) return 0;
        if (listOpen() && child->object() == selector()->view()) return 1;
        return -1;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    // Both actions toggle the list, so a second press closes what the first one opened.
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) {
            if (listOpen())
                selector()->hidePopup();
            else
                selector()->showPopup();
        }
    }

private:
    // view() is checked for null before its visibility is read.
    bool listOpen() const { return selector()->view() && selector()->view()->isVisible(); }
};

// Read-only text: focusable, its characters and selection readable for
// moving through and copying, nothing to edit.
class OutputInterface : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // The EditableText role lets screen readers move through the text like a field; state() then
    // marks it read-only.
    explicit OutputInterface(OutputField* field) : QAccessibleWidget(field, QAccessible::EditableText) {}
    QLineEdit* field() const { return static_cast<QLineEdit*>(widget()); }

    // Hands Qt the text interface that this class also implements; every other interface type goes
    // to the base class.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Value: return field()->text();
            // A description that has been set takes precedence. Otherwise the field's text is
            // looked up as a unit, so a field showing "мс" is described in words, and any other
            // text gives an empty description.
            case QAccessible::Description: {
                if (!field()->accessibleDescription().isEmpty()) return field()->accessibleDescription();
                return QString::fromUtf8(UnitReading(field()->text().toUtf8().constData()));
            }
            default: return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.editable = false;
        s.selectableText = true;
        return s;
    }

    // QAccessibleTextInterface
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        // Only selection 0 exists. With no selected text, or any other index, both ends stay 0.
        if (index == 0 && field()->hasSelectedText()) {
            *start = field()->selectionStart();
            *end = *start + field()->selectedText().size();
        }
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { field()->deselect(); }
    // Qt passes start and end offsets, while QLineEdit takes a start and a length.
    void setSelection(int, int start, int end) override { field()->setSelection(start, end - start); }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    QString text(int start, int end) const override { return field()->text().mid(start, end - start); }
    int characterCount() const override { return int(field()->text().size()); }
    // The text's origin is found by going back from the caret by the width of the text before the
    // cursor, which allows for any scrolling. The width up to the offset is then added. For
    // example, a caret at x=50 after text 20 wide puts the origin at 30; offset 1 after a
    // character 7 wide gives x=37.
    QRect characterRect(int offset) const override {
        const QFontMetrics fm(field()->font());
        const QString t = field()->text();
        // Measured from the caret, which the field places itself.
        const QRect caret = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int x = caret.left() - fm.horizontalAdvance(t.left(field()->cursorPosition())) +
                      fm.horizontalAdvance(t.left(offset));
        const QRect local(x, caret.top(), fm.horizontalAdvance(t.mid(offset, 1)), fm.height());
        return QRect(field()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        // The point arrives in screen coordinates and is mapped into the field first.
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    // Places the cursor at start, which makes the line edit scroll it into view.
    void scrollToSubstring(int start, int) override { field()->setCursorPosition(start); }
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (auto* selector = qobject_cast<UnitSelector*>(object)) return new SelectorInterface(selector);
    if (auto* field = qobject_cast<OutputField*>(object)) return new OutputInterface(field);
    // The program's own windows (not its boxes) are frames, not fillers.
    if (auto* w = qobject_cast<QWidget*>(object); w && w->isWindow() && w->property("programWindow").toBool())
        return new QAccessibleWidget(w, QAccessible::Window);
    return nullptr;
}

}  // namespace

void Install() {
    // The static initialiser runs only once, so the factory is installed on the first call however
    // many times Install is called.
    static const bool installed = (QAccessible::installFactory(Factory), true);
    (void)installed;
}

const char* UnitReading(const char* unit) {
    static const struct {
        const char* text;
        const char* reading;
    } units[] = {
        // The results' units end in a Latin c, the form's initial texts in a
        // Cyrillic one; both read the same.
        {"c", "секунды"}, {"\u043Cc", "миллисекунды"}, {"\u043C\u043Ac", "микросекунды"},
        {"с", "секунды"}, {"мс", "миллисекунды"},      {"мкс", "микросекунды"},
    };
    // Needs an exact, case-sensitive match with either written form of a unit; any other text
    // gives an empty reading rather than null.
    for (const auto& u : units)
        if (std::strcmp(unit, u.text) == 0) return u.reading;
    return "";
}

}  // namespace Accessibility
