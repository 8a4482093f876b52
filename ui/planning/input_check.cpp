/*
 * Turns typed text into a checked number or a message, and gives labels their behaviour for
 * messages. CheckNumber parses with the core's parser, maps an overflow and any other core error
 * to two different messages, and then applies the sign rule. ReadField shows the result both in a
 * label and in the field's accessible description.
 */
#include "input_check.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "errors.h"
#include "number_text.h"

namespace {

// The typed text as a message quotes it: a pasted page is cut short, so
// that the message stays a line.
QString Quoted(const QString& text) {
    // For example, a 100-character paste is quoted as its first 40 characters and an ellipsis.
    constexpr int kLongest = 40;
    return text.size() <= kLongest ? text : text.left(kLongest) + QStringLiteral("…");
}

}  // namespace

CheckedNumber CheckNumber(const QString& text, Sign sign) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return {std::nullopt, QStringLiteral("Введите число.")};
    double value;
    try {
        value = tirvalo::ParseNumber(trimmed.toStdString());
    } catch (const tirvalo::OverflowError&) {
        return {std::nullopt, QStringLiteral("«%1» — слишком большое число.").arg(Quoted(trimmed))};
    } catch (const tirvalo::Error&) {
        return {std::nullopt, QStringLiteral("«%1» — не число.").arg(Quoted(trimmed))};
    }
    // Positive refuses zero, and the negated comparison also refuses a NaN.
    if (sign == Sign::Positive && !(value > 0)) return {std::nullopt, QStringLiteral("Нужно число больше нуля.")};
    if (sign == Sign::NotNegative && value < 0) return {std::nullopt, QStringLiteral("Нужно число не меньше нуля.")};
    return {value, QString()};
}

std::optional<double> ReadField(QLineEdit* field, QLabel* message, Sign sign) {
    const CheckedNumber checked = CheckNumber(field->text(), sign);
    // An empty message clears both the label and the description when the value holds.
    message->setText(checked.message);
    field->setAccessibleDescription(checked.message);
    return checked.value;
}

std::string TypedQuantity(const QLineEdit* field, const QComboBox* unit) {
    return (field->text().trimmed() + QLatin1Char(' ') + unit->currentText()).toStdString();
}

void ShowStatus(QLabel* label, const QString& text, bool fault) {
    label->setStyleSheet(fault ? QStringLiteral("color: #B00020") : QString());
    label->setText(text);
    label->setToolTip(QString());
}

// The minimum height is whole line spacings, two of them by default.
void ReserveMessageRoom(QLabel* label, int lines) {
    label->setMinimumHeight(label->fontMetrics().lineSpacing() * lines);
}

void KeepWidth(std::initializer_list<QLabel*> labels) {
    for (QLabel* label : labels) {
        label->setWordWrap(true);
        QSizePolicy policy = label->sizePolicy();  // keeps its height for width
        policy.setHorizontalPolicy(QSizePolicy::Ignored);
        label->setSizePolicy(policy);
    }
}
