#pragma once
// A number field checked as it is typed: the number, or a message for the
// label beside it. Never throws.
#include <QString>
#include <initializer_list>
#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;

struct CheckedNumber {
    std::optional<double> value;
    QString message;  // empty when value holds
};

enum class Sign { Any, NotNegative, Positive };

// The program's number text, the same as in the main window.
CheckedNumber CheckNumber(const QString& text, Sign sign);

// Checks the field, shows the message (or clears it) and marks the field
// for a screen reader; the value where there is one.
std::optional<double> ReadField(QLineEdit* field, QLabel* message, Sign sign);

// The field's text as typed, a space and its unit selector's text ("0,2 мс"):
// what the core reads as a quantity.
std::string TypedQuantity(const QLineEdit* field, const QComboBox* unit);

// A message in a label that has its room already: red for a fault, the
// text's own colour for a success, so that one is never read as the other.
void ShowStatus(QLabel* label, const QString& text, bool fault);

// Keeps room for that many lines, so a message coming or going never moves
// the controls under the pointer.
void ReserveMessageRoom(QLabel* label, int lines = 2);

// No text widens the window: these labels take the width they are given
// and wrap within it (a word longer than that is cut).
void KeepWidth(std::initializer_list<QLabel*> labels);
