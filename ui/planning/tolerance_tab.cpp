// The tolerance and calibration tab: what a clock within ±p ppm makes of
// the bytes, and what a measurement says about the real clock.
#include <QApplication>
#include <QClipboard>

#include "byte_texts.h"
#include "calibration.h"
#include "input_check.h"
#include "number_text.h"
#include "planning_window.h"
#include "row_texts.h"
#include "tolerance.h"

using namespace tirvalo;

namespace {

QString Bound(const QString& quantity, const QString& low, const QString& high, const QString& lowDeviation,
              const QString& highDeviation) {
    return QStringLiteral("%1: от %2 до %3 (отклонение %4 и %5)").arg(quantity, low, high, lowDeviation, highDeviation);
}

}  // namespace

void PlanningWindow::setUpToleranceTab() {
    for (QLabel* message : {ppmMessage, measuredMessage}) message->setStyleSheet(QStringLiteral("color: #B00020"));
    connect(ppmEdit, &QLineEdit::textChanged, this, &PlanningWindow::toleranceChanged);
    connect(measuredEdit, &QLineEdit::textChanged, this, &PlanningWindow::calibrationChanged);
    for (QComboBox* c : {measuredUnit, measuredKind})
        connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this, &PlanningWindow::calibrationChanged);
    copyCorrectedButton->setEnabled(false);
    connect(copyCorrectedButton, &QPushButton::clicked, this, [this] {
        if (corrected_) QApplication::clipboard()->setText(QString::fromStdString(BytesAsHex(*corrected_)));
    });
}

void PlanningWindow::toleranceChanged() {
    band_.reset();
    toleranceResult->clear();
    if (ppmEdit->text().trimmed().isEmpty()) {
        ppmMessage->clear();
        ppmEdit->setAccessibleDescription(QString());
        return;
    }
    const auto ppm = ReadField(ppmEdit, ppmMessage, Sign::NotNegative);
    const std::optional<PlanningInputs> in = readInputs();
    if (!ppm || !in) return;
    const auto band = ToleranceFor({in->F, in->T, in->D, in->erase, in->write}, *ppm);
    if (const ErrorReport* e = std::get_if<ErrorReport>(&band)) {
        ppmMessage->setText(RowTexts::Message(*e));
        return;
    }
    band_ = std::get<ToleranceBand>(band);
    ppm_ = *ppm;
    toleranceResult->setText(toleranceLines().join(QLatin1Char('\n')));
}

QStringList PlanningWindow::toleranceLines() const {
    if (!band_) return {};
    const BytesOutcome &low = band_->Low.At, &high = band_->High.At;
    QStringList lines;
    lines << QStringLiteral("Байты %1 при тактовой частоте от %2 до %3 (±%4 ppm):")
                 .arg(QString::fromStdString(BytesAsHex(band_->Bytes)), RowTexts::Frequency(band_->Low.Clock),
                      RowTexts::Frequency(band_->High.Clock), QString::fromStdString(FormatNumber(ppm_)));
    lines << Bound(QStringLiteral("период"), RowTexts::Time(high.Achieved.Period), RowTexts::Time(low.Achieved.Period),
                   RowTexts::Percent(high.Shown.Period), RowTexts::Percent(low.Shown.Period));
    const auto frequency = [](const BytesOutcome& o) {
        return o.Shown.Frequency ? RowTexts::Percent(*o.Shown.Frequency) : QStringLiteral("—");
    };
    lines << Bound(QStringLiteral("частота"), RowTexts::Frequency(low.Achieved.Frequency),
                   RowTexts::Frequency(high.Achieved.Frequency), frequency(low), frequency(high));
    lines << Bound(QStringLiteral("длительность"), RowTexts::Time(high.Achieved.Duration),
                   RowTexts::Time(low.Achieved.Duration), RowTexts::Percent(high.Shown.Duration),
                   RowTexts::Percent(low.Shown.Duration));
    return lines;
}

void PlanningWindow::calibrationChanged() {
    corrected_.reset();
    copyCorrectedButton->setEnabled(false);
    calibrationResult->clear();
    if (measuredEdit->text().trimmed().isEmpty()) {
        measuredMessage->clear();
        measuredEdit->setAccessibleDescription(QString());
        return;
    }
    const auto measured = ReadField(measuredEdit, measuredMessage, Sign::Positive);
    const std::optional<PlanningInputs> in = readInputs();
    if (!measured || !in) return;
    // Units 0..2 are times, 3..5 frequencies.
    const bool frequency = measuredUnit->currentIndex() >= 3;
    const bool duration = measuredKind->currentIndex() == 1;
    if (frequency && duration) {
        measuredMessage->setText(QStringLiteral("Длительность измеряют в единицах времени."));
        return;
    }
    const Evaluation loaded = Evaluate({in->F, in->T, in->D, in->erase, in->write});
    if (const ErrorReport* e = loaded.Error()) {
        measuredMessage->setText(QStringLiteral("Нет байтов для исходных данных: ") + RowTexts::Message(*e));
        return;
    }
    CalibrationInput c;
    c.Loaded = loaded.Result()->Calculated.Count;
    c.NominalClock = in->F;
    c.T = in->T;
    c.D = in->D;
    c.Erase = in->erase;
    c.Write = in->write;
    c.What = frequency ? Measured::Frequency : duration ? Measured::Duration : Measured::Period;
    try {
        c.Value = frequency ? ToBase(*measured, {UnitKind::Frequency, measuredUnit->currentIndex() - 3})
                            : ToBase(*measured, {UnitKind::Time, measuredUnit->currentIndex()});
    } catch (const std::exception&) {
        measuredMessage->setText(QStringLiteral("Значение вне допустимого диапазона."));
        return;
    }
    const auto calibrated = Calibrate(c);
    if (const ErrorReport* e = std::get_if<ErrorReport>(&calibrated)) {
        measuredMessage->setText(RowTexts::Message(*e));
        return;
    }
    const Calibration& cal = std::get<Calibration>(calibrated);
    QStringList lines;
    lines << QStringLiteral("Настоящая тактовая частота: %1 (%2 от номинала).")
                 .arg(RowTexts::Frequency(cal.RealClock), RowTexts::Percent(cal.ClockError));
    if (const BytesOutcome* now = std::get_if<BytesOutcome>(&cal.Loaded))
        lines << QStringLiteral("Загруженные байты %1 дают при ней период %2 и длительность %3.")
                     .arg(QString::fromStdString(BytesAsHex(now->Bytes)), RowTexts::Time(now->Achieved.Period),
                          RowTexts::Time(now->Achieved.Duration));
    if (const CaseResult* r = cal.Corrected.Result()) {
        const BytesOutcome& o = r->Calculated;
        corrected_ = o.Bytes;
        lines << QStringLiteral("Исправленные байты: %1 (предделитель 1:%2): период %3 (%4), длительность %5 (%6).")
                     .arg(QString::fromStdString(BytesAsHex(o.Bytes)))
                     .arg(o.Count.Prescaler)
                     .arg(RowTexts::Time(o.Achieved.Period), RowTexts::Percent(o.Shown.Period),
                          RowTexts::Time(o.Achieved.Duration), RowTexts::Percent(o.Shown.Duration));
        copyCorrectedButton->setText(
            QStringLiteral("Копировать &исправленные «%1»").arg(QString::fromStdString(BytesAsHex(o.Bytes))));
        copyCorrectedButton->setEnabled(true);
    } else {
        lines << QStringLiteral("Исправленных байтов нет: ") + RowTexts::Message(*cal.Corrected.Error());
    }
    calibrationResult->setText(lines.join(QLatin1Char('\n')));
}
