/*
 * Turns the planning window's clock, period and duration fields, their units and the two flags
 * into one checked PlanningInputs value. Any edit, unit change or flag toggle calls announce,
 * which reads everything through readInputs and emits changed with the result or with nothing.
 * readInputs first checks each field's text with ReadField. It then evaluates the typed texts as
 * the command line does and reports a NaN figure beside its own field. showCalculation fills the
 * fields with their signals blocked, so that the caller's single announce is the only reading.
 */
#include "planning_inputs_box.h"

#include <cmath>

#include "controller_format.h"
#include "input_check.h"
#include "row_texts.h"

using namespace tirvalo;

PlanningInputsBox::PlanningInputsBox(QWidget* parent) : QGroupBox(parent) {
    setupUi(this);
    for (QLabel* message : {clockMessage, periodMessage, durationMessage})
        message->setStyleSheet(QStringLiteral("color: #B00020"));
    for (QLineEdit* field : {clockEdit, periodEdit, durationEdit})
        connect(field, &QLineEdit::textChanged, this, &PlanningInputsBox::announce);
    for (QComboBox* unit : {clockUnit, periodUnit, durationUnit})
        connect(unit, qOverload<int>(&QComboBox::currentIndexChanged), this, &PlanningInputsBox::announce);
    for (QCheckBox* flag : {eraseCheck, writeCheck})
        connect(flag, &QCheckBox::toggled, this, &PlanningInputsBox::announce);
    KeepWidth({clockMessage, periodMessage, durationMessage, sourceLabel});
    // The messages beside the inputs keep a column of their own.
    for (QLabel* message : {clockMessage, periodMessage, durationMessage}) message->setMinimumWidth(200);
    for (int column : {1, 4, 7}) inputsGrid->setColumnStretch(column, 1);
}

void PlanningInputsBox::showCalculation(const CalculationRecord& r) {
    const auto text = [](const std::string& utf8) { return QString::fromStdString(utf8); };
    // Blocking every field and flag stops the eight writes below from emitting eight changed
    // signals over half-written inputs; the blockers release on return.
    const QSignalBlocker blocks[] = {QSignalBlocker(clockEdit),    QSignalBlocker(periodEdit),
                                     QSignalBlocker(durationEdit), QSignalBlocker(clockUnit),
                                     QSignalBlocker(periodUnit),   QSignalBlocker(durationUnit),
                                     QSignalBlocker(eraseCheck),   QSignalBlocker(writeCheck)};
    clockEdit->setText(text(r.typed.clock));
    periodEdit->setText(text(r.typed.period));
    durationEdit->setText(text(r.typed.duration));
    clockUnit->setCurrentIndex(r.typed.clockUnit);
    periodUnit->setCurrentIndex(r.typed.periodUnit);
    durationUnit->setCurrentIndex(r.typed.durationUnit);
    // The flags come from the record's control byte, not from its typed texts.
    const ControlByteFields control = FieldsOfControlByte(r.settings.ControlByte);
    eraseCheck->setChecked(control.Erase);
    writeCheck->setChecked(control.Write);
    sourceLabel->setText(
        QStringLiteral("Из последнего расчёта главного окна; изменения здесь главное окно не меняют."));
}

void PlanningInputsBox::announce() { emit changed(readInputs()); }

std::optional<PlanningInputs> PlanningInputsBox::readInputs() {
    // All three fields are read before the check, so each field shows its own message; the clock
    // must be positive, while the period and duration may be zero.
    const auto clock = ReadField(clockEdit, clockMessage, Sign::Positive);
    const auto period = ReadField(periodEdit, periodMessage, Sign::NotNegative);
    const auto duration = ReadField(durationEdit, durationMessage, Sign::NotNegative);
    if (!clock || !period || !duration) return std::nullopt;
    // The figures from the texts, as the command line reads the same texts.
    const CaseTexts texts{TypedQuantity(clockEdit, clockUnit), TypedQuantity(periodEdit, periodUnit),
                          TypedQuantity(durationEdit, durationUnit), eraseCheck->isChecked(), writeCheck->isChecked()};
    const Evaluation e = EvaluateTexts(texts);
    const CaseInput& in = e.Input;
    const struct {
        double value;
        QLabel* message;
    } read[] = {{in.F, clockMessage}, {in.T, periodMessage}, {in.D, durationMessage}};
    for (const auto& r : read)
        if (std::isnan(r.value)) {
            r.message->setText(r.message == clockMessage
                                   ? QStringLiteral("Частота вне допустимого диапазона.")
                                   : (e.Error() ? RowTexts::Message(*e.Error()) : QStringLiteral("Введите число.")));
            return std::nullopt;
        }
    // The figures are the evaluated ones, not ReadField's values; the texts go along as typed.
    return PlanningInputs{in.F, in.T, in.D, in.Erase, in.Write, texts, in.WantedFrequency};
}
