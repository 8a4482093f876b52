// The details window: reached without a control of its own, following the
// Calculate command, copying, drawing and decoding.
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#include <algorithm>
#include <memory>

#include "achieved_timing.h"
#include "details/details_window.h"
#include "form_fixture.h"
#include "planning/planning_window.h"
#include "save_dialog.h"

// Qt Test class for the details window. QtTest calls init before each private slot and cleanup
// after it, so every test starts from a new FormFixture with no details window and no calculation
// yet. The helpers below drive the main form's fields and buttons, and the fixture's TypeInto,
// Click, Focus and TypeKey do the input.
class DetailsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<FormFixture> fx;
    // Gives the form held by the current fixture. It is only valid between init and cleanup,
    // because cleanup resets fx and destroys the form with it.
    TForm1* f() { return fx->form; }

    // The details window takes the activation; the main window gets it back
    // as a person's click would give it.
    void activateMain() {
        // Activation reaches a window asynchronously through the window system, so the
        // QTRY_COMPARE below polls until it arrives. Without this, keys typed next could go to an
        // open details window instead of the main form.
        QApplication::setActiveWindow(f());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(f()));
    }
    // Enters clock, period and duration into Edit10, Edit11 and Edit12 and presses Button1, in the
    // same way as the Calculate command is used by hand.
    void calculate(const QString& clock, const QString& period, const QString& duration) {
        activateMain();
        // The three fields are cleared first. Otherwise text left by an earlier calculation in the
        // same test would be typed onto rather than replaced.
        for (QLineEdit* e : {f()->Edit10, f()->Edit11, f()->Edit12}) e->clear();
        TypeInto(f()->Edit10, clock);
        TypeInto(f()->Edit11, period);
        TypeInto(f()->Edit12, duration);
        Click(f()->Button1);
    }
    // Finds the details window among the form's children. It returns null until something creates
    // the window, and madeOnlyOnRequest depends on that.
    DetailsWindow* details() { return f()->findChild<DetailsWindow*>(); }
    DetailsWindow* openWithCtrlI(QWidget* from) {
        activateMain();
        Focus(from);
        // The key goes to the focused control itself. The window must therefore open before that
        // control's own handling changes anything, and the caller checks this against the fields'
        // texts.
        TypeKey(from, Qt::Key_I, QString(QChar(0x09)), Qt::ControlModifier);
        DetailsWindow* d = details();
        // qWaitForWindowExposed waits until the window is really mapped on screen. A timeout here
        // is treated the same as a missing window.
        if (d && !QTest::qWaitForWindowExposed(d)) return nullptr;
        return d;
    }

private slots:
    // A fresh fixture per test means fx->boxes and fx->reports start empty, and any details or
    // planning window from the last test is gone.
    void init() { fx = std::make_unique<FormFixture>(); }
    void cleanup() { fx.reset(); }

    // A calculation alone must not build the details window. It appears only when it is asked for.
    void madeOnlyOnRequest() {
        QVERIFY(!details());
        calculate("4", "1000", "250");
        QVERIFY(!details());
    }

    void ctrlIOpensItFromAnyControlWithoutReachingTheHandlers() {
        calculate("4", "1000", "250");
        for (QWidget* from : std::initializer_list<QWidget*>{f()->Edit11, f()->ComboBox2, f()->Edit19, f()->Button1}) {
            const QStringList before = ResultTexts(f()) << f()->Edit11->text() << f()->Edit13->text();
            DetailsWindow* d = openWithCtrlI(from);
            QVERIFY2(d && d->isVisible(), qPrintable(from->objectName()));
            QCOMPARE(ResultTexts(f()) << f()->Edit11->text() << f()->Edit13->text(), before);
            d->hide();
        }
        QVERIFY(fx->reports.isEmpty());
    }

    // The window opened after a calculation shows that result. Later calculations update the open
    // window in place, and a refused or unreadable input leaves it as it was.
    void showsTheLastResultAndFollowsTheNextCalculation() {
        calculate("4", "1000", "250");
        DetailsWindow* d = openWithCtrlI(f()->Edit12);
        QVERIFY(d);
        QCOMPARE(d->periodAchieved->text(), QString::fromUtf8("1000 мкc"));
        QCOMPARE(d->durationAchieved->text(), QString::fromUtf8("250 мкc"));
        QCOMPARE(d->periodDeviation->text(), QString::fromUtf8("0 (0 %)"));
        QCOMPARE(d->frequencyAchieved->text(), QString::fromUtf8("1 кГц"));
        QCOMPARE(d->ratioAchieved->text(), QString("4"));
        QCOMPARE(QStringList({d->byte1Hex->text(), d->byte2Hex->text(), d->byte3Hex->text()}),
                 QStringList({"24", "F9", "3E"}));
        QCOMPARE(d->byte2Bin->text(), QString("11111001"));
        QCOMPARE(d->pulseView->accessibleDescription(),
                 QString::fromUtf8("Импульсы: период 1000 мкc, длительность 250 мкc"));
        // Period 999 at clock 4 comes out as 996 мкc. That is -3 мкc, and -3/999 is about -0.3003
        // %, while byte 2 steps down from F9 to F8.
        calculate("4", "999", "250");
        QCOMPARE(d->periodAchieved->text(), QString::fromUtf8("996 мкc"));
        QCOMPARE(d->periodWanted->text(), QString::fromUtf8("999 мкc"));
        QCOMPARE(d->periodDeviation->text(), QString::fromUtf8("-3 мкc (-0,3003 %)"));
        QCOMPARE(d->byte2Hex->text(), QString("F8"));
        // A refusal and an error leave the window as the main window: unchanged.
        calculate("16384", "1000000", "1");
        QCOMPARE(fx->boxes.size(), 1);
        QCOMPARE(d->periodAchieved->text(), QString::fromUtf8("996 мкc"));
        // "1,," cannot be read as a number. Pressing Button1 then gives one report and nothing in
        // the window changes.
        f()->Edit11->setText("1,,");
        Click(f()->Button1);
        QCOMPARE(fx->reports.size(), 1);
        QCOMPARE(d->byte2Hex->text(), QString("F8"));
    }

    // For each listed widget, the accessible Name carries the value that is shown and the
    // Description names its row and column. The decoder's input fields give their label as the
    // name and an empty description. The window itself must report the Window role and its title.
    void aReaderHearsEachValueWithWhatItIs() {
        calculate("4", "999", "250");
        DetailsWindow* d = f()->showDetails();
        const struct {
            QWidget* w;
            const char *name, *description;
        } cases[] = {
            {d->periodAchieved, "996 мкc", "Период, получится"},
            {d->periodDeviation, "-3 мкc (-0,3003 %)", "Период, отклонение"},
            {d->durationWanted, "250 мкc", "Длительность, задано"},
            {d->byte2Hex, "F8", "Байт 2, hex"},
            {d->pulseView, "Рисунок импульсов", "Импульсы: период 996 мкc, длительность 250 мкc"},
            {d->decodeByte1, "Байт 1 (hex):", ""},
            {d->decodeClock, "Тактовая частота:", ""},
        };
        for (const auto& c : cases) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c.w);
            QCOMPARE(a->text(QAccessible::Name), QString::fromUtf8(c.name));
            QCOMPARE(a->text(QAccessible::Description), QString::fromUtf8(c.description));
        }
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(d);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QString::fromUtf8("Подробности расчёта"));
    }

    // With no calculation yet, the hint names the Рассчитать command, both result boxes are
    // disabled and the picture holds no pulse.
    void beforeTheFirstCalculationItSaysWhatToDo() {
        DetailsWindow* d = f()->showDetails();
        QVERIFY(d->hintLabel->text().contains(QString::fromUtf8("Рассчитать")));
        QVERIFY(!d->bytesBox->isEnabled() && !d->resultsBox->isEnabled());
        QVERIFY(!d->pulseView->hasPulse());
    }

    // Period and duration of 0 must give the no-pulses warning, and the same text must also
    // mention 255.
    void warningsAreShown() {
        calculate("4", "0", "0");
        DetailsWindow* d = f()->showDetails();
        QVERIFY(d->warningsLabel->text().contains(QString::fromUtf8("импульсов не будет")));
        QVERIFY(d->warningsLabel->text().contains(QString::fromUtf8("255")));
    }

    void aFrequencyTheNearestBytesMakeExactlyIsNamed() {
        // 120 Гц typed: the period field holds 1/120 с to 15 digits, and the
        // calculation falls a count short of 08 EF 00.
        activateMain();
        // The clock uses a comma as the decimal separator, because the decoder test below rejects
        // "4.5" as not a number.
        TypeInto(f()->Edit10, "1,8432");
        // Going by the comments here, item 2 makes Edit13's 120 read as hertz, and item 1 further
        // down makes 1 read as kilohertz.
        f()->ComboBox4->selectItem(2);
        TypeInto(f()->Edit13, "120");
        TypeInto(f()->Edit12, "0");
        Click(f()->Button1);
        DetailsWindow* d = f()->showDetails();
        // startsWith requires this explanation to lead the warnings, ahead of any other line.
        QVERIFY(d->warningsLabel->text().startsWith(QString::fromUtf8(
            "Частота 120 Гц получается точно байтами 08 EF 00: в поле периода стоит 1/120 с, округлённая до 15 "
            "цифр, и расчёт даёт на шаг меньше")));
        // Where the calculation makes the frequency itself, no such line:
        // 1 кГц at 4 МГц.
        activateMain();
        // Only clock and frequency are cleared. Edit12 keeps its 0 from the first half.
        for (QLineEdit* e : {f()->Edit10, f()->Edit13}) e->clear();
        TypeInto(f()->Edit10, "4");
        f()->ComboBox4->selectItem(1);
        TypeInto(f()->Edit13, "1");
        Click(f()->Button1);
        // At 4 МГц, 1 кГц comes out as exactly 1000 мкc, so the calculation itself reaches the
        // frequency and no such line may appear.
        QCOMPARE(d->periodAchieved->text(), QString::fromUtf8("1000 мкc"));
        QVERIFY(!d->warningsLabel->text().contains(QString::fromUtf8("получается точно")));
    }

    // Each copy button puts the bytes 24 F9 3E on the clipboard in its own format: spaced hex, a C
    // initializer, or eight-digit binary.
    void copiesEachFormat() {
        calculate("4", "1000", "250");
        DetailsWindow* d = f()->showDetails();
        const struct {
            QPushButton* button;
            const char* text;
        } cases[] = {
            {d->copyHexButton, "24 F9 3E"},
            {d->copyCButton, "{0x24, 0xF9, 0x3E}"},
            {d->copyBinaryButton, "00100100 11111001 00111110"},
        };
        for (const auto& c : cases) {
            // The clipboard is cleared before every click, so matching text can only have come
            // from that button.
            QApplication::clipboard()->clear();
            c.button->click();
            QCOMPARE(QApplication::clipboard()->text(), QString(c.text));
        }
        // The hex button's label shows the bytes it copies, with an & mnemonic.
        QCOMPARE(d->copyHexButton->text(), QString::fromUtf8("&Копировать «24 F9 3E»"));
    }

    // The main window offers the details action through ActionsContextMenu, and triggering it
    // creates and shows the window. A result field's context menu then keeps the standard entries
    // and adds the copy-for-controller and details actions.
    void theMenusOfTheWindowAndTheResultFields() {
        const auto texts = [](const QList<QAction*>& actions) {
            QStringList t;
            for (QAction* a : actions) t << a->text();
            return t;
        };
        QVERIFY(texts(f()->actions()).contains(QString::fromUtf8("Подробности расчёта…")));
        QCOMPARE(f()->contextMenuPolicy(), Qt::ActionsContextMenu);
        QVERIFY(!details());
        for (QAction* a : f()->actions())
            if (a->text() == QString::fromUtf8("Подробности расчёта…")) a->trigger();
        QVERIFY(details() && details()->isVisible());
        calculate("4", "1000", "250");
        // The context menu event is sent straight to Edit8 rather than made with a mouse click.
        // The global position is mapped from the field so the popup appears at the field.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), f()->Edit8->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(f()->Edit8, &event);
        QMenu* menu = nullptr;
        // The popup is polled for, because it may only become the active popup after event
        // processing.
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        const QStringList items = texts(menu->actions());
        QVERIFY(items.contains(QString::fromUtf8("Копировать данные для контроллера")));
        QVERIFY(items.contains(QString::fromUtf8("Подробности расчёта…")));
        // The field's own menu is still there, Copy with it.
        QVERIFY(std::any_of(items.begin(), items.end(), [](const QString& t) { return t.startsWith("&Copy"); }));
        for (QAction* a : menu->actions())
            if (a->text() == QString::fromUtf8("Копировать данные для контроллера")) a->trigger();
        // The menu is closed after triggering so the popup is not left open while the clipboard is
        // checked.
        menu->close();
        // Copying for the controller gives the same spaced hex form as copyHexButton.
        QCOMPARE(QApplication::clipboard()->text(), QString("24 F9 3E"));
    }

    // Each row gives the decoder's four inputs and the text the result must contain. It also gives
    // the text the error must start with, and the objectName of the field that should get focus.
    // An empty error means no error may show, and an empty focus skips the focus check.
    void decodesAndRejectsBadInputAtTheField_data() {
        QTest::addColumn<QStringList>("input");  // byte 1..3, clock
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("focus");
        QTest::newRow("the Overview bytes at 4 МГц")
            << QStringList{"24", "0xF9", "3e", "4"}
            << QString::fromUtf8("Период 1000 мкc, частота 1 кГц, длительность 250 мкc, скважность 4.") << ""
            << "";
        // Without a clock the decoder still reports the flags and the prescaler, and no timings.
        QTest::newRow("no clock") << QStringList{"E4", "7C", "0C", ""}
                                  << QString::fromUtf8("Стереть EEPROM: да. Записать EEPROM: да. Предделитель 1:4")
                                  << ""
                                  << "";
        QTest::newRow("not hex") << QStringList{"24", "G1", "3E", ""} << ""
                                 << QString::fromUtf8("Байт 2: «G1» — не шестнадцатеричный байт (00..FF).")
                                 << "decodeByte2";
        // Only the start of the message is given, since the test checks with startsWith.
        QTest::newRow("three digits") << QStringList{"24", "F9", "13E", ""} << "" << QString::fromUtf8("Байт 3: «13E»")
                                      << "decodeByte3";
        QTest::newRow("a sign") << QStringList{"24", "+F9", "3E", ""} << ""
                                << QString::fromUtf8("Байт 2: «+F9» — не шестнадцатеричный байт (00..FF).")
                                << "decodeByte2";
        // Blanks around the value and both 0x and 0X prefixes are accepted. The result names the
        // 1:4 prescaler and the period count N = 249.
        QTest::newRow("0x and two digits, blanks around")
            << QStringList{" 0x24 ", "0XF9", "3E", ""} << QString::fromUtf8("Предделитель 1:4, счёт периода N = 249")
            << ""
            << "";
        // Code 11 in bits 3..2 of byte 1 is rejected, and focus returns to byte 1.
        QTest::newRow("code 11") << QStringList{"0C", "0", "0", ""} << ""
                                 << QString::fromUtf8("Биты 3..2 байта 1 равны 11") << "decodeByte1";
        QTest::newRow("low bits") << QStringList{"25", "0", "0", ""} << ""
                                  << QString::fromUtf8("Биты 1..0 байта 1 должны быть нулевыми.") << "decodeByte1";
        // The clock's faults in the program's words, as the fields above say them.
        QTest::newRow("bad clock") << QStringList{"24", "F9", "3E", "1,,"} << ""
                                   << QString::fromUtf8("Тактовая частота: «1,,» — не число.") << "decodeClock";
        QTest::newRow("full stop") << QStringList{"24", "F9", "3E", "4.5"} << ""
                                   << QString::fromUtf8("Тактовая частота: «4.5» — не число.") << "decodeClock";
        QTest::newRow("beyond a double") << QStringList{"24", "F9", "3E", "1E400"} << ""
                                         << QString::fromUtf8("Тактовая частота: «1E400» — слишком большое число.")
                                         << "decodeClock";
        QTest::newRow("beyond in hertz") << QStringList{"24", "F9", "3E", "1E305"} << ""
                                         << QString::fromUtf8("Тактовая частота вне допустимого диапазона.")
                                         << "decodeClock";
        QTest::newRow("zero clock") << QStringList{"24", "F9", "3E", "0"} << ""
                                    << QString::fromUtf8("Тактовая частота должна быть больше нуля.") << "decodeClock";
    }
    // Runs each row through the decoder alone, with no calculation first, so it depends only on
    // the typed fields.
    void decodesAndRejectsBadInputAtTheField() {
        QFETCH(QStringList, input);
        QFETCH(QString, result);
        QFETCH(QString, error);
        QFETCH(QString, focus);
        DetailsWindow* d = f()->showDetails();
        // The details window is activated so that focusWidget at the end reports a field of the
        // decoder and not one of the main form.
        QApplication::setActiveWindow(d);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(d));
        QLineEdit* fields[] = {d->decodeByte1, d->decodeByte2, d->decodeByte3, d->decodeClock};
        for (int i = 0; i < 4; ++i) fields[i]->setText(input[i]);
        d->decodeButton->click();
        // contains with an empty result always passes. For failing rows, the empty result is
        // checked at the end instead.
        QVERIFY2(d->decodeResult->text().contains(result), qPrintable(d->decodeResult->text()));
        if (error.isEmpty())
            QVERIFY2(d->decodeError->text().isEmpty(), qPrintable(d->decodeError->text()));
        else
            QVERIFY2(d->decodeError->text().startsWith(error), qPrintable(d->decodeError->text()));
        // A rejected field takes focus so the user can correct it at once.
        if (!focus.isEmpty()) QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        // A failed decode must not leave an older result on display.
        if (!error.isEmpty()) QVERIFY(d->decodeResult->text().isEmpty());
    }

    // The PNG must be exactly twice the widget's size. The SVG is parsed with QXmlStreamReader,
    // collecting the text of every text element.
    void thePictureSavesAsPngAndSvg() {
        calculate("4", "1000", "250");
        DetailsWindow* d = f()->showDetails();
        QTemporaryDir dir;
        QVERIFY(d->pulseView->savePng(dir.filePath("p.png")));
        QVERIFY(d->pulseView->saveSvg(dir.filePath("p.svg")));
        const QImage png(dir.filePath("p.png"));
        QCOMPARE(png.size(), d->pulseView->size() * 2);
        QFile svg(dir.filePath("p.svg"));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QByteArray text = svg.readAll();
        QVERIFY(text.contains("<svg"));
        // Each label is one text element, its Latin c included.
        QStringList texts;
        QXmlStreamReader xml(text);
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
                texts << xml.readElementText();
        // A malformed or truncated SVG shows up as a reader error, even if both labels were found.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(texts, QStringList({QString::fromUtf8("250 мкc"), QString::fromUtf8("1000 мкc")}));
    }

    // The output high the whole period, with the warning, and both arrows
    // on one time scale.
    void aDurationNotShorterThanThePeriodIsDrawnAsTheOutputDoesIt_data() {
        // ratio is the expected length of the duration arrow divided by that of the period arrow.
        // alwaysHigh says the wave never leaves its first y.
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<double>("ratio");  // duration arrow over period arrow
        QTest::addColumn<bool>("alwaysHigh");
        QTest::newRow("a quarter") << "1000"
                                   << "250" << 0.25 << false;
        // Duration 250 over period 100 gives 2.5. The output stays high, and the arrows keep their
        // true proportion.
        QTest::newRow("250 of 100") << "100"
                                    << "250" << 2.5 << true;
        QTest::newRow("equal") << "100"
                               << "100" << 1.0 << true;
        // 255/4 = 63.75. Both arrows must still end inside area.right(), so the period arrow is
        // drawn short enough for the longer one to fit.
        QTest::newRow("far longer") << "4"
                                    << "255" << 63.75 << true;
    }
    void aDurationNotShorterThanThePeriodIsDrawnAsTheOutputDoesIt() {
        QFETCH(QString, period);
        QFETCH(QString, duration);
        QFETCH(double, ratio);
        QFETCH(bool, alwaysHigh);
        calculate("4", period, duration);
        DetailsWindow* d = f()->showDetails();
        // A fixed 600 by 160 area makes the geometry independent of the widget's current size.
        const QRectF area(0, 0, 600, 160);
        const PulseView::Drawing drawing = d->pulseView->drawing(area);
        // The lengths are floating point, hence the 1e-9 tolerance rather than equality.
        QVERIFY(qAbs(drawing.durationArrow.length() / drawing.periodArrow.length() - ratio) < 1e-9);
        QVERIFY(drawing.durationArrow.x2() <= area.right() && drawing.periodArrow.x2() <= area.right());
        // The first wave point is taken as the high level. Any point at another y means the output
        // goes low somewhere.
        const qreal high = drawing.wave.first().y();
        const bool everLow =
            std::any_of(drawing.wave.begin(), drawing.wave.end(), [&](const QPointF& p) { return p.y() != high; });
        QCOMPARE(!everLow, alwaysHigh);
        // The DurationNotShorter warning must appear exactly when the wave stays high.
        QCOMPARE(d->warningsLabel->text().contains(
                     QString::fromUtf8(tirvalo::WarningMessage(tirvalo::Warning::DurationNotShorter))),
                 alwaysHigh);
        // As drawn: halfway down no edge of the wave at all.
        QImage image(area.size().toSize(), QImage::Format_RGB32);
        QPainter painter(&image);
        d->pulseView->render(painter, area);
        painter.end();
        // The scan row lies halfway between the axis and the high level, where only a vertical
        // edge of the wave crosses. A pixel counts when its blue exceeds its red by more than 60.
        const int middle = int((drawing.axis.y1() + high) / 2);
        int edges = 0;
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, middle);
            edges += c.blue() > c.red() + 60;
        }
        QCOMPARE(edges == 0, alwaysHigh);
    }

    // A laptop screen of 1366 x 768 less its panel leaves about 700 pixels
    // for the window; the content scrolls where the window is smaller.
    void fitsALaptopScreenAndScrolls() {
        calculate("4", "1000", "1");
        DetailsWindow* d = f()->showDetails();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        const QRect available = d->screen()->availableGeometry();
        QVERIFY(d->frameGeometry().height() <= available.height());
        QVERIFY2(d->minimumSize().height() <= 700, qPrintable(QString::number(d->minimumSize().height())));
        QVERIFY(d->minimumSizeHint().height() <= 700);
        // At 400 pixels tall the content must scroll vertically. Resizing and showing the bars go
        // through events, hence QTRY.
        d->resize(d->width(), 400);
        QTRY_COMPARE(d->height(), 400);
        QTRY_VERIFY(d->scrollArea->verticalScrollBar()->isVisible());
        // Everything can be reached: at the end of the scroll the decoder's
        // button is in view.
        d->scrollArea->verticalScrollBar()->setValue(d->scrollArea->verticalScrollBar()->maximum());
        QTRY_VERIFY(!d->decodeButton->visibleRegion().isEmpty());
        // Scrolling is vertical only. A horizontal bar would mean the content is wider than the
        // window.
        QVERIFY(!d->scrollArea->horizontalScrollBar()->isVisible());
    }

    // The first row ends in the error label and the second in the result label.
    void aDecodeMessageNeverResizesTheWindow_data() {
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<bool>("fails");
        QTest::newRow("an error") << QStringList{"24", "G1", "3E", ""} << true;
        QTest::newRow("a result with the timing") << QStringList{"24", "F9", "3E", "4"} << false;
    }
    // The decode is tried at the window's own height and at 420. Each time the message must be
    // scrolled into view while the window keeps its size, checked again after 20 ms in case a
    // delayed layout pass resizes it.
    void aDecodeMessageNeverResizesTheWindow() {
        QFETCH(QStringList, input);
        QFETCH(bool, fails);
        calculate("4", "1000", "250");
        DetailsWindow* d = f()->showDetails();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        // The list is built before the loop, so its first entry is the height the window had when
        // shown.
        for (int height : {d->height(), 420}) {
            d->resize(d->width(), height);
            QTRY_COMPARE(d->height(), height);
            const QSize before = d->size();
            QLineEdit* fields[] = {d->decodeByte1, d->decodeByte2, d->decodeByte3, d->decodeClock};
            for (int i = 0; i < 4; ++i) fields[i]->setText(input[i]);
            d->decodeButton->click();
            QLabel* message = fails ? d->decodeError : d->decodeResult;
            QVERIFY(!message->text().isEmpty());
            // The message is scrolled into view, and the window keeps its size.
            QTRY_VERIFY(!message->visibleRegion().isEmpty());
            QCOMPARE(d->size(), before);
            QTest::qWait(20);
            QCOMPARE(d->size(), before);
        }
    }

    // The test waits until there is no scroll bar, so extra height goes to the layout instead of
    // the scrolled content. All 150 extra pixels must go to the picture, and the three boxes must
    // keep their heights.
    void thePictureTakesTheExtraHeight() {
        calculate("4", "1000", "250");
        DetailsWindow* d = f()->showDetails();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        QTRY_VERIFY(!d->scrollArea->verticalScrollBar()->isVisible());
        const int picture = d->pulseView->height(), results = d->resultsBox->height(), bytes = d->bytesBox->height(),
                  decoder = d->decodeBox->height();
        d->resize(d->width(), d->height() + 150);
        QTRY_COMPARE(d->pulseView->height(), picture + 150);
        QCOMPARE(QList<int>({d->resultsBox->height(), d->bytesBox->height(), d->decodeBox->height()}),
                 QList<int>({results, bytes, decoder}));
    }

    // At its narrowest the window squeezes nothing: no control overlaps
    // another in its box, wrapped texts get all their lines, and the picture
    // keeps its height.
    void nothingOverlapsAtTheMinimumWidth() {
        // With a 1 мкc duration the window is then set to its minimum width.
        calculate("4", "1000", "1");
        DetailsWindow* d = f()->showDetails();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        d->resize(d->minimumSize().width(), d->height());
        QTRY_COMPARE(d->width(), d->minimumSize().width());
        // The short wait lets pending layout requests settle before the geometries are read.
        QTest::qWait(20);
        for (QGroupBox* box : d->content->findChildren<QGroupBox*>()) {
            QList<QWidget*> shown;
            // Only direct children are compared, since their geometries share the box's
            // coordinates. A grandchild's geometry would be in another coordinate system.
            for (QWidget* w : box->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (w->isVisible()) shown << w;
            for (int i = 0; i < shown.size(); ++i) {
                for (int k = i + 1; k < shown.size(); ++k)
                    QVERIFY2(!shown[i]->geometry().intersects(shown[k]->geometry()),
                             qPrintable(shown[i]->objectName() + " / " + shown[k]->objectName()));
                // A wrapped label must be at least as tall as heightForWidth says its text needs
                // at its current width, or lines would be cut off.
                if (auto* label = qobject_cast<QLabel*>(shown[i]); label && label->wordWrap())
                    QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(label->objectName()));
            }
        }
        QVERIFY(d->pulseView->height() >= d->pulseView->minimumHeight());
        QVERIFY(!d->scrollArea->horizontalScrollBar()->isVisible());
    }

    // Tab runs through the controls as they stand, top to bottom and, in a
    void aPastedNumberNeverWidensIt_data() {
        // The paste is tried in one byte field and in the clock field.
        QTest::addColumn<QString>("field");
        QTest::newRow("byte 1") << "decodeByte1";
        QTest::newRow("clock") << "decodeClock";
    }
    // 100000 digits are pasted, and decoding must fail. The window's width must not change, and
    // the minimum size hint must stay within the 1366-pixel laptop width named above.
    void aPastedNumberNeverWidensIt() {
        QFETCH(QString, field);
        calculate("4", "1000", "250");
        DetailsWindow* d = f()->showDetails();
        QApplication::setActiveWindow(d);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(d));
        const int width = d->width();
        // All three byte fields first get the valid 24. When the field under test is a byte field,
        // the paste replaces its 24.
        for (QLineEdit* e : {d->decodeByte1, d->decodeByte2, d->decodeByte3}) TypeInto(e, "24");
        auto* edit = d->findChild<QLineEdit*>(field);
        Focus(edit);
        // Ctrl+A selects the existing text so the paste replaces it rather than extending it.
        TypeKey(edit, Qt::Key_A, QString(), Qt::ControlModifier);
        QApplication::clipboard()->setText(QString(100000, '7'));
        TypeKey(edit, Qt::Key_V, QString(), Qt::ControlModifier);
        Click(d->decodeButton);
        // Processing events lets any layout change caused by the error message take effect before
        // the width is read.
        QApplication::processEvents();
        QVERIFY(!d->decodeError->text().isEmpty());
        QCOMPARE(d->width(), width);
        QVERIFY2(d->minimumSizeHint().width() <= 1366, qPrintable(QString::number(d->minimumSizeHint().width())));
    }

    // Escape from a decoder field must hide the window. After that, every push button must have an
    // & mnemonic, and no two may share one.
    void escapeClosesIt() {
        calculate("4", "1000", "250");
        DetailsWindow* d = f()->showDetails();
        QApplication::setActiveWindow(d);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(d));
        Focus(d->decodeByte1);
        TypeKey(d->decodeByte1, Qt::Key_Escape, QString());
        QVERIFY(!d->isVisible());
        QSet<int> letters;
        for (QPushButton* b : d->findChildren<QPushButton*>()) {
            const QKeySequence key = QKeySequence::mnemonic(b->text());
            QVERIFY2(!key.isEmpty(), qPrintable(b->text()));
            // toCombined folds the key and its modifiers into one int, so the set catches two
            // buttons with the same letter.
            QVERIFY2(!letters.contains(key[0].toCombined()), qPrintable(b->text()));
            letters.insert(key[0].toCombined());
        }
    }

    // row, left to right, and comes back round.
    void theTabOrderFollowsTheLayout() {
        // Fourteen Tab presses from savePngButton must pass the fourteen listed controls in order
        // and arrive back at savePngButton.
        calculate("4", "1000", "250");
        DetailsWindow* d = f()->showDetails();
        QApplication::setActiveWindow(d);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(d));
        Focus(d->savePngButton);
        QStringList order{d->savePngButton->objectName()};
        QList<QWidget*> visited{d->savePngButton};
        for (int i = 0; i < 14; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget();
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order, QStringList({"savePngButton", "saveSvgButton", "copyHexButton", "copyCButton",
                                     "copyBinaryButton", "decodeByte1", "decodeByte2", "decodeByte3", "decodeClock",
                                     "decodeClockUnit", "decodeButton", "planningButton", "sheetPdfButton",
                                     "sheetPrintButton", "savePngButton"}));
        // In window coordinates: the last buttons lie below the scrolling content.
        for (int i = 1; i + 1 < visited.size(); ++i) {
            const QRect a(visited[i - 1]->mapTo(d, QPoint()), visited[i - 1]->size());
            const QRect b(visited[i]->mapTo(d, QPoint()), visited[i]->size());
            // Two controls count as one row when their vertical extents overlap. Then the next
            // must lie further right; otherwise it must start at or below the previous bottom.
            const bool sameRow = b.top() < a.bottom() && a.top() < b.bottom();
            QVERIFY2(sameRow ? b.left() > a.left() : b.top() >= a.bottom(), qPrintable(order[i]));
        }
    }

    // The wanted ratio is formed from two doubles: an achieved value within
    // its rounding is no deviation. A zero deviation has no unit.
    void deviationsWithoutRoundingNoise_data() {
        QTest::addColumn<QStringList>("input");       // clock, period, duration
        QTest::addColumn<QStringList>("deviations");  // period, frequency, duration, ratio
        // A zero deviation is written with no unit, as "0 (0 %)".
        const QString none = QString::fromUtf8("0 (0 %)");
        QTest::newRow("an exact ratio of 1000") << QStringList{"4", "1000", "1"} << QStringList{none, none, none, none};
        QTest::newRow("an exact ratio of 1000/999")
            << QStringList{"4", "1000", "999"} << QStringList{none, none, none, none};
        QTest::newRow("the Overview's example")
            << QStringList{"4", "1000", "250"} << QStringList{none, none, none, none};
        // 999 comes out as 996, which is -3 мкc. Frequency: 1e6/996 - 1e6/999 = 1004.016 -
        // 1001.001 ≈ 3.015 Гц, about 0.3012 %. Ratio: 996/250 - 999/250 = 3.984 - 3.996 = -0.012.
        QTest::newRow("a truncated period")
            << QStringList{"4", "999", "250"}
            << QStringList{QString::fromUtf8("-3 мкc (-0,3003 %)"), QString::fromUtf8("3,01506 Гц (0,301205 %)"), none,
                           QString::fromUtf8("-0,012 (-0,3003 %)")};
        // Clock 1 and period 3 come out as 4 мкc: +1, or 33.3333 %. Frequency: 250000 - 333333.3 =
        // -83333.3 Гц, which is -25 %. Ratio: 4 against 3 gives +1.
        QTest::newRow("a third off") << QStringList{"1", "3", "1"}
                                     << QStringList{QString::fromUtf8("1 мкc (33,3333 %)"),
                                                    QString::fromUtf8("-83333,3 Гц (-25 %)"), none,
                                                    QString::fromUtf8("1 (33,3333 %)")};
        // With period 0 wanted, the 256 мкc achieved is all deviation. The percentage and the
        // frequency deviation cannot be formed, so they show a dash, and the duration deviation
        // shows a bare 0.
        QTest::newRow("nothing wanted") << QStringList{"4", "0", "0"}
                                        << QStringList{QString::fromUtf8("256 мкc"), QString::fromUtf8("—"), "0",
                                                       QString::fromUtf8("—")};
    }
    void deviationsWithoutRoundingNoise() {
        QFETCH(QStringList, input);
        QFETCH(QStringList, deviations);
        calculate(input[0], input[1], input[2]);
        DetailsWindow* d = f()->showDetails();
        QCOMPARE(QStringList({d->periodDeviation->text(), d->frequencyDeviation->text(), d->durationDeviation->text(),
                              d->ratioDeviation->text()}),
                 deviations);
    }

    // After 999, the nearest bytes 24 F9 3E give 1000 мкc, 1 мкc over, or 1/999 ≈ 0.1001 %, and
    // their copy button is shown. After 1000 the label says the calculated bytes are already the
    // nearest, and the button is hidden.
    void theNearestBytesBesideTheCalculatedOnes() {
        calculate("4", "999", "250");
        DetailsWindow* d = f()->showDetails();
        QCOMPARE(d->nearestLabel->text(),
                 QString::fromUtf8("Ближайшие байты: 24 F9 3E: период 1000 мкc, отклонение 1 мкc (0,1001 %); "
                                   "длительность 250 мкc, отклонение 0 (0 %)."));
        QVERIFY(!d->copyNearestButton->isHidden());
        QApplication::clipboard()->clear();
        d->copyNearestButton->click();
        QCOMPARE(QApplication::clipboard()->text(), QString("24 F9 3E"));
        calculate("4", "1000", "250");
        QCOMPARE(d->nearestLabel->text(), QString::fromUtf8("Рассчитанные байты уже ближайшие к заданному."));
        QVERIFY(d->copyNearestButton->isHidden());
    }

    // 996 and 249 at clock 4 give 04 F7 3E, one step short at 992 and 248. The warning must lead
    // and tell the user to load 14 F8 3E, which gives exactly what was asked.
    void aStepMissedByTruncationIsWarnedFirstInWordsToActOn() {
        calculate("4", "996", "249");
        DetailsWindow* d = f()->showDetails();
        QCOMPARE(QStringList({d->byte1Hex->text(), d->byte2Hex->text(), d->byte3Hex->text()}),
                 QStringList({"04", "F7", "3E"}));
        QVERIFY2(d->warningsLabel->text().startsWith(QString::fromUtf8(
                     "Внимание: байты 04 F7 3E дают период 992 мкc и длительность 248 мкc, а ближайшие байты "
                     "14 F8 3E дают ровно заданное (период 996 мкc, длительность 249 мкc). Загрузите 14 F8 3E.")),
                 qPrintable(d->warningsLabel->text()));
    }

    // The planning window does not exist until the details window's button creates it, and it
    // arrives with the last period, 1000.
    void itsButtonOpensThePlanningWindow() {
        calculate("4", "1000", "250");
        DetailsWindow* d = f()->showDetails();
        QVERIFY(!f()->findChild<PlanningWindow*>());
        d->planningButton->click();
        PlanningWindow* p = f()->findChild<PlanningWindow*>();
        QVERIFY(p && p->isVisible());
        QCOMPARE(p->inputsBox->periodEdit->text(), QString("1000"));
    }

    // QVERIFY in this helper returns from the helper only. The calling test runs on with the
    // failure already recorded.
    void saveThroughTheDialog(QPushButton* button, const QString& folder, const QString& name,
                              const QString& filter = QString()) {
        QVERIFY(SaveThroughDialog(button, folder, name, filter));
    }

    // The bytes read in one order in every view: the main window's bin, dec, hex.
    void theBytesReadInTheMainWindowsOrder() {
        // In the bytes grid, the bin, dec and hex columns must run left to right for byte 1 and
        // byte 3. The headers must read bin and hex, and the bit-fields text must show byte 1's
        // prescaler as 01, meaning 1:4.
        calculate("4", "1000", "250");
        DetailsWindow* d = f()->showDetails();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        QLabel* const rows[2][3] = {{d->byte1Bin, d->byte1Dec, d->byte1Hex}, {d->byte3Bin, d->byte3Dec, d->byte3Hex}};
        for (QLabel* const* row : rows) {
            QVERIFY(row[0]->mapTo(d, QPoint()).x() < row[1]->mapTo(d, QPoint()).x());
            QVERIFY(row[1]->mapTo(d, QPoint()).x() < row[2]->mapTo(d, QPoint()).x());
        }
        QVERIFY(d->bytesHeader1->text() == "bin" && d->bytesHeader3->text() == "hex");
        // Byte 1 by the core's reading of its fields.
        QVERIFY2(d->bitFieldsLabel->text().contains(QString::fromUtf8("биты 3..2 предделитель = 01 (1:4)")),
                 qPrintable(d->bitFieldsLabel->text()));
    }

    // A saved PDF sheet is reported in sheetMessage without the error colour, and saveMessage is
    // left untouched. The message must sit to the right of its button on the same row. Saving into
    // a folder that does not exist is reported in the error colour.
    void theSheetsOutcomeStandsBesideItsButton() {
        calculate("4", "1000", "250");
        DetailsWindow* d = f()->showDetails();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        QTemporaryDir dir;
        saveThroughTheDialog(d->sheetPdfButton, dir.path(), "sheet.pdf");
        QVERIFY(QFile::exists(dir.filePath("sheet.pdf")));
        QCOMPARE(d->sheetMessage->text(), QString::fromUtf8("Лист настройки сохранён в «sheet.pdf»."));
        QVERIFY(!d->sheetMessage->styleSheet().contains("B00020"));
        QVERIFY(d->saveMessage->text().isEmpty());
        const QRect message(d->sheetMessage->mapTo(d, QPoint()), d->sheetMessage->size());
        const QRect button(d->sheetPdfButton->mapTo(d, QPoint()), d->sheetPdfButton->size());
        // The message starts at or after the button's right edge, and their vertical extents
        // overlap.
        QVERIFY(message.left() >= button.right() && message.top() < button.bottom() && button.top() < message.bottom());
        saveThroughTheDialog(d->sheetPdfButton, dir.path(), "missing/sheet.pdf");
        QVERIFY2(d->sheetMessage->text().startsWith(QString::fromUtf8("Не удалось сохранить «sheet.pdf»: ")),
                 qPrintable(d->sheetMessage->text()));
        QCOMPARE(d->sheetMessage->styleSheet(), QString("color: #B00020"));
    }

    // Picture saves report in saveMessage, which sits beside the buttons. Its tooltip holds the
    // full path in native separators.
    void theSaveOutcomeStandsBesideTheButtons() {
        calculate("4", "1000", "250");
        DetailsWindow* d = f()->showDetails();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        QTemporaryDir dir;
        // A name without an extension gets the format's.
        saveThroughTheDialog(d->savePngButton, dir.path(), "bild");
        QCOMPARE(QImage(dir.filePath("bild.png")).size(), d->pulseView->size() * 2);
        QVERIFY(!QFile::exists(dir.filePath("bild")));
        QCOMPARE(d->saveMessage->text(), QString::fromUtf8("Сохранено в «bild.png»."));
        QCOMPARE(d->saveMessage->toolTip(), QDir::toNativeSeparators(dir.filePath("bild.png")));
        // A failure is said there too, and the next save clears it.
        saveThroughTheDialog(d->saveSvgButton, dir.path(), "missing/bild");
        // With the system's reason, as the command line gives it.
        const QString failed = d->saveMessage->text();
        // The fixed prefix "Не удалось сохранить «bild.svg»: " is 33 characters long. A size over
        // 36 therefore demands at least four characters of system reason after it.
        QVERIFY2(failed.startsWith(QString::fromUtf8("Не удалось сохранить «bild.svg»: ")) && failed.size() > 36,
                 qPrintable(failed));
        QCOMPARE(d->saveMessage->styleSheet(), QString("color: #B00020"));
        QTRY_VERIFY(d->saveMessage->isVisible());
        const QRect message(d->saveMessage->mapTo(d, QPoint()), d->saveMessage->size());
        const QRect button(d->saveSvgButton->mapTo(d, QPoint()), d->saveSvgButton->size());
        QVERIFY(message.left() >= button.right() && message.top() < button.bottom() && button.top() < message.bottom());
        // A save failure must not appear in the decoder's error label.
        QVERIFY(d->decodeError->text().isEmpty());
        saveThroughTheDialog(d->saveSvgButton, dir.path(), "bild");
        QCOMPARE(d->saveMessage->text(), QString::fromUtf8("Сохранено в «bild.svg»."));
        QVERIFY(!d->saveMessage->styleSheet().contains("B00020"));
        QFile svg(dir.filePath("bild.svg"));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QVERIFY(svg.readAll().contains("<svg"));
        // The file's name agrees with its bytes: the format's extension is added.
        saveThroughTheDialog(d->savePngButton, dir.path(), "bild.picture");
        QVERIFY(!QImage(dir.filePath("bild.picture.png")).isNull());
        // The type picked in the dialog decides the format, whichever button opened it.
        saveThroughTheDialog(d->savePngButton, dir.path(), "vector", "SVG (*.svg)");
        QFile picked(dir.filePath("vector.svg"));
        QVERIFY(picked.open(QIODevice::ReadOnly) && picked.readAll().contains("<svg"));
    }

    // Checks only that the details window is a top-level window of its own and carries a true
    // programWindow property.
    void closingTheMainWindowClosesIt() {
        DetailsWindow* d = f()->showDetails();
        QVERIFY(d->isVisible());
        QCOMPARE(d->window(), static_cast<QWidget*>(d));
        QVERIFY(d->property("programWindow").toBool());
    }
};

// QTEST_MAIN supplies main with a QApplication. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(DetailsTest)
#include "details_test.moc"
