/*
 * Shows the details of one calculation from the main window, and decodes bytes typed by the user.
 * showCalculation evaluates the recorded inputs again, and only when that gives a result does it
 * store the record, its case input and the result; showTiming, showBytes and showNearest then fill
 * the boxes from them. The copy, picture and sheet actions read that same stored state. The
 * decoder stands apart from it: decode parses three hex bytes and an optional clock, shows either
 * a result or one error, and scrolls that text into view. sizeHint fits the window to its content
 * and to the screen's free area.
 */
#include "details_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include "achieved_timing.h"
#include "byte_text.h"
#include "byte_texts.h"
#include "controller_format.h"
#include "decode_bytes.h"
#include "errors.h"
#include "frequency_note.h"
#include "number_text.h"
#include "planning/row_texts.h"
#include "planning/settings_sheet.h"
#include "planning/sheet_content.h"
#include "shown_deviation.h"
#include "units.h"

using namespace tirvalo;

namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

using RowTexts::Frequency;
using RowTexts::Time;

QString Relative(const Deviation& d) {
    // Only when a relative deviation exists: it is scaled to percent in extended precision before
    // FormatRough formats it, so 0.0123 is formatted from 1.23 and put in parentheses after the
    // value.
    return d.Relative ? QStringLiteral(" (%1 %)").arg(Q(FormatRough(*d.Relative * Extended(100)))) : QString();
}

// A deviation in its unit; none at all reads "0", with no unit to it.
QString DeviationText(const Deviation& d, const QString& value) {
    return (d.Value == 0 ? QStringLiteral("0") : value) + Relative(d);
}

QString TimeDeviation(const Deviation& d) {
    // FormatRoughTime returns the number and its unit apart; they are joined with one space.
    const TimeText t = FormatRoughTime(d.Value);
    return DeviationText(d, Q(t.number + " " + t.unit));
}

// text formats one neighbour value; Time is passed for both the period and the duration. A missing
// neighbour on either side reads "нет".
QString NeighboursText(const tirvalo::Neighbours& n, QString (*text)(double)) {
    const QString below = n.Below ? text(*n.Below) : QStringLiteral("нет");
    const QString above = n.Above ? text(*n.Above) : QStringLiteral("нет");
    return QStringLiteral("на счёт меньше %1, на счёт больше %2").arg(below, above);
}

// Byte 1 spelled out field by field.
QString BitFields(std::uint8_t control, int prescaler) {
    // Reads bits high down to low, most significant first; for control 0x30, bits(5, 4) gives
    // "11".
    const auto bits = [control](int high, int low) {
        QString s;
        for (int b = high; b >= low; --b) s += (control >> b) & 1 ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    };
    // The first arg fills %1 to %4 in one call; the next fills %5 with the prescaler and the last
    // fills %6. The prescaler comes from the count, not from bits 3..2.
    return QStringLiteral(
               "Байт 1: бит 7 стереть EEPROM = %1, бит 6 записать EEPROM = %2, биты 5..4 младшие биты "
               "длительности = %3, биты 3..2 предделитель = %4 (1:%5), биты 1..0 = %6")
        .arg(bits(7, 7), bits(6, 6), bits(5, 4), bits(3, 2))
        .arg(prescaler)
        .arg(bits(1, 0));
}

// The fields are labelled hex: bare digits are hexadecimal, as shown above.
std::optional<std::uint8_t> HexByte(const QString& text) {
    const auto byte = ParseByteText(text.toStdString(), ByteBase::Hex);
    // Any result of ParseByteText other than a byte counts as not a byte.
    if (const auto* value = std::get_if<std::uint8_t>(&byte)) return *value;
    return std::nullopt;
}

// An empty message takes no room.
void Say(QLabel* label, const QString& text) {
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

// Room left on the screen for the window's frame and title bar, which are
// not known before the window manager has framed the window.
constexpr QSize kFrameAllowance(16, 48);

}  // namespace

DetailsWindow::DetailsWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setupUi(this);
    setProperty("programWindow", true);
    // Not the main window's fixed-pitch layout font: this window lays out.
    setFont(QApplication::font());
    // The three boxes stay disabled until a calculation has been shown.
    resultsBox->setEnabled(false);
    bytesBox->setEnabled(false);
    pulseBox->setEnabled(false);
    decodeError->setStyleSheet(QStringLiteral("color: #B00020"));
    // The three message labels start hidden and appear only once they get text.
    Say(decodeError, {});
    Say(decodeResult, {});
    Say(saveMessage, {});
    // The content scrolls where the window is smaller than it, so a message
    // never makes the window grow; the window stays at least as wide as the
    // content needs at start.
    scrollArea->setMinimumWidth(content->minimumSizeHint().width() +
                                style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scrollArea));
    // The copy buttons take their bytes from the settings of the recorded calculation.
    connect(copyHexButton, &QPushButton::clicked, this, [this] { copy(BytesAsHex(BytesOf(shown_->settings))); });
    connect(copyCButton, &QPushButton::clicked, this, [this] { copy(BytesAsCInitializer(BytesOf(shown_->settings))); });
    connect(copyBinaryButton, &QPushButton::clicked, this, [this] { copy(BytesAsBinary(BytesOf(shown_->settings))); });
    connect(savePngButton, &QPushButton::clicked, this, [this] { savePicture(false); });
    connect(saveSvgButton, &QPushButton::clicked, this, [this] { savePicture(true); });
    connect(copyNearestButton, &QPushButton::clicked, this, [this] { copy(BytesAsHex(result_->Nearest.Bytes)); });
    // Shown by showNearest only when the nearest bytes differ from the calculated ones.
    copyNearestButton->setVisible(false);
    connect(planningButton, &QPushButton::clicked, this, &DetailsWindow::planningRequested);
    connect(sheetPdfButton, &QPushButton::clicked, this, [this] { sheetAsked(false); });
    connect(sheetPrintButton, &QPushButton::clicked, this, [this] { sheetAsked(true); });
    // sheetAsked needs a stored input and result, so the sheet buttons wait for showCalculation.
    for (QPushButton* b : {sheetPdfButton, sheetPrintButton}) b->setEnabled(false);
    connect(decodeButton, &QPushButton::clicked, this, &DetailsWindow::decode);
    // Enter in any of the three byte fields or the clock field decodes as well.
    for (QLineEdit* field : {decodeByte1, decodeByte2, decodeByte3, decodeClock})
        connect(field, &QLineEdit::returnPressed, this, &DetailsWindow::decode);
}

QSize DetailsWindow::sizeHint() const {
    QSize hint = content->sizeHint();
    // Where the content's height depends on its width, the height is taken for the hinted width.
    if (content->hasHeightForWidth()) hint.setHeight(content->heightForWidth(hint.width()));
    const QMargins m = layout()->contentsMargins();
    hint += QSize(m.left() + m.right(), m.top() + m.bottom());
    // The row of buttons below the scrolling content.
    hint.rheight() += windowButtons->sizeHint().height() + layout()->spacing();
    const QScreen* s = screen();
    if (!s) return hint;
    // While the window is shown, its real frame is known from frameGeometry; before that the fixed
    // allowance stands in for it.
    const QSize frame = isVisible() ? frameGeometry().size() - size() : kFrameAllowance;
    const QSize room = s->availableGeometry().size() - frame;
    // Content taller than the room scrolls, and the vertical scroll bar would take width from it,
    // so that width is added.
    if (hint.height() > room.height())
        hint.rwidth() += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scrollArea);
    // The minimum size hint wins over the screen: for a 600 by 1200 hint and 1904 by 1032 of room,
    // the result is 600 plus the scroll bar wide and 1032 high, unless the minimum is larger.
    return hint.boundedTo(room).expandedTo(minimumSizeHint());
}

void DetailsWindow::showCalculation(const CalculationRecord& r) {
    // One evaluation gives everything shown; a case beyond the range leaves
    // the window as it was.
    const auto decoded = DecodeControllerData(BytesOf(r.settings));
    const auto* flags = std::get_if<DecodedBytes>(&decoded);
    // The erase and write flags are read back from the recorded bytes; if those bytes do not
    // decode, both are false.
    const CaseInput input{r.F, r.T, r.D, flags && flags->Erase, flags && flags->Write};
    const Evaluation e = Evaluate(input);
    if (!e.Result()) return;
    // The three are set together, so a stored result always comes with a stored input and record.
    shown_ = r;
    input_ = input;
    result_ = *e.Result();
    hintLabel->setText(QStringLiteral("Последний расчёт главного окна; следующий «Рассчитать» обновит это окно."));
    resultsBox->setEnabled(true);
    bytesBox->setEnabled(true);
    pulseBox->setEnabled(true);
    for (QPushButton* b : {sheetPdfButton, sheetPrintButton}) b->setEnabled(true);
    // Called only after the state is stored, because showTiming asks frequencyNote, which reads
    // shown_ and result_.
    showTiming(*result_);
    showBytes(result_->Calculated);
    showNearest(*result_);
}

QString DetailsWindow::frequencyNote() const {
    if (!shown_ || !result_) return {};
    // The note compares the typed frequency text and its unit with the result, formatted in the
    // current number style.
    const auto note = FrequencyFieldNote(*result_, shown_->typed.frequency,
                                         FrequencyUnitAt(shown_->typed.frequencyUnit), CurrentNumberStyle());
    return note ? QString::fromStdString(*note) : QString();
}

void DetailsWindow::showTiming(const CaseResult& c) {
    const AchievedTiming& a = c.Calculated.Achieved;
    const Deviations& d = c.Calculated.Shown;
    periodWanted->setText(Time(c.Wanted.Period));
    periodAchieved->setText(Time(a.Period));
    periodDeviation->setText(TimeDeviation(d.Period));
    durationWanted->setText(Time(c.Wanted.Duration));
    durationAchieved->setText(Time(a.Duration));
    durationDeviation->setText(TimeDeviation(d.Duration));
    frequencyAchieved->setText(Frequency(a.Frequency));
    // A wanted frequency is shown only with its deviation; without both, the row shows dashes.
    if (c.Wanted.Frequency && d.Frequency) {
        frequencyWanted->setText(Frequency(*c.Wanted.Frequency));
        frequencyDeviation->setText(
            DeviationText(*d.Frequency, Q(FormatRough(d.Frequency->Value)) + QStringLiteral(" Гц")));
    } else {
        frequencyWanted->setText(QStringLiteral("—"));
        frequencyDeviation->setText(QStringLiteral("—"));
    }
    // An achieved ratio without a value reads as no ratio, with a duration of 0.
    ratioAchieved->setText(a.DutyRatio ? Q(FormatNumber(*a.DutyRatio)) : QStringLiteral("нет (длительность 0)"));
    ratioWanted->setText(c.Wanted.DutyRatio ? Q(FormatNumber(*c.Wanted.DutyRatio)) : QStringLiteral("—"));
    ratioDeviation->setText(d.DutyRatio ? DeviationText(*d.DutyRatio, Q(FormatRough(d.DutyRatio->Value)))
                                        : QStringLiteral("—"));
    neighboursLabel->setText(
        QStringLiteral("Период: %1.\nДлительность: %2.")
            .arg(NeighboursText(c.PeriodNeighbours, Time), NeighboursText(c.DurationNeighbours, Time)));
    QStringList warnings = WarningTexts(c);
    // The frequency note goes before every other warning; the warnings are joined one per line.
    if (const QString note = frequencyNote(); !note.isEmpty()) warnings.prepend(note);
    warningsLabel->setText(warnings.isEmpty() ? QStringLiteral("Предупреждений нет.") : warnings.join('\n'));
    // The drawing shows the achieved period and duration, not the wanted ones.
    pulseView->setPulse(a.Period, a.Duration, Time(a.Period), Time(a.Duration));
}

void DetailsWindow::showBytes(const BytesOutcome& o) {
    const ControllerBytes& bytes = o.Bytes;
    // One row per byte, with columns for hex, decimal and binary.
    QLabel* cells[3][3] = {
        {byte1Hex, byte1Dec, byte1Bin}, {byte2Hex, byte2Dec, byte2Bin}, {byte3Hex, byte3Dec, byte3Bin}};
    for (int b = 0; b < 3; ++b) {
        cells[b][0]->setText(Q(FormatHex(bytes[b])));
        cells[b][1]->setText(Q(FormatDecimal(bytes[b])));
        cells[b][2]->setText(Q(FormatBinary8(bytes[b])));
    }
    bitFieldsLabel->setText(BitFields(bytes[0], o.Count.Prescaler));
    // The button's label shows the hex text of the bytes shown.
    copyHexButton->setText(QStringLiteral("Копировать «%1»").arg(Q(BytesAsHex(bytes))));
}

void DetailsWindow::showNearest(const CaseResult& c) {
    // The copy button for the nearest bytes appears only when those bytes differ from the
    // calculated ones.
    copyNearestButton->setVisible(!c.NearestSame);
    if (c.NearestSame) {
        nearestLabel->setText(QStringLiteral("Рассчитанные байты уже ближайшие к заданному."));
        return;
    }
    const BytesOutcome& n = c.Nearest;
    nearestLabel->setText(QStringLiteral("Ближайшие байты: %1: период %2, отклонение %3; длительность %4, "
                                         "отклонение %5.")
                              .arg(Q(BytesAsHex(n.Bytes)), Time(n.Achieved.Period), TimeDeviation(n.Shown.Period),
                                   Time(n.Achieved.Duration), TimeDeviation(n.Shown.Duration)));
    copyNearestButton->setText(QStringLiteral("Копировать «%1»").arg(Q(BytesAsHex(n.Bytes))));
}

void DetailsWindow::sheetAsked(bool print) {
    // A stored result implies a stored input, so *input_ is set here.
    if (!result_) return;
    const SheetContent sheet = SheetFor(*input_, *result_, {}, frequencyNote());
    QString message;
    if (print)
        PrintSheetAsked(this, sheet, &message);
    else
        SaveSheetAsked(this, sheet, &message);
    // Print and save report through message; an empty message hides the label.
    Say(saveMessage, message);
}

void DetailsWindow::copy(const std::string& text) {
    // Nothing is copied before a calculation has been shown.
    if (shown_) QApplication::clipboard()->setText(Q(text));
}

void DetailsWindow::savePicture(bool svg) {
    // No picture is saved while no pulse is set.
    if (!pulseView->hasPulse()) return;
    Say(saveMessage, {});  // what it says is about the latest save only
    const QString suffix = svg ? QStringLiteral("svg") : QStringLiteral("png");
    QFileDialog dialog(this, QStringLiteral("Сохранить рисунок"), QString(),
                       svg ? QStringLiteral("SVG (*.svg)") : QStringLiteral("PNG (*.png)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(QStringLiteral("импульсы.") + suffix);
    // On cancel the message stays cleared and nothing is written.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    QString path = dialog.selectedFiles().constFirst();
    // The desktop's own dialog may hand back the name as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += (path.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".")) + suffix;
    const bool saved = svg ? pulseView->saveSvg(path) : pulseView->savePng(path);
    // The name only, so that a long folder never widens the row; the whole
    // path is in the tip.
    saveMessage->setStyleSheet(saved ? QString() : QStringLiteral("color: #B00020"));
    saveMessage->setToolTip(QDir::toNativeSeparators(path));
    Say(saveMessage, (saved ? QStringLiteral("Сохранено в «%1».") : QStringLiteral("Не удалось сохранить «%1»."))
                         .arg(QFileInfo(path).fileName()));
}

void DetailsWindow::decodeFailed(QWidget* field, const QString& message) {
    // The error replaces any earlier result, so only one outcome is shown.
    Say(decodeError, message);
    Say(decodeResult, {});
    // Focus goes to the field at fault so that it can be corrected at once.
    field->setFocus(Qt::OtherFocusReason);
    revealDecodeOutcome();
}

void DetailsWindow::revealDecodeOutcome() {
    // Once the layout has made room for the new text.
    QTimer::singleShot(0, this, [this] {
        // Scrolls to the result when there is one, otherwise to the error, with no margin.
        scrollArea->ensureWidgetVisible(decodeResult->text().isEmpty() ? decodeError : decodeResult, 0, 0);
    });
}

void DetailsWindow::decode() {
    QLineEdit* fields[] = {decodeByte1, decodeByte2, decodeByte3};
    std::uint8_t bytes[3];
    for (int i = 0; i < 3; ++i) {
        const auto byte = HexByte(fields[i]->text());
        if (!byte) {
            // The first field that is not a byte stops the decode, and the message numbers it from
            // 1.
            decodeFailed(fields[i], QStringLiteral("Байт %1: «%2» — не шестнадцатеричный байт (00..FF).")
                                        .arg(i + 1)
                                        .arg(fields[i]->text()));
            return;
        }
        bytes[i] = *byte;
    }
    const auto decoded = DecodeBytes(bytes[0], bytes[1], bytes[2]);
    if (const auto* fault = std::get_if<DecodeFault>(&decoded)) {
        // A fault in the byte combination focuses the first byte field.
        decodeFailed(decodeByte1, Q(DecodeFaultMessage(*fault)) + QLatin1Char('.'));
        return;
    }
    const DecodedBytes& d = std::get<DecodedBytes>(decoded);
    QString text = QStringLiteral(
                       "Стереть EEPROM: %1. Записать EEPROM: %2. Предделитель 1:%3, счёт периода N = %4, "
                       "счёт длительности W = %5.")
                       .arg(d.Erase ? QStringLiteral("да") : QStringLiteral("нет"),
                            d.Write ? QStringLiteral("да") : QStringLiteral("нет"))
                       .arg(d.Count.Prescaler)
                       .arg(d.Count.Period)
                       .arg(d.Count.Duration);
    // The clock is optional; left empty or blank, only the counts and flags are shown.
    if (!decodeClock->text().trimmed().isEmpty()) {
        try {
            // ParseNumber reports bad text by throwing tirvalo::Error, which the catch turns into
            // a message about the clock.
            const double clock = ParseNumber(decodeClock->text().trimmed().toStdString());
            // Written as not greater than zero, so that NaN is refused as well as zero and
            // negative values.
            if (!(clock > 0)) {
                decodeFailed(decodeClock, QStringLiteral("Тактовая частота должна быть больше нуля."));
                return;
            }
            // The unit selector's position picks the unit the clock is converted from.
            const AchievedTiming a = Achieve(d.Count, ToHertz(clock, FrequencyUnitAt(decodeClockUnit->currentIndex())));
            text += QStringLiteral("\nПериод %1, частота %2, длительность %3, скважность %4.")
                        .arg(Time(a.Period), Frequency(a.Frequency), Time(a.Duration),
                             a.DutyRatio ? Q(FormatNumber(*a.DutyRatio)) : QStringLiteral("нет"));
        } catch (const tirvalo::Error& e) {
            decodeFailed(decodeClock, QStringLiteral("Тактовая частота: %1.").arg(QString::fromUtf8(e.what())));
            return;
        }
    }
    // Success clears any earlier error before the result is shown.
    Say(decodeError, {});
    Say(decodeResult, text);
    revealDecodeOutcome();
}
