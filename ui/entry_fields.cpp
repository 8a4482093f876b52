// The four entry fields: only digits and the comma get in, at the caret;
// period, frequency and duty ratio follow every key.
#include "conversions.h"
#include "field_access.h"
#include "number_text.h"
#include "tform1.h"

using namespace tirvalo;

namespace {

constexpr char16_t kBackspace = 8;

int SelectionStart(const QLineEdit* field) {
    return field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
}

bool IsEntryCharacter(QChar key) {
    return (key >= QLatin1Char('0') && key <= QLatin1Char('9')) || key == QLatin1Char(',');
}

// Inserts digits and commas at the selection start, leaving any selected
// text in place; removes the character before the selection start on
// backspace unless the field keeps its own backspace. Everything else is
// discarded. Both edits go through the field's own editing, so they can be
// undone. Where nothing changes, the field is not touched at all: its
// selection, and the end the caret is at, stay as they were.
void Edit(QLineEdit* field, QChar& key, bool ownBackspace) {
    const bool entry = IsEntryCharacter(key), backspace = key.unicode() == kBackspace;
    if (backspace && ownBackspace) return;  // the field removes the selection or the character itself
    const int s = SelectionStart(field);
    if (entry || (backspace && s > 0)) {
        field->deselect();
        field->setCursorPosition(s);
        if (entry)
            field->insert(QString(key));
        else
            field->backspace();
    }
    key = QChar();
}

// One field follows the other with the reciprocal in its unit; nothing
// follows an empty text or a zero.
template <typename Convert>
void FollowReciprocal(const QLineEdit* from, const UnitSelector* fromUnit, QLineEdit* to, UnitSelector* toUnit,
                      Convert convert) {
    if (from->text().isEmpty()) return;
    const double value = Fields::Number(from);
    if (value == 0) return;
    const auto reciprocal = convert(value, Fields::UnitPosition(fromUnit));
    toUnit->selectItem(static_cast<int>(reciprocal.unit));
    Fields::SetText(to, FormatNumber(reciprocal.value));
}

void PeriodToFrequencyUpdate() {
    FollowReciprocal(Form1->Edit11, Form1->ComboBox2, Form1->Edit13, Form1->ComboBox4,
                     [](double period, int unit) { return PeriodToFrequency(period, TimeUnitAt(unit)); });
}

void FrequencyToPeriodUpdate() {
    FollowReciprocal(Form1->Edit13, Form1->ComboBox4, Form1->Edit11, Form1->ComboBox2,
                     [](double frequency, int unit) { return FrequencyToPeriod(frequency, FrequencyUnitAt(unit)); });
}

}  // namespace

void UpdateDutyRatio() {
    if (Form1->Edit12->text().isEmpty() || Form1->Edit11->text().isEmpty()) return;
    const double period = Fields::Number(Form1->Edit11);
    const double duration = Fields::Number(Form1->Edit12);
    const auto ratio =
        ComputeDutyRatio(period, Fields::Time(Form1->ComboBox2), duration, Fields::Time(Form1->ComboBox3));
    if (ratio) Fields::SetText(Form1->Edit14, FormatNumber(*ratio));
}

void TForm1::Edit10KeyPress(QObject*, QChar& Key) { Edit(Edit10, Key, true); }

void TForm1::Edit11KeyPress(QObject*, QChar& Key) {
    Edit(Edit11, Key, false);
    PeriodToFrequencyUpdate();
    UpdateDutyRatio();
}

void TForm1::Edit12KeyPress(QObject*, QChar& Key) {
    Edit(Edit12, Key, false);
    UpdateDutyRatio();
}

void TForm1::Edit13KeyPress(QObject*, QChar& Key) {
    Edit(Edit13, Key, false);
    FrequencyToPeriodUpdate();
    UpdateDutyRatio();
}
