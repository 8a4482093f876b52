// The Calculate command: the fields and selectors in, the controller bytes,
// the prescaler, the longest period and the duration step out.
#include <array>

#include "field_access.h"
#include "number_text.h"
#include "tform1.h"
#include "timer_settings.h"
#include "toolkit/message_box.h"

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
    if (Edit10->text().isEmpty()) {
        MessageBox::Show(QStringLiteral("Тактовую частоту введи!"), QStringLiteral("Error"));
        return;
    }
    const double clock = Fields::Number(Edit10);
    if (clock == 0) {
        Refuse(Refusal::ZeroClock);
        return;
    }
    const double F = ToHertz(clock, Fields::Frequency(ComboBox1));
    const double T = ToSeconds(Fields::Number(Edit11), Fields::Time(ComboBox2));
    const double D = ToSeconds(Fields::Number(Edit12), Fields::Time(ComboBox3));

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
