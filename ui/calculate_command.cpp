// The Calculate command: the fields and selectors in, the controller bytes,
// the prescaler, the longest period and the duration step out.
#include <array>

#include "field_access.h"
#include "number_text.h"
#include "tform1.h"
#include "timer_settings.h"
#include "toolkit/message_box.h"
#include "window_order.h"

using namespace tirvalo;

namespace {

void Refuse(Refusal refusal) {
    MessageBox::Show(QString::fromUtf8(RefusalMessage(refusal)), QString::fromUtf8(RefusalTitle(refusal)));
}

struct ByteTexts {
    std::string binary, decimal, hex;

    explicit ByteTexts(int byte) : binary(FormatBinary8(byte)), decimal(FormatDecimal(byte)), hex(FormatHex(byte)) {}
    // In the form's column order: bin, dec, hex.
    void WriteTo(QLineEdit* binaryField, QLineEdit* decimalField, QLineEdit* hexField) const {
        Fields::SetText(decimalField, decimal);
        Fields::SetText(hexField, hex);
        Fields::SetText(binaryField, binary);
    }
};

}  // namespace

void TForm1::Button1Click(QObject*) {
    const FieldTexts fields{Edit10->text().toStdString(),    Edit11->text().toStdString(),
                            Edit12->text().toStdString(),    UnitOf(Fields::Frequency(ComboBox1)),
                            UnitOf(Fields::Time(ComboBox2)), UnitOf(Fields::Time(ComboBox3))};
    CaseInput in{0, 0, 0};
    // A field that is no number throws: the application's error report.
    if (const auto stop = RunWindowOrder(
            fields, [](const std::string& text) { return ParseNumber(text); }, in)) {
        if (stop->Kind == ErrorKind::EmptyClock)
            MessageBox::Show(QStringLiteral("Тактовую частоту введи!"), QStringLiteral("Error"));
        else
            Refuse(Refusal::ZeroClock);
        return;
    }
    const double F = in.F, T = in.T, D = in.D;

    const TimerResult result = CalculateTimerSettings(F, T, D, CheckBox1->isChecked(), CheckBox2->isChecked());
    if (const auto* refusal = std::get_if<Refusal>(&result)) {
        Refuse(*refusal);
        return;
    }
    // Every text exists before the first is written, so a failure can
    // never leave new results beside old ones.
    const auto& settings = std::get<TimerSettings>(result);
    const std::string prescaler = "1:" + FormatDecimal(settings.Prescaler);
    const ByteTexts control(settings.ControlByte), period(settings.PeriodByte), duration(settings.DurationByte);
    const TimeText maxPeriod = FormatAutoRangedTime(settings.MaxPeriod);
    const TimeText step = FormatAutoRangedTime(settings.DurationStep);

    Fields::SetText(Edit19, prescaler);
    period.WriteTo(Edit2, Edit5, Edit8);
    duration.WriteTo(Edit3, Edit6, Edit9);
    control.WriteTo(Edit1, Edit4, Edit7);
    Fields::SetText(Edit15, maxPeriod.number);
    Fields::SetText(Edit18, maxPeriod.unit);
    Fields::SetText(Edit16, step.number);
    Fields::SetText(Edit17, step.unit);
    recordCalculation({F, T, D, settings});
}
