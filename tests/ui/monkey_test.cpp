// A seeded stream of random keys and clicks over the whole window. The
// program must stay up, report only its own messages, and show either the
// initial results or exactly those of the last calculation that went through.
#include <QCheckBox>
#include <QClipboard>
#include <QRegularExpression>
#include <functional>
#include <memory>
#include <optional>
#include <random>

#include "conversions.h"
#include "form_fixture.h"
#include "timer_settings.h"

using namespace tirvalo;

namespace {

// What a Calculate press reads: the three typed texts, the three selectors' indices and the two
// check boxes. Edit13 and ComboBox4 are not among them.
struct Inputs {
    QString clock, period, duration;
    int clockUnit, periodUnit, durationUnit;
    bool erase, write;
};

// Snapshot taken whenever Button1's clicked signal is emitted; the fields follow Inputs'
// declaration order.
Inputs Read(const TForm1* f) {
    return {f->Edit10->text(),
            f->Edit11->text(),
            f->Edit12->text(),
            f->ComboBox1->currentIndex(),
            f->ComboBox2->currentIndex(),
            f->ComboBox3->currentIndex(),
            f->CheckBox1->isChecked(),
            f->CheckBox2->isChecked()};
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// What the core says the result fields must show for these inputs.
QStringList Expected(const Inputs& in) {
    // The same pipeline as the program: the parsed number is scaled by the unit that the selector
    // index maps to, giving hertz or seconds.
    const double F = ToHertz(ParseNumber(in.clock.toStdString()), FrequencyUnitAt(UnitFromSelection(in.clockUnit)));
    const double T = ToSeconds(ParseNumber(in.period.toStdString()), TimeUnitAt(UnitFromSelection(in.periodUnit)));
    const double D = ToSeconds(ParseNumber(in.duration.toStdString()), TimeUnitAt(UnitFromSelection(in.durationUnit)));
    // std::get throws if the core refuses. Expected is called only for the inputs of a press that
    // raised no box or report.
    const auto s = std::get<TimerSettings>(CalculateTimerSettings(F, T, D, in.erase, in.write));
    const TimeText max = FormatAutoRangedTime(s.MaxPeriod), step = FormatAutoRangedTime(s.DurationStep);
    // The order must match calculatedFields(): prescaler as "1:n", then bin, dec and hex of each
    // of the three bytes, then the maximum period and the duration step, each as number then unit.
    QStringList texts{Q("1:" + FormatDecimal(s.Prescaler))};
    for (int byte : {int(s.ControlByte), int(s.PeriodByte), int(s.DurationByte)})
        texts << Q(FormatBinary8(byte)) << Q(FormatDecimal(byte)) << Q(FormatHex(byte));
    texts << Q(max.number) << Q(max.unit) << Q(step.number) << Q(step.unit);
    return texts;
}

}  // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    // One fixed seed: std::mt19937 is fully specified, so every run replays the same 20000 events.
    void twentyThousandRandomEvents() {
        FormFixture fx;
        TForm1* f = fx.form;
        // Taken before any event: the results that must still show if no press ever goes through.
        const QStringList initial = CalculatedTexts(f);
        std::mt19937 random(20261216);
        // A number from 0 to n-1, from the seeded stream.
        auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };

        // The read-only Edit14 and Edit1 are targets too, so keys and pastes into result fields
        // are exercised.
        const QList<QWidget*> targets = {f->Edit10,    f->Edit11,    f->Edit12,    f->Edit13,    f->ComboBox1,
                                         f->ComboBox2, f->ComboBox3, f->ComboBox4, f->CheckBox1, f->CheckBox2,
                                         f->Button1,   f->Edit14,    f->Edit1};
        // Mostly digits, so that some calculations go through.
        const QString typed = QString("0123456789").repeated(6) + ",,.eE-+ абвкмсгцxyz";
        struct Special {
            Qt::Key key;
            QString text;
            Qt::KeyboardModifiers mods;
        };
        // Each entry carries the key, the text a keyboard delivers with it (Ctrl+A gives 0x01) and
        // its modifiers, so widgets receive what a real keyboard would send.
        const QList<Special> specials = {
            {Qt::Key_Backspace, QString(QChar(8)), Qt::NoModifier},
            {Qt::Key_Delete, QString(QChar(0x7F)), Qt::NoModifier},
            {Qt::Key_Left, "", Qt::NoModifier},
            {Qt::Key_Right, "", Qt::NoModifier},
            {Qt::Key_Home, "", Qt::NoModifier},
            {Qt::Key_End, "", Qt::ShiftModifier},
            {Qt::Key_Up, "", Qt::NoModifier},
            {Qt::Key_Down, "", Qt::NoModifier},
            {Qt::Key_Tab, "\t", Qt::NoModifier},
            {Qt::Key_Backtab, "", Qt::ShiftModifier},
            {Qt::Key_Return, "\r", Qt::NoModifier},
            {Qt::Key_Space, " ", Qt::NoModifier},
            {Qt::Key_A, QString(QChar(1)), Qt::ControlModifier},
            {Qt::Key_C, QString(QChar(3)), Qt::ControlModifier},
            {Qt::Key_X, QString(QChar(0x18)), Qt::ControlModifier},
            {Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier},
            {Qt::Key_Z, QString(QChar(0x1A)), Qt::ControlModifier},
            {Qt::Key_Insert, "", Qt::ShiftModifier},
        };
        // What a paste (Ctrl+V or Shift+Insert) can bring: a plain number, one beyond double
        // range, a negative, letters, a comma fraction, a number below the normal range, nothing
        // and eight nines.
        const QStringList clipboards = {"12", "1e400", "-5", "abc", "0,001", "1e-320", "", "99999999"};

        // Every press, whichever way it came, and whether it went through.
        int events = 0, presses = 0, successes = 0;
        // lastSuccess holds the inputs of the last press that raised neither a box nor a report;
        // pressedWith holds those of a press within the current event, if any.
        std::optional<Inputs> lastSuccess, pressedWith;
        // Counts a press however it came: a click, Return or Space on the button, or the extra
        // click below.
        QObject::connect(f->Button1, &QPushButton::clicked, f, [&] {
            pressedWith = Read(f);
            ++presses;
        });
        auto act = [&](const std::function<void()>& event) {
            // Box and report counts before the event, so any growth can be laid to this event.
            const auto boxes = fx.boxes.size(), reports = fx.reports.size();
            // Cleared first, so a press from an earlier event cannot be counted again.
            pressedWith.reset();
            event();
            // A success is a press with no new box and no new report during the same event.
            if (pressedWith && fx.boxes.size() == boxes && fx.reports.size() == reports) {
                lastSuccess = pressedWith;
                ++successes;
            }
        };
        for (; events < 20000; ++events) {
            QWidget* target = targets[pick(targets.size())];
            // kind splits the events: 0-9 a click, 10-17 select all and delete, 18-59 one typed
            // character, 60-99 a special key. Below 3 the clipboard is also replaced first.
            const int kind = pick(100);
            if (kind < 3) QApplication::clipboard()->setText(clipboards[pick(clipboards.size())]);
            act([&] {
                if (kind < 10) {
                    Click(target);
                } else if (kind < 18) {
                    // Select all and delete: how a person starts a field over.
                    Focus(target);
                    TypeKey(target, Qt::Key_A, QString(QChar(1)), Qt::ControlModifier);
                    TypeKey(target, Qt::Key_Delete, QString(QChar(0x7F)));
                } else if (kind < 60) {
                    Focus(target);
                    TypeText(target, QString(typed[pick(typed.size())]));
                } else {
                    Focus(target);
                    const Special& s = specials[pick(specials.size())];
                    TypeKey(target, s.key, s.text, s.mods);
                }
            });
            // Every seventh kind (0, 7, ..., 98: 15 values of 100) is followed by a separate press
            // of Calculate.
            if (kind % 7 == 0) act([&] { Click(f->Button1); });
        }
        qInfo("%d events, %d presses checked, %d successful, %lld boxes, %lld reports", events, presses, successes,
              static_cast<long long>(fx.boxes.size()), static_cast<long long>(fx.reports.size()));

        // The only box texts allowed: the empty-clock prompt and the core's four refusals, always
        // under the title "Error".
        const QSet<QString> boxTexts = {"Тактовую частоту введи!", RefusalMessage(Refusal::ZeroClock),
                                        RefusalMessage(Refusal::NegativeValue), RefusalMessage(Refusal::PeriodTooLong),
                                        RefusalMessage(Refusal::DurationTooLong)};
        for (const Shown& box : fx.boxes) {
            QVERIFY2(boxTexts.contains(box.text), qPrintable(box.text));
            QCOMPARE(box.title, QString("Error"));
        }
        // Only the program's own number and floating point messages, each ending in a full stop.
        // DotMatchesEverythingOption lets the quoted text span lines, as a paste may bring a line
        // break.
        const QRegularExpression ours(
            "^('.*' is not a valid floating point value|Floating point overflow|Floating point division by zero|"
            "Invalid floating point operation)\\.$",
            QRegularExpression::DotMatchesEverythingOption);
        for (const Shown& report : fx.reports) QVERIFY2(ours.match(report.text).hasMatch(), qPrintable(report.text));

        const QStringList results = CalculatedTexts(f);
        // The fields show the results of the last successful press, or the initial texts if none
        // went through.
        if (lastSuccess) {
            QVERIFY(successes > 0);
            QCOMPARE(results, Expected(*lastSuccess));
        } else {
            QCOMPARE(results, initial);
        }
        // Still responsive: a clean calculation goes through.
        f->Edit10->setText("4");
        f->Edit11->setText("1000");
        f->Edit12->setText("250");
        // Index 0 of each selector (МГц and мкс twice) restores the units that give 1:4.
        for (UnitSelector* s : {f->ComboBox1, f->ComboBox2, f->ComboBox3}) s->selectItem(0);
        Click(f->Button1);
        // Edit5 must show 249 (F9 in hex), the second of the bytes 24 F9 3E that the planning
        // tests expect for 4 МГц, 1000 мкс and 250 мкс.
        QCOMPARE(f->Edit5->text(), QString("249"));
    }
};

// QTEST_MAIN creates the QApplication and runs the single test slot.
QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
