// "Рассчитать" end to end: typed inputs in, the controller bytes out, and
// the faults in their order, each leaving the results as they were.
#include <QMessageBox>
#include <QPushButton>
#include <memory>

#include "form_fixture.h"

namespace {

// These are the exact box texts the form must show. The line breaks, and the space starting the
// second line of the two "too long" texts, are part of what is compared.
const QString kEmptyClock = "Тактовую частоту введи!";
const QString kZeroClock = "Ну и что ты хочешь увидеть?\nПо твоему тактовая частота,\nравная нулю, - это нормально?";
const QString kPeriodTooLong = "Период больше максимально возможного,\n попробуй тактовую частоту уменьшить";
const QString kDurationTooLong = "Длительность больше максимально возможной,\n попробуй длительность уменьшить";
const QString kNegative = "Частота, период и длительность\nне бывают отрицательными";

// The report quotes the field's text as given, so an empty field yields "''".
QString NotANumber(const QString& text) { return "'" + text + "' is not a valid floating point value."; }

}  // namespace

class CalculateTest : public QObject {
    Q_OBJECT
    std::unique_ptr<FormFixture> fx;
    TForm1* f() { return fx->form; }

    // Each field is cleared first, so the typed text replaces the old one rather than being
    // appended to it.
    void TypeInputs(const QString& clock, const QString& period, const QString& duration) {
        for (auto [field, text] : {std::pair{f()->Edit10, clock}, {f()->Edit11, period}, {f()->Edit12, duration}}) {
            field->clear();
            TypeInto(field, text);
        }
    }
    // Typed inputs, then a click on the button.
    void Calculate(const QString& clock, const QString& period, const QString& duration) {
        TypeInputs(clock, period, duration);
        Click(f()->Button1);
    }

    QStringList Results() { return CalculatedTexts(f()); }

private slots:
    void init() { fx = std::make_unique<FormFixture>(); }
    void cleanup() { fx.reset(); }

    // At 4 MHz the prescaler is 4, giving a 4 µs period step: 1000/4 = 250, so the period byte is
    // 249 (F9). The duration step is 1 µs, so W=250 = 62·4+2, giving byte 62 (3E) and control
    // 0x24. The longest period is 4·4·256/4 = 1024. The duty ratio is 1000/250 = 4.
    void workedExampleWithUntouchedUnits() {
        Calculate("4", "1000", "250");
        QCOMPARE(Results(), QStringList({"1:4", "00100100", "36", "24", "11111001", "249", "F9", "00111110", "62", "3E",
                                         "1024", "мкc", "1", "мкc"}));
        // The unit texts of results end in a Latin c.
        QVERIFY(f()->Edit18->text().endsWith(QLatin1Char('c')));
        QCOMPARE(f()->Edit14->text(), QString("4"));
        QVERIFY(fx->boxes.isEmpty() && fx->reports.isEmpty());
    }

    // Typing "мс" selects item 1, milliseconds. At 8 MHz, 2 ms and 1 ms the prescaler is 16: the
    // period step is 8 µs (2000/8 = 250, byte 249), and the duration step is 2 µs (W=500 = 125·4).
    // Control 10001000 holds code 2 in bits 2..3, with bit 7 set by the checked box.
    void workedExampleWithMillisecondsAndErase() {
        for (UnitSelector* s : {f()->ComboBox2, f()->ComboBox3}) {
            Focus(s);
            s->lineEdit()->selectAll();
            TypeText(s, "мс");
            QCOMPARE(s->currentIndex(), 1);
        }
        Focus(f()->CheckBox1);
        QTest::keyClick(f()->CheckBox1, Qt::Key_Space);
        QVERIFY(f()->CheckBox1->isChecked());
        Calculate("8", "2", "1");
        QCOMPARE(Results(), QStringList({"1:16", "10001000", "136", "88", "11111001", "249", "F9", "01111101", "125",
                                         "7D", "2048", "мкc", "2", "мкc"}));
    }

    // At 10 kHz the prescaler is 1, giving a period step of 0.4 ms (50/0.4 = 125, byte 124) and a
    // duration step of 0.1 ms (W=125 = 31·4+1, so control bit 4 is set). The longest period is
    // 102,4 ms and the step 100 µs.
    void clockInKilohertzAndAFractionalDuration() {
        Focus(f()->ComboBox1);
        f()->ComboBox1->lineEdit()->selectAll();
        TypeText(f()->ComboBox1, "к");
        for (UnitSelector* s : {f()->ComboBox2, f()->ComboBox3}) s->selectItem(1);
        Calculate("10", "50", "12,5");
        QCOMPARE(Results(), QStringList({"1:1", "00010000", "16", "10", "01111100", "124", "7C", "00011111", "31", "1F",
                                         "102,4", "мc", "100", "мкc"}));
    }

    void aSelectorWithoutASelectedItemCountsAsItsFirstUnit() {
        // Shows "к" after a backspace, but no item is selected: megahertz.
        Focus(f()->ComboBox1);
        f()->ComboBox1->lineEdit()->selectAll();
        TypeText(f()->ComboBox1, "к");
        f()->ComboBox1->lineEdit()->end(false);
        for (int i = 0; i < 2; ++i) Backspace(f()->ComboBox1);
        // With no item selected, the clock is taken as megahertz, so the results match the 4 MHz
        // worked example.
        QCOMPARE(f()->ComboBox1->currentIndex(), -1);
        Calculate("4", "1000", "250");
        QCOMPARE(f()->Edit19->text(), QString("1:4"));
        QCOMPARE(f()->Edit5->text(), QString("249"));
    }

    // The rows set the order of the faults. An empty clock wins over every other fault. A clock
    // that is no number is reported rather than shown in a box. A zero clock, including "000" and
    // the separator alone, comes next, then the period text, then the duration text, then the
    // period limit, then the duration limit.
    void faultsInTheirOrder_data() {
        QTest::addColumn<QString>("clock");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("report");
        QTest::newRow("all empty") << ""
                                   << ""
                                   << "" << kEmptyClock << "";
        QTest::newRow("empty clock, rest fine") << ""
                                                << "1000"
                                                << "250" << kEmptyClock << "";
        QTest::newRow("empty clock, period no number") << ""
                                                       << "1,,2"
                                                       << "" << kEmptyClock << "";
        QTest::newRow("clock no number") << "4,,0"
                                         << "1,,2"
                                         << ""
                                         << "" << NotANumber("4,,0");
        QTest::newRow("zero clock, period empty") << "0"
                                                  << ""
                                                  << "" << kZeroClock << "";
        QTest::newRow("000, period no number") << "000"
                                               << "1,,2"
                                               << "" << kZeroClock << "";
        QTest::newRow("separator alone") << ","
                                         << "1000"
                                         << "250" << kZeroClock << "";
        // An empty period, unlike an empty clock, counts as a failed conversion of "".
        QTest::newRow("period empty") << "4"
                                      << ""
                                      << "250"
                                      << "" << NotANumber("");
        QTest::newRow("period no number, duration too") << "4"
                                                        << "1,,2"
                                                        << "3,,4"
                                                        << "" << NotANumber("1,,2");
        QTest::newRow("duration empty") << "4"
                                        << "1000"
                                        << ""
                                        << "" << NotANumber("");
        // At 4 MHz the longest period is 1024 µs, so 5000 is too long.
        QTest::newRow("period too long") << "4"
                                         << "5000"
                                         << "250" << kPeriodTooLong << "";
        QTest::newRow("period too long, duration too") << "4"
                                                       << "5000"
                                                       << "9000" << kPeriodTooLong << "";
        // A duration of 1024 µs at a 1 µs step needs W=1024, one more than ten bits can hold.
        QTest::newRow("duration of the longest period") << "4"
                                                        << "1000"
                                                        << "1024" << kDurationTooLong << "";
    }
    void faultsInTheirOrder() {
        QFETCH(QString, clock);
        QFETCH(QString, period);
        QFETCH(QString, duration);
        QFETCH(QString, box);
        QFETCH(QString, report);
        // These results differ from the initial texts, so an unchanged result after a fault proves
        // something.
        Calculate("8", "2000", "1000");  // results that differ from the initial texts
        const QStringList before = Results();
        QVERIFY(fx->boxes.isEmpty());

        TypeInputs(clock, period, duration);
        const QString ratio = f()->Edit14->text();
        fx->reports.clear();  // typing reports unconvertible periods by itself
        Click(f()->Button1);
        QCOMPARE(Results(), before);
        QCOMPARE(f()->Edit14->text(), ratio);
        // Exactly one box or one report, never both, depending on the row.
        QCOMPARE(fx->boxes.size(), box.isEmpty() ? 0 : 1);
        QCOMPARE(fx->reports.size(), report.isEmpty() ? 0 : 1);
        if (!box.isEmpty()) {
            QCOMPARE(fx->boxes[0].text, box);
            QCOMPARE(fx->boxes[0].title, QString("Error"));
        }
        if (!report.isEmpty()) QCOMPARE(fx->reports[0].text, report);
    }

    // Texts that cannot be typed but can be pasted.
    void pastedNegativeAndAbsurdInputs_data() {
        // setText bypasses typing, which lets in texts that typing cannot produce. The duration is
        // set to "0" for every row.
        QTest::addColumn<QString>("clock");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("report");
        QTest::newRow("negative clock") << "-4"
                                        << "1000" << kNegative << "";
        QTest::newRow("negative period") << "4"
                                         << "-1000" << kNegative << "";
        // 1e305 MHz fits in a double but passes the double range once multiplied into hertz.
        QTest::newRow("clock overflows in hertz") << "1e305"
                                                  << "1000"
                                                  << ""
                                                  << "Floating point overflow.";
        QTest::newRow("clock beyond doubles") << "1e400"
                                              << "1000"
                                              << ""
                                              << "Floating point overflow.";
        // The longest period grows as the clock shrinks, so a clock this small pushes it past the
        // double range.
        QTest::newRow("longest period overflows") << "1e-312"
                                                  << "0"
                                                  << ""
                                                  << "Floating point overflow.";
    }
    void pastedNegativeAndAbsurdInputs() {
        QFETCH(QString, clock);
        QFETCH(QString, period);
        QFETCH(QString, box);
        QFETCH(QString, report);
        Calculate("8", "2000", "1000");
        const QStringList before = ResultTexts(f());
        f()->Edit10->setText(clock);
        f()->Edit11->setText(period);
        f()->Edit12->setText("0");
        Click(f()->Button1);
        QCOMPARE(ResultTexts(f()), before);
        // value(0) yields an empty entry when nothing was shown, so a missing box fails the
        // compare instead of indexing past the end.
        if (!box.isEmpty()) QCOMPARE(fx->boxes.value(0).text, box);
        if (!report.isEmpty()) QCOMPARE(fx->reports.value(0).text, report);
    }

    // At 20 MHz the prescaler is 4, giving a 0.8 µs step: 100/0.8 = 125, so the period byte is
    // 124.
    void aSecondPressWritesTheSameTexts() {
        Calculate("20", "100", "10");
        const QStringList first = ResultTexts(f());
        Click(f()->Button1);
        QCOMPARE(ResultTexts(f()), first);
        QCOMPARE(f()->Edit5->text(), QString("124"));
    }

    // The frequency field and its unit are changed here, yet the results stay the same, because
    // only the period field is used.
    void theFrequencyFieldIsNotRead() {
        Calculate("4", "1000", "250");
        const QStringList first = ResultTexts(f());
        f()->Edit13->setText("7");
        f()->ComboBox4->selectItem(2);
        Click(f()->Button1);
        QCOMPARE(ResultTexts(f()), first);
    }

    void theCommandRunsAgainWhileItsBoxIsOpen() {
        // The box leaves the window usable: a second run inside the first
        // one's wait writes its results, and the first writes nothing after.
        bool nested = false;
        // The inner run has valid inputs and shows no box. The flag still keeps the hook from
        // starting a third run.
        fx->whileBoxOpen = [&] {
            if (nested) return;
            nested = true;
            f()->Edit10->setText("4");
            f()->Edit11->setText("1000");
            f()->Edit12->setText("250");
            Click(f()->Button1);
        };
        // The fields start empty, so this outer run shows the empty-clock box. The hook then runs
        // the 4, 1000, 250 case, whose duration byte is 62.
        Click(f()->Button1);
        QCOMPARE(fx->boxes.size(), 1);
        QCOMPARE(f()->Edit6->text(), QString("62"));
    }

    void theRealBoxHasNoOwnerNoIconAndLeavesTheWindowEnabled() {
        // With an empty presenter, the form shows a real QMessageBox instead of recording it in
        // the fixture.
        MessageBox::SetPresenter({});
        QString title, text;
        bool windowUsable = false, noIcon = false, noOwner = false;
        // The timer fires inside the box's wait. It reads the visible box, then clicks Ok, which
        // ends the wait and lets Click return.
        QTimer::singleShot(50, [&] {
            QMessageBox* box = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) box = b;
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            noIcon = box->icon() == QMessageBox::NoIcon;
            noOwner = box->parentWidget() == nullptr;
            // No active modal widget and an enabled form mean the box does not block the window.
            windowUsable = QApplication::activeModalWidget() == nullptr && f()->isEnabled();
            box->button(QMessageBox::Ok)->click();
        });
        Click(f()->Button1);
        QCOMPARE(text, kEmptyClock);
        QCOMPARE(title, QString("Error"));
        QVERIFY(noIcon && noOwner && windowUsable);
    }
};

QTEST_MAIN(CalculateTest)
#include "calculate_test.moc"
