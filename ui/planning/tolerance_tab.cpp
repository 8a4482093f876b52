/*
 * Turns the tab's fields into two results over the planning inputs that PlanningTab supplies: the
 * tolerance band that a clock error of the typed ppm gives, and a calibration from a measured
 * period, duration or frequency. The ppm field reruns toleranceChanged, and every measurement and
 * loaded-bytes control reruns calibrationChanged; each one clears its old result first.
 * toleranceChanged keeps band_ and ppm_ for toleranceLines, which the settings sheet also reads.
 * calibrationChanged keeps corrected_, which is what the copy button puts on the clipboard, and
 * enables that button only when it sets corrected_.
 */
#include "tolerance_tab.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <algorithm>

#include "byte_text.h"
#include "byte_texts.h"
#include "calibration.h"
#include "input_check.h"
#include "number_text.h"
#include "plan_writers.h"
#include "row_texts.h"
#include "sheet_text.h"
#include "tolerance.h"

using namespace tirvalo;

namespace {

// Bytes in the same hex form that the copy button puts on the clipboard.
QString Hex(const ControllerBytes& bytes) { return QString::fromStdString(BytesAsHex(bytes)); }

// "период 996 мкc (-0,4 %), длительность 249 мкc (-0,4 %)".
QString Timing(const BytesOutcome& o) {
    // Each achieved time is followed by its Shown figure, formatted as a percent.
    return QStringLiteral("период %1 (%2), длительность %3 (%4)")
        .arg(RowTexts::Time(o.Achieved.Period), RowTexts::Percent(o.Shown.Period), RowTexts::Time(o.Achieved.Duration),
             RowTexts::Percent(o.Shown.Duration));
}

// The marks after a row of figures, as the command line's tables put them.
QString Marks(const std::vector<Warning>& warnings) {
    // A row without warnings gets nothing appended; otherwise the marks follow in brackets after a
    // space.
    return warnings.empty() ? QString()
                            : QStringLiteral(" [%1]").arg(QString::fromStdString(output::WarningMarks(warnings)));
}

// The chained arg calls fill the lowest placeholders first: the label and bytes go to %1 and %2,
// the prescaler to %3, and the timing and marks to %4 and %5, so the marks come after the full
// stop.
QString CandidateLine(const QString& what, const BytesOutcome& o) {
    return QStringLiteral("%1: %2 (предделитель 1:%3): %4.%5")
        .arg(what, Hex(o.Bytes))
        .arg(o.Count.Prescaler)
        .arg(Timing(o), Marks(o.Warnings));
}

// True where any warning of the outcome is NoPulse; calibrationChanged uses this to keep such
// bytes off the copy button.
bool HasNoPulse(const BytesOutcome& o) {
    return std::find(o.Warnings.begin(), o.Warnings.end(), Warning::NoPulse) != o.Warnings.end();
}

}  // namespace

// Each field is wired to the side it feeds. The copy button starts disabled because no correction
// is held yet.
ToleranceTab::ToleranceTab(QWidget* parent) : PlanningTab(parent) {
    setupUi(this);
    for (QLabel* message : {ppmMessage, measuredMessage}) message->setStyleSheet(QStringLiteral("color: #B00020"));
    connect(ppmEdit, &QLineEdit::textChanged, this, &ToleranceTab::toleranceChanged);
    connect(measuredEdit, &QLineEdit::textChanged, this, &ToleranceTab::calibrationChanged);
    for (QComboBox* c : {measuredUnit, measuredKind})
        connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this, &ToleranceTab::calibrationChanged);
    loadedMessage->setStyleSheet(QStringLiteral("color: #B00020"));
    // buttonToggled fires for the button switched off as well as the one switched on, so reacting
    // only to the "on" signal runs the calibration once per switch.
    connect(loadedGroup, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool on) {
        if (on) calibrationChanged();
    });
    for (QLineEdit* e : {loadedByte1Edit, loadedByte2Edit, loadedByte3Edit})
        connect(e, &QLineEdit::textChanged, this, &ToleranceTab::calibrationChanged);
    copyCorrectedButton->setEnabled(false);
    connect(copyCorrectedButton, &QPushButton::clicked, this, [this] {
        // Copies corrected_ as hex; a click while no correction is held does nothing.
        if (corrected_) QApplication::clipboard()->setText(QString::fromStdString(BytesAsHex(*corrected_)));
    });
    KeepWidth({ppmMessage, toleranceResult, measuredMessage, calibrationResult});
    for (QLabel* message : {ppmMessage, measuredMessage}) message->setMinimumWidth(200);
}

// The band is dropped first, so toleranceLines gives nothing until the new ppm yields a band. An
// empty field is not an error: its message and description are cleared. A value that ReadField
// refuses, absent planning inputs, or an ErrorReport from ToleranceFor all leave band_ empty.
void ToleranceTab::toleranceChanged() {
    band_.reset();
    toleranceResult->clear();
    if (ppmEdit->text().trimmed().isEmpty()) {
        ppmMessage->clear();
        ppmEdit->setAccessibleDescription(QString());
        return;
    }
    const auto ppm = ReadField(ppmEdit, ppmMessage, Sign::NotNegative);
    const std::optional<PlanningInputs>& in = inputs();
    if (!ppm || !in) return;
    const auto band = ToleranceFor(in->Case(), *ppm);
    if (const ErrorReport* e = std::get_if<ErrorReport>(&band)) {
        ppmMessage->setText(RowTexts::Message(*e));
        return;
    }
    // ppm_ is stored only together with a band, so the lines always pair a band with the ppm it
    // was made for.
    band_ = std::get<ToleranceBand>(band);
    ppm_ = *ppm;
    toleranceResult->setText(toleranceLines().join(QLatin1Char('\n')));
}

// The lines are formatted in the current number style on each call, so a style change shows at the
// next read without recomputing the band.
QStringList ToleranceTab::toleranceLines() const {
    QStringList lines;
    if (band_)
        for (const std::string& line : output::ToleranceLines(*band_, ppm_, CurrentNumberStyle()))
            lines << QString::fromStdString(line);
    return lines;
}

// Reads the three fields in order and stops at the first one that does not parse. That field is
// named by its 1-based number in the loaded-bytes message and in its own accessible description;
// the fields before it have their descriptions cleared.
std::optional<ControllerBytes> ToleranceTab::typedLoadedBytes() {
    ControllerBytes bytes{};
    QLineEdit* const fields[] = {loadedByte1Edit, loadedByte2Edit, loadedByte3Edit};
    for (int i = 0; i < 3; ++i) {
        // The window writes bytes in hex, so bare digits are hex here.
        const auto read = ParseByteText(fields[i]->text().toStdString(), ByteBase::Hex);
        if (const ErrorReport* e = std::get_if<ErrorReport>(&read)) {
            const QString message = QStringLiteral("Байт %1: %2").arg(i + 1).arg(RowTexts::Message(*e));
            loadedMessage->setText(message);
            fields[i]->setAccessibleDescription(message);
            return std::nullopt;
        }
        fields[i]->setAccessibleDescription(QString());
        bytes[i] = std::get<std::uint8_t>(read);
    }
    return bytes;
}

// The previous correction and its button are dropped first, so any early return leaves nothing to
// copy. The byte fields are editable only while typed bytes are chosen; otherwise their
// descriptions are cleared, so an old parse error is not read out for a disabled field.
void ToleranceTab::calibrationChanged() {
    corrected_.reset();
    copyCorrectedButton->setEnabled(false);
    calibrationResult->clear();
    loadedMessage->clear();
    const bool typed = loadedTypedRadio->isChecked();
    for (QLineEdit* e : {loadedByte1Edit, loadedByte2Edit, loadedByte3Edit}) {
        e->setEnabled(typed);
        if (!typed) e->setAccessibleDescription(QString());
    }
    if (measuredEdit->text().trimmed().isEmpty()) {
        measuredMessage->clear();
        measuredEdit->setAccessibleDescription(QString());
        return;
    }
    const auto measured = ReadField(measuredEdit, measuredMessage, Sign::Positive);
    const std::optional<PlanningInputs>& in = inputs();
    if (!measured || !in) return;
    // Units 0..2 are times, 3..5 frequencies.
    const bool frequency = measuredUnit->currentIndex() >= 3;
    const bool duration = measuredKind->currentIndex() == 1;
    // A duration in a frequency unit is refused before any bytes are read. For any kind other than
    // 1, the measurement is a period, or a frequency when the unit is one.
    if (frequency && duration) {
        measuredMessage->setText(QStringLiteral("Длительность измеряют в единицах времени."));
        return;
    }
    CalibrationInput c;
    if (typed) {
        const auto bytes = typedLoadedBytes();
        if (!bytes) return;
        c.LoadedBytes = *bytes;
    } else {
        // Without typed bytes, the loaded bytes are those the current inputs evaluate to: the
        // nearest or the calculated count, chosen by the radio buttons. An input that fails to
        // evaluate leaves nothing to calibrate against.
        const Evaluation loaded = Evaluate(in->Case());
        if (const ErrorReport* e = loaded.Error()) {
            measuredMessage->setText(QStringLiteral("Нет байтов для исходных данных: ") + RowTexts::Message(*e));
            return;
        }
        const CaseResult& r = *loaded.Result();
        c.Loaded = loadedNearestRadio->isChecked() ? r.Nearest.Count : r.Calculated.Count;
    }
    // The clock, period, duration, EEPROM choices and wanted frequency come from the same planning
    // inputs that the loaded bytes were judged against.
    c.NominalClock = in->F;
    c.T = in->T;
    c.D = in->D;
    c.Erase = in->erase;
    c.Write = in->write;
    c.WantedFrequency = in->wantedFrequency;
    c.What = frequency ? Measured::Frequency : duration ? Measured::Duration : Measured::Period;
    // Frequency unit indices 3..5 are shifted to 0..2 within the frequency kind; for example,
    // index 4 becomes frequency unit 1. A conversion that throws is reported as out of range.
    try {
        c.Value = frequency ? ToBase(*measured, {UnitKind::Frequency, measuredUnit->currentIndex() - 3})
                            : ToBase(*measured, {UnitKind::Time, measuredUnit->currentIndex()});
    } catch (const std::exception&) {
        measuredMessage->setText(QStringLiteral("Значение вне допустимого диапазона."));
        return;
    }
    const auto calibrated = Calibrate(c);
    if (const ErrorReport* e = std::get_if<ErrorReport>(&calibrated)) {
        (typed ? loadedMessage : measuredMessage)->setText(RowTexts::Message(*e));
        return;
    }
    const Calibration& cal = std::get<Calibration>(calibrated);
    QStringList lines;
    lines << QStringLiteral("Настоящая тактовая частота: %1 (%2 от номинала).")
                 .arg(RowTexts::Frequency(cal.RealClock), RowTexts::Percent(cal.ClockError));
    // When there is no loaded candidate, the error held in cal.Loaded is shown instead, if there
    // is one.
    if (const CalibrationCandidate* now = cal.CandidateFor(Candidate::Loaded))
        lines << CandidateLine(QStringLiteral("Загруженные байты при ней"), now->At);
    else if (const ErrorReport* e = std::get_if<ErrorReport>(&cal.Loaded))
        lines << QStringLiteral("Загруженные байты при ней: ") + RowTexts::Message(*e);
    if (const CalibrationCandidate* nearest = cal.CandidateFor(Candidate::Nearest))
        lines << CandidateLine(QStringLiteral("Ближайшие байты при ней"), nearest->At);
    // When there is no calculated candidate, the error held in cal.Corrected is reported in its
    // place.
    if (const CalibrationCandidate* calculated = cal.CandidateFor(Candidate::Calculated))
        lines << CandidateLine(QStringLiteral("Рассчитанные байты при ней"), calculated->At);
    else
        lines << QStringLiteral("Расчёта при ней нет: ") + RowTexts::Message(*cal.Corrected.Error());
    // Only an advised candidate leads to corrected bytes. A fixed note is added when the advice is
    // the loaded candidate itself, and the button's label shows the hex even when the button stays
    // disabled.
    if (const CalibrationCandidate* advised = cal.Advised()) {
        const BytesOutcome& o = advised->At;
        lines << QStringLiteral("Исправленные байты: %1").arg(Hex(o.Bytes));
        if (*cal.Advice == Candidate::Loaded) lines << QString::fromUtf8(kLoadedAlreadyNearest);
        for (Warning w : o.Warnings) lines << QStringLiteral("Внимание: ") + QString::fromUtf8(WarningMessage(w));
        copyCorrectedButton->setText(QStringLiteral("Копировать &исправленные «%1»").arg(Hex(o.Bytes)));
        // Bytes without pulses for a wanted pulse are nothing to load (a
        // duration typed in мс for мкс): the warning says why.
        if (!(HasNoPulse(o) && c.D > 0)) {
            corrected_ = o.Bytes;
            copyCorrectedButton->setEnabled(true);
        }
    }
    calibrationResult->setText(lines.join(QLatin1Char('\n')));
}
