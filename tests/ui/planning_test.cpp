// The planning window: reached without a control of its own, starting from
// the main window's last calculation, checking what is typed into it.
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "byte_texts.h"
#include "calibration.h"
#include "clock_list.h"
#include "crystal_search.h"
#include "form_fixture.h"
#include "plan_writers.h"
#include "planning/planning_window.h"
#include "planning/row_texts.h"
#include "planning/settings_sheet.h"
#include "planning/sweep_csv.h"
#include "planning/sweep_model.h"
#include "save_dialog.h"
#include "sweep.h"
#include "tolerance.h"
#include "units.h"

using namespace tirvalo;

namespace {

// The sweep of the window's example, made by the core directly from the
// texts as the command line gives them (4 МГц, a duration of 250 мкс).
Sweep CoreSweep(const char* from, const char* to, const char* step, const char* unit = "мкс") {
    // The unit is appended after a space, as the command line writes a value: "200" and "мкс"
    // become "200 мкс".
    SweepTexts texts;
    texts.Clock = "4 МГц";
    texts.Start = std::string(from) + " " + unit;
    texts.Stop = std::string(to) + " " + unit;
    texts.Step = std::string(step) + " " + unit;
    texts.Duration = "250 мкс";
    // std::get throws if the core refuses, so callers pass only ranges it accepts.
    auto made = Sweep::FromTexts(texts);
    return std::get<Sweep>(made);
}

// A row's value as the table shows it under its unit: "0.25 мс" -> "0,25".
QString ShownValue(const SweepRow& row) {
    const QString text = QString::fromStdString(row.WantedText);
    // The text before the last space is the number; dots become commas to match the table. Without
    // a space, lastIndexOf returns -1 and left(-1) keeps the whole text.
    return text.left(text.lastIndexOf(' ')).replace('.', ',');
}

// Replaces a field's text from the keyboard: select all, type.
void Retype(QLineEdit* field, const QString& text) {
    // Everything goes through key events, so the window reacts exactly as to a person's typing:
    // Ctrl+A selects all, Backspace removes the selection, then the new text is typed.
    Focus(field);
    TypeKey(field, Qt::Key_A, QString(), Qt::ControlModifier);
    Backspace(field);
    TypeText(field, text);
}

// Picks a selector's item from the keyboard.
void Pick(QComboBox* box, int index) {
    // Down and Up each move the index by one, so the loops stop at the wanted index, and each step
    // is a key a person could press.
    Focus(box);
    while (box->currentIndex() < index) TypeKey(box, Qt::Key_Down, QString());
    while (box->currentIndex() > index) TypeKey(box, Qt::Key_Up, QString());
}

// The command line's JSON lines for the same inputs.
QList<QJsonObject> CliJson(const QStringList& arguments) {
    QProcess cli;
    // TIRVALO_CLI names the command-line program; it gets up to 20 seconds, and if it has not
    // finished the list is empty, so callers' later checks fail.
    cli.start(TIRVALO_CLI, arguments);
    if (!cli.waitForFinished(20000)) return {};
    QList<QJsonObject> lines;
    for (const QByteArray& line : cli.readAllStandardOutput().split('\n'))
        if (!line.isEmpty()) lines << QJsonDocument::fromJson(line).object();
    return lines;
}

// "24 F9 3E" from a JSON "bytes".
QString HexOf(const QJsonValue& bytes) {
    QStringList parts;
    for (const QJsonValue& b : bytes.toArray())
        parts << QStringLiteral("%1").arg(b.toInt(), 2, 16, QChar('0')).toUpper();
    return parts.join(' ');
}

// The command line's text marks of a JSON "warnings".
QString MarksOf(const QJsonValue& warnings) {
    QStringList marks;
    // Each warning's "kind" is compared with the names of six warning kinds, and a match adds that
    // kind's text mark; a kind outside the six adds nothing.
    for (const QJsonValue& w : warnings.toArray())
        for (Warning k : {Warning::NoPulse, Warning::DurationNotShorter, Warning::PeriodWraps,
                          Warning::PeriodBeyondAStep, Warning::DurationBeyondAStep, Warning::NearestIsExact})
            if (w.toObject()["kind"].toString() == QString::fromUtf8(WarningKind(k)))
                marks << QString::fromUtf8(output::WarningMark(k));
    return marks.join(", ");
}

// Shows a tab as a person does: a click on its title.
void ShowTab(PlanningWindow* p, int tab) {
    // Clicks the centre of the tab's rectangle on the tab bar, then checks that the tab really
    // became current.
    QTest::mouseClick(p->tabs->tabBar(), Qt::LeftButton, {}, p->tabs->tabBar()->tabRect(tab).center());
    QCOMPARE(p->tabs->currentIndex(), tab);
}

QString Cell(const PlanningWindow* p, int row, int column) {
    // The display text of the sweep model's cell, as the table shows it.
    return p->sweepTab->sweepModel()->index(row, column).data().toString();
}

}  // namespace

// A fresh main window for each test function, built in init and destroyed in cleanup; the planning
// window is its child and goes with it.
class PlanningTest : public QObject {
    Q_OBJECT
    std::unique_ptr<FormFixture> fx;
    TForm1* f() { return fx->form; }

    // An open planning window can hold activation, so the main window is made active and polled
    // until it is, before keys are aimed at it.
    void activateMain() {
        QApplication::setActiveWindow(f());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(f()));
    }
    void calculate(const QString& clock, const QString& period, const QString& duration) {
        activateMain();
        // The three inputs are cleared first, then each is typed with the caret at its end; units
        // and check boxes keep what they were.
        for (QLineEdit* e : {f()->Edit10, f()->Edit11, f()->Edit12}) e->clear();
        TypeInto(f()->Edit10, clock);
        TypeInto(f()->Edit11, period);
        TypeInto(f()->Edit12, duration);
        Click(f()->Button1);
    }
    // The planning window is looked up as the main window's child; nullptr until one has been
    // made.
    PlanningWindow* planning() { return f()->findChild<PlanningWindow*>(); }
    PlanningWindow* openWithCtrlR(QWidget* from) {
        activateMain();
        Focus(from);
        // Ctrl+R with the control character a keyboard delivers with it.
        TypeKey(from, Qt::Key_R, QString(QChar(0x12)), Qt::ControlModifier);
        PlanningWindow* p = planning();
        // nullptr if no window was made or it never got exposed.
        if (p && !QTest::qWaitForWindowExposed(p)) return nullptr;
        return p;
    }
    PlanningWindow* openedAfter(const QString& clock, const QString& period, const QString& duration) {
        calculate(clock, period, duration);
        // showPlanning after a calculation opens the window; making it active sends the keys of
        // Retype and Pick to it.
        PlanningWindow* p = f()->showPlanning();
        QApplication::setActiveWindow(p);
        return p;
    }

private slots:
    void init() { fx = std::make_unique<FormFixture>(); }
    void cleanup() { fx.reset(); }

    void madeOnlyOnRequestAndOpenedByCtrlRFromAnyControl() {
        calculate("4", "1000", "250");
        // A calculation alone makes no planning window.
        QVERIFY(!planning());
        for (QWidget* from : std::initializer_list<QWidget*>{f()->Edit10, f()->ComboBox3, f()->Edit8, f()->Button1}) {
            // The results and two inputs before the key, to show afterwards that Ctrl+R typed no
            // letter and ran no handler.
            const QStringList before = ResultTexts(f()) << f()->Edit10->text() << f()->Edit13->text();
            PlanningWindow* p = openWithCtrlR(from);
            QVERIFY2(p && p->isVisible(), qPrintable(from->objectName()));
            // The key typed nothing and ran no handler.
            QCOMPARE(ResultTexts(f()) << f()->Edit10->text() << f()->Edit13->text(), before);
            // Hidden, not deleted, so the next Ctrl+R must show the same window again.
            p->hide();
        }
        // Four Ctrl+R presses leave a single planning window.
        QCOMPARE(f()->findChildren<PlanningWindow*>().size(), 1);
        QVERIFY(fx->reports.isEmpty());
    }

    void theMenusOpenIt() {
        calculate("4", "1000", "250");
        // A context menu request at (5, 5) inside Edit5, with the matching global position.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), f()->Edit5->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(f()->Edit5, &event);
        QMenu* menu = nullptr;
        // The menu is a popup; polling until one is active gives it time to open.
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        QAction* entry = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == QString::fromUtf8("Подбор параметров…")) entry = a;
        QVERIFY(entry);
        // The entry shows Ctrl+R, the same key that opens the window from any control.
        QCOMPARE(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
        entry->trigger();
        // The popup is closed after triggering so it cannot hold the input that follows.
        menu->close();
        QVERIFY(planning() && planning()->isVisible());
        QVERIFY(f()->Edit5->toolTip().contains("Ctrl+R"));
        // The window's own menu has it too.
        bool inWindowMenu = false;
        // The very same QAction object is among the main window's actions, so its shortcut works
        // wherever focus is in that window.
        for (QAction* a : f()->actions()) inWindowMenu = inWindowMenu || a == entry;
        QVERIFY(inWindowMenu);
    }

    void startsFromTheLastCalculationAndLeavesTheMainWindowAlone() {
        activateMain();
        Click(f()->CheckBox2);
        // The check box and the period's unit are changed before opening, to show the planning
        // window copies them too.
        Pick(f()->ComboBox2, 1);  // мс
        PlanningWindow* p = openedAfter("4", "1,5", "250");
        QCOMPARE(p->inputsBox->clockEdit->text(), QString("4"));
        QCOMPARE(p->inputsBox->periodEdit->text(), QString("1,5"));
        // Index 1 of the period unit is мс, as picked above.
        QCOMPARE(p->inputsBox->periodUnit->currentIndex(), 1);
        QCOMPARE(p->inputsBox->durationEdit->text(), QString("250"));
        QCOMPARE(p->inputsBox->durationUnit->currentIndex(), 0);
        QVERIFY(!p->inputsBox->eraseCheck->isChecked());
        QVERIFY(p->inputsBox->writeCheck->isChecked());
        const auto in = p->inputsBox->readInputs();
        QVERIFY(in);
        // readInputs converts to hertz and seconds: 4 МГц is 4e6, and "1,5" мс is 1.5e-3.
        QCOMPARE(in->F, 4e6);
        QCOMPARE(in->T, 1.5e-3);
        QCOMPARE(in->D, 250e-6);
        QVERIFY(in->write && !in->erase);

        // Typing in the planning window's fields must not change the main window's results or its
        // period text.
        const QStringList before = ResultTexts(f()) << f()->Edit11->text();
        Retype(p->inputsBox->periodEdit, "2");
        Retype(p->inputsBox->clockEdit, "8");
        QCOMPARE(ResultTexts(f()) << f()->Edit11->text(), before);
        // The next calculation replaces what was typed here.
        calculate("8", "1", "0,5");
        QCOMPARE(p->inputsBox->clockEdit->text(), QString("8"));
        QCOMPARE(p->inputsBox->periodEdit->text(), QString("1"));
        QVERIFY(fx->reports.isEmpty());
    }

    // field is the edit's object name; message is what its message label must show. The "full
    // stop" row is refused because the fixture's decimal separator is ",".
    void badInputsGetTheirMessagesBesideTheField_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a number") << "clockEdit"
                                      << "4,,"
                                      << "«4,,» — не число.";
        QTest::newRow("empty") << "periodEdit"
                               << ""
                               << "Введите число.";
        QTest::newRow("zero clock") << "clockEdit"
                                    << "0"
                                    << "Нужно число больше нуля.";
        QTest::newRow("negative duration") << "durationEdit"
                                           << "-1"
                                           << "Нужно число не меньше нуля.";
        QTest::newRow("beyond the range") << "periodEdit"
                                          << "1E400"
                                          << "«1E400» — слишком большое число.";
        QTest::newRow("full stop") << "durationEdit"
                                   << "2.5"
                                   << "«2.5» — не число.";
    }
    void badInputsGetTheirMessagesBesideTheField() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        PlanningWindow* p = openedAfter("4", "1000", "250");
        auto* edit = p->findChild<QLineEdit*>(field);
        // Each edit's message label is named by replacing "Edit" with "Message": clockEdit has
        // clockMessage.
        auto* label = p->findChild<QLabel*>(QString(field).replace("Edit", "Message"));
        QVERIFY(edit && label);
        Retype(edit, text);
        QCOMPARE(label->text(), message);
        // The same message is the edit's accessible description, so a screen reader hears it with
        // the field.
        QCOMPARE(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Description), message);
        // readInputs gives nothing while any field is refused, and a value again once "5" is
        // typed.
        QVERIFY(!p->inputsBox->readInputs());
        Retype(edit, "5");
        QCOMPARE(label->text(), QString());
        QVERIFY(p->inputsBox->readInputs());
        QVERIFY(fx->reports.isEmpty());
    }

    // Each fault a person met in the sweep's choices, one row each.
    void theSweepsTwoChoicesAreTwoQuestions() {
        // Opened before any calculation, to check the two radio pairs from the start.
        PlanningWindow* fresh = f()->showPlanning();
        QVERIFY(QTest::qWaitForWindowExposed(fresh));
        // In each group exactly one of the two is checked: what is swept, and what is held.
        QVERIFY(fresh->sweepTab->sweepPeriodRadio->isChecked() != fresh->sweepTab->sweepFrequencyRadio->isChecked());
        QVERIFY(fresh->sweepTab->fixedDurationRadio->isChecked() != fresh->sweepTab->fixedDutyRadio->isChecked());
        delete fresh;
        PlanningWindow* p = openedAfter("4", "1000", "250");
        Retype(p->sweepTab->fromEdit, "200");
        Retype(p->sweepTab->toEdit, "5000");
        Retype(p->sweepTab->stepEdit, "100");
        // Choosing the fixed duty ratio must leave the period sweep chosen: the two groups answer
        // separate questions.
        Click(p->sweepTab->fixedDutyRadio);
        QVERIFY(p->sweepTab->fixedDutyRadio->isChecked());
        QVERIFY(p->sweepTab->sweepPeriodRadio->isChecked());
        QVERIFY(p->sweepTab->sweepModel()->sweep());
        QCOMPARE(int(p->sweepTab->sweepModel()->sweep()->Settings().Of), int(SweepOf::Period));
        QCOMPARE(int(p->sweepTab->sweepModel()->sweep()->Settings().Holds), int(SweepHolds::DutyRatio));
        // "200" typed in мкс reaches the sweep as 200e-6 seconds.
        QCOMPARE(p->sweepTab->sweepModel()->sweep()->Settings().Start, 200e-6);
        // Clicking the period radio again changes nothing in the other group.
        Click(p->sweepTab->sweepPeriodRadio);
        QVERIFY(p->sweepTab->fixedDutyRadio->isChecked());
        QCOMPARE(int(p->sweepTab->sweepModel()->sweep()->Settings().Holds), int(SweepHolds::DutyRatio));
        QVERIFY(fx->reports.isEmpty());
    }

    void switchingWhatIsSweptConvertsTheRange_data() {
        // Each row types a period range in the unit at position typed[3] (0 мкс, 1 мс), then
        // switches to frequency. Row one: 0,2..5 мс are 5000 and 200 Гц, shown smallest first as
        // 200..5000 Гц. Row two: 1..2 мкс are 1000 and 500 кГц.
        QTest::addColumn<QStringList>("typed");  // from, to, step, unit position
        QTest::addColumn<QStringList>("shown");  // from, to, unit text
        QTest::addColumn<double>("start");       // the sweep's, once a step is typed
        QTest::addColumn<double>("stop");
        QTest::newRow("0,2..5 мс") << QStringList{"0,2", "5", "0,01", "1"} << QStringList{"200", "5000", "Гц"} << 200.0
                                   << 5000.0;
        QTest::newRow("1..2 мкс") << QStringList{"1", "2", "0,1", "0"} << QStringList{"500", "1000", "кГц"} << 500e3
                                  << 1e6;
        // An unreadable From leaves both range fields empty and the unit at МГц, and no sweep is
        // made.
        QTest::newRow("not a number") << QStringList{"x", "2", "0,1", "0"} << QStringList{"", "", "МГц"} << 0.0 << 0.0;
    }
    void switchingWhatIsSweptConvertsTheRange() {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);
        QFETCH(double, start);
        QFETCH(double, stop);
        PlanningWindow* p = openedAfter("4", "1000", "250");
        Retype(p->sweepTab->fromEdit, typed[0]);
        Retype(p->sweepTab->toEdit, typed[1]);
        Retype(p->sweepTab->stepEdit, typed[2]);
        Pick(p->sweepTab->sweepUnit, typed[3].toInt());
        Click(p->sweepTab->sweepFrequencyRadio);
        QCOMPARE(p->sweepTab->fromEdit->text(), shown[0]);
        QCOMPARE(p->sweepTab->toEdit->text(), shown[1]);
        QCOMPARE(p->sweepTab->sweepUnit->currentText(), shown[2]);
        // A period step means nothing in hertz: cleared, and the caret there.
        QCOMPARE(p->sweepTab->stepEdit->text(), QString());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(p->sweepTab->stepEdit));
        QCOMPARE(p->sweepTab->sweepModel()->rowCount(), 0);
        // Nothing more to check when the conversion left no range.
        if (start == 0) return;
        // The step is empty and has focus, so the new step is simply typed there.
        TypeText(p->sweepTab->stepEdit, "100");
        QVERIFY(p->sweepTab->sweepModel()->sweep());
        // With a step typed, the sweep is one of frequency, with start and stop in hertz.
        QCOMPARE(int(p->sweepTab->sweepModel()->sweep()->Settings().Of), int(SweepOf::Frequency));
        QCOMPARE(p->sweepTab->sweepModel()->sweep()->Settings().Start, start);
        QCOMPARE(p->sweepTab->sweepModel()->sweep()->Settings().Stop, stop);
        // And back: the reciprocals again.
        Click(p->sweepTab->sweepPeriodRadio);
        // Switching back gives the reciprocal of stop as the From value. Row one: stop 5000 Гц is
        // 200 мкс; with the unit at мс, 1e6 / 5000 × 1e3 = 200000, and "0,2" × 1e6 is also 200000.
        // Both sides are rounded to whole numbers first.
        QCOMPARE(int(QString(p->sweepTab->fromEdit->text()).replace(',', '.').toDouble() * 1e6 + 0.5),
                 int(1e6 / stop * (p->sweepTab->sweepUnit->currentIndex() == 0 ? 1e6 : 1e3) + 0.5));
    }

    void aSweepBelowZeroIsRefusedAtItsField_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("message");
        QTest::newRow("from") << "fromEdit" << QString::fromUtf8("От: Нужно число больше нуля.");
        QTest::newRow("to") << "toEdit" << QString::fromUtf8("До: Нужно число больше нуля.");
    }
    void aSweepBelowZeroIsRefusedAtItsField() {
        QFETCH(QString, field);
        QFETCH(QString, message);
        PlanningWindow* p = openedAfter("4", "1000", "250");
        auto* edit = p->findChild<QLineEdit*>(field);
        Retype(edit, "-9");
        // The sweep's message names the field; the accessible description below carries the same
        // message without that prefix.
        QCOMPARE(p->sweepTab->sweepMessage->text(), message);
        QCOMPARE(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Description),
                 QString::fromUtf8("Нужно число больше нуля."));
        // A refused range leaves no rows and no CSV to save.
        QCOMPARE(p->sweepTab->sweepModel()->rowCount(), 0);
        QVERIFY(!p->sweepTab->saveCsvButton->isEnabled());
    }

    // svgButton chooses which save button opens the dialog, name is what is typed in it, and
    // written is the single file expected. The name's extension is kept only if it matches the
    // format chosen, and a filter picked in the dialog outranks the button.
    void thePlotsFileIsTheFormatChosen_data() {
        QTest::addColumn<bool>("svgButton");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("filter");  // empty: as the dialog opens
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("svg");
        QTest::newRow("png named .svg") << false << "plot.svg" << QString() << "plot.svg.png" << false;
        QTest::newRow("png, no extension") << false << "plot" << QString() << "plot.png" << false;
        QTest::newRow("svg picked from the png button") << false << "plot"
                                                        << "SVG (*.svg)"
                                                        << "plot.svg" << true;
        QTest::newRow("svg named .png") << true << "plot.png" << QString() << "plot.png.svg" << true;
    }
    void thePlotsFileIsTheFormatChosen() {
        QFETCH(bool, svgButton);
        QFETCH(QString, name);
        QFETCH(QString, filter);
        QFETCH(QString, written);
        QFETCH(bool, svg);
        PlanningWindow* p = openedAfter("4", "1000", "250");
        QVERIFY(QTest::qWaitForWindowExposed(p));
        // The plot is gathered in the background; the wait allows up to 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(p->sweepTab->sweepPlot->hasSweep(), 20000);
        QTemporaryDir dir;
        QVERIFY(SaveThroughDialog(svgButton ? p->sweepTab->savePlotSvgButton : p->sweepTab->savePlotPngButton,
                                  dir.path(), name, filter));
        // Exactly one file: the extension is added instead of replacing the typed name.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
        QFile file(dir.filePath(written));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        // The content is checked, not only the name: SVG text contains "<svg", and a PNG file
        // starts with the bytes \x89 then "PNG".
        QCOMPARE(data.contains("<svg"), svg);
        QCOMPARE(data.startsWith("\x89PNG"), !svg);
        // Said beside the buttons, not in the colour of a fault.
        QCOMPARE(p->sweepTab->sweepStatus->text(), QString::fromUtf8("График сохранён в «%1».").arg(written));
        // The success text must not use the colour that the failure case below is shown in.
        QVERIFY(!p->sweepTab->sweepStatus->styleSheet().contains("B00020"));
        QVERIFY(p->sweepTab->sweepMessage->text().isEmpty());
        // A folder that is not there: the system's reason, in red.
        QVERIFY(SaveThroughDialog(p->sweepTab->savePlotPngButton, dir.path(), "missing/plot"));
        QVERIFY2(p->sweepTab->sweepStatus->text().startsWith(QString::fromUtf8("Не удалось сохранить «plot.png»: ")),
                 qPrintable(p->sweepTab->sweepStatus->text()));
        QCOMPARE(p->sweepTab->sweepStatus->styleSheet(), QString("color: #B00020"));
    }

    // By keyboard alone: past the tables, every button by its letter, Escape.
    void theKeyboardReachesEveryControl_data() {
        // from is the widget focused first, tab the page it is on, and next the widget that Tab
        // must reach from it.
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("tab");  // 0: sweep, 1: crystals
        QTest::addColumn<QString>("next");
        QTest::newRow("sweep table") << "sweepTable" << 0 << "saveCsvButton";
        QTest::newRow("crystal table") << "crystalsTable" << 1 << "clockList";
        QTest::newRow("clock list") << "clockList" << 1 << "newClockEdit";
    }
    void theKeyboardReachesEveryControl() {
        QFETCH(QString, from);
        QFETCH(int, tab);
        QFETCH(QString, next);
        PlanningWindow* p = openedAfter("4", "1000", "250");
        QVERIFY(QTest::qWaitForWindowActive(p));
        // The Right key on the tab bar moves to the crystals page.
        if (tab == 1) QTest::keyClick(p->tabs->tabBar(), Qt::Key_Right);
        QCOMPARE(p->tabs->currentIndex(), tab);
        QWidget* start = p->findChild<QWidget*>(from);
        Focus(start);
        // Down moves within the table and keeps focus there.
        TypeKey(start, Qt::Key_Down, QString());  // a key inside the table stays inside
        QCOMPARE(QApplication::focusWidget(), start);
        // Tab leaves the table and must land on the next control rather than stay inside it.
        TypeKey(start, Qt::Key_Tab, QString());
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
        // Every button has its own letter, the ones whose text follows the results too.
        QTest::mouseClick(p->tabs->tabBar(), Qt::LeftButton, {}, p->tabs->tabBar()->tabRect(2).center());
        // A measurement makes the copy button enabled, so it is checked together with all the
        // others.
        Retype(p->toleranceTab->measuredEdit, "1002");
        QVERIFY(p->toleranceTab->copyCorrectedButton->isEnabled());
        QSet<int> letters;
        for (QPushButton* b : p->findChildren<QPushButton*>()) {
            // QKeySequence::mnemonic reads the &-marked letter of the text as an Alt+letter key,
            // or an empty sequence if there is none.
            const QKeySequence key = QKeySequence::mnemonic(b->text());
            QVERIFY2(!key.isEmpty(), qPrintable(b->text()));
            // Every button has a different letter; a repeat fails with that button's text.
            QVERIFY2(!letters.contains(key[0].toCombined()), qPrintable(b->text()));
            letters.insert(key[0].toCombined());
        }
        // Escape closes the window.
        TypeKey(QApplication::focusWidget(), Qt::Key_Escape, QString());
        QVERIFY(!p->isVisible());
    }

    // A person counts rows from 1; the file keeps the command line's k.
    void theRowsAreCountedFromOne() {
        PlanningWindow* p = openedAfter("4", "1000", "250");
        Retype(p->sweepTab->fromEdit, "200");
        Retype(p->sweepTab->toEdit, "5000");
        Retype(p->sweepTab->stepEdit, "1");
        // Row 0 is headed "1" and row 57 "58".
        QCOMPARE(p->sweepTab->sweepModel()->headerData(0, Qt::Vertical, Qt::DisplayRole).toString(), QString("1"));
        QCOMPARE(p->sweepTab->sweepModel()->headerData(57, Qt::Vertical, Qt::DisplayRole).toString(), QString("58"));
        QTRY_VERIFY_WITH_TIMEOUT(p->sweepTab->sweepPlot->hasSweep(), 20000);
        // Row 58 is 200 + 57 × 1 = 257 мкс, where the summary says the prescaler changes.
        QVERIFY2(p->sweepTab->sweepSummary->text().contains(QString::fromUtf8("при 257 мкс (строка 58)")),
                 qPrintable(p->sweepTab->sweepSummary->text()));
    }

    // Long texts never widen the window: fields scroll, results wrap.
    void longTextsLeaveTheWindowsWidth_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("tab");
        // Short texts in the tolerance fields, and 100000 digits typed into the clock, the sweep
        // start, a new clock and the measurement.
        QTest::newRow("the README's tolerance") << "ppmEdit"
                                                << "50" << 2;
        QTest::newRow("the README's measurement") << "measuredEdit"
                                                  << "1002" << 2;
        QTest::newRow("100000 digits as the clock") << "clockEdit" << QString(100000, '7') << 0;
        QTest::newRow("100000 digits as the sweep's start") << "fromEdit" << QString(100000, '7') << 0;
        QTest::newRow("100000 digits as a new clock") << "newClockEdit" << QString(100000, '7') << 1;
        QTest::newRow("100000 digits measured") << "measuredEdit" << QString(100000, '7') << 2;
    }
    void longTextsLeaveTheWindowsWidth() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(int, tab);
        PlanningWindow* p = openedAfter("4", "1000", "250");
        QVERIFY(QTest::qWaitForWindowExposed(p));
        // Width taken once the window is shown; it must fit a screen 1366 pixels wide.
        const int width = p->width();
        QVERIFY2(width <= 1366, qPrintable(QString::number(width)));
        ShowTab(p, 2);
        // Both parts of the tolerance page are filled, so their long result texts exist before the
        // width is compared.
        Retype(p->toleranceTab->ppmEdit, "50");  // the README's example, both parts
        Retype(p->toleranceTab->measuredEdit, "1002");
        ShowTab(p, tab);
        QApplication::processEvents();
        QCOMPARE(p->width(), width);
        auto* edit = p->findChild<QLineEdit*>(field);
        Focus(edit);
        // Select all, then paste the clipboard through Ctrl+V.
        TypeKey(edit, Qt::Key_A, QString(), Qt::ControlModifier);
        QApplication::clipboard()->setText(text);
        TypeKey(edit, Qt::Key_V, QString(), Qt::ControlModifier);  // pasted, as a person would
        // Longer text is cut at the field's maxLength.
        QCOMPARE(edit->text(), text.left(edit->maxLength()));
        // A new clock is also added to the list, so the list item's width is tested too.
        if (field == "newClockEdit") Click(p->crystalsTab->addClockButton);
        QApplication::processEvents();
        QCOMPARE(p->width(), width);
        QVERIFY2(p->minimumSizeHint().width() <= 1366, qPrintable(QString::number(p->minimumSizeHint().width())));
    }

    // At 1366 x 768 with a panel the table shows a dozen rows from the
    // start, more once the plot is made small, and the next window starts
    // from there.
    void theTableGetsTheHeightByARememberedSplitter() {
        // A temporary settings folder, so the remembered splitter starts empty and real settings
        // stay untouched.
        QTemporaryDir settings;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        PlanningWindow* p = openedAfter("4", "1000", "250");
        // 1366 × 706: the screen less a panel and the title bar.
        p->resize(1366, 706);  // the screen less a panel and the title bar
        QVERIFY(QTest::qWaitForWindowExposed(p));
        QApplication::processEvents();
        QVERIFY2(
            p->minimumSizeHint().width() <= 1366 && p->minimumSizeHint().height() <= 706,
            qPrintable(QStringLiteral("%1x%2").arg(p->minimumSizeHint().width()).arg(p->minimumSizeHint().height())));
        // Whole rows that fit: viewport height divided by the first row's height.
        const auto rowsShown = [p] {
            return p->sweepTab->sweepTable->viewport()->height() / p->sweepTab->sweepTable->rowHeight(0);
        };
        // Handle 1 lies between the splitter's first and second widgets.
        QSplitterHandle* handle = p->sweepTab->sweepSplitter->handle(1);
        const int before = rowsShown();
        QVERIFY2(before >= 12, qPrintable(QString::number(before)));
        // Dragging the handle about 400 pixels up makes the upper widget smaller, and the table
        // below must then show more rows.
        QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(handle->width() / 2, 1));
        QTest::mouseMove(handle, QPoint(handle->width() / 2, -400));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(handle->width() / 2, -400));
        QApplication::processEvents();
        const int shown = rowsShown();
        QVERIFY2(shown >= 12 && shown > before, qPrintable(QStringLiteral("%1, before %2").arg(shown).arg(before)));
        // The sizes after the drag must come back in the next window, read from QSettings.
        const QList<int> sizes = p->sweepTab->sweepSplitter->sizes();
        delete p;
        p = f()->showPlanning();
        p->resize(1366, 706);
        QVERIFY(QTest::qWaitForWindowExposed(p));
        QApplication::processEvents();
        QCOMPARE(p->sweepTab->sweepSplitter->sizes(), sizes);
    }

    void theCrystalRankingShowsADozenRows() {
        PlanningWindow* p = openedAfter("4", "1000", "250");
        p->resize(1366, 706);
        QVERIFY(QTest::qWaitForWindowExposed(p));
        ShowTab(p, 1);
        QApplication::processEvents();
        QTableView* table = p->crystalsTab->crystalsTable;
        // At least twelve rows exist, and the 706 pixel high window shows at least twelve.
        QVERIFY(table->model()->rowCount() >= 12);
        const int shown = table->viewport()->height() / table->rowHeight(0);
        QVERIFY2(shown >= 12, qPrintable(QString::number(shown)));
    }

    void theSweepTableHoldsTheCoresRows() {
        PlanningWindow* p = openedAfter("4", "1000", "250");
        Retype(p->sweepTab->fromEdit, "200");
        Retype(p->sweepTab->toEdit, "5000");
        Retype(p->sweepTab->stepEdit, "1");
        QCOMPARE(p->sweepTab->sweepUnit->currentText(), QString::fromUtf8("мкс"));
        const Sweep core = CoreSweep("200", "5000", "1");
        // 200 to 5000 мкс in steps of 1 мкс: 4800 steps plus the start, 4801 rows.
        QCOMPARE(p->sweepTab->sweepModel()->rowCount(), 4801);
        QCOMPARE(std::uint64_t(p->sweepTab->sweepModel()->rowCount()), core.RowCount());
        // Every row where the core marks a change or first refuses, with
        // the rows either side.
        std::vector<std::uint64_t> changes, checked = {0, 4800};
        // Only the first refusing row is checked, with the rows either side of it.
        bool refused = false;
        for (std::uint64_t k = 0; k < core.RowCount(); ++k) {
            const SweepRow r = core.Row(k);
            if (r.PrescalerChange) changes.push_back(k);
            // A change and a first refusal each add themselves and their two neighbours.
            if (r.PrescalerChange || (!r.Case.Result() && !refused)) checked.insert(checked.end(), {k - 1, k, k + 1});
            refused = refused || !r.Case.Result();
        }
        // Two prescaler changes within 200..5000 мкс.
        QCOMPARE(changes.size(), std::size_t(2));
        for (std::uint64_t k : checked) {
            const SweepRow r = core.Row(k);
            const int row = int(k);
            QCOMPARE(Cell(p, row, SweepModel::Wanted), ShownValue(r));
            QCOMPARE(Cell(p, row, SweepModel::Mark), RowTexts::Mark(r));
            const QModelIndex mark = p->sweepTab->sweepModel()->index(row, SweepModel::Mark);
            if (const CaseResult* c = r.Case.Result()) {
                QCOMPARE(Cell(p, row, SweepModel::Byte2), QString::fromStdString(FormatHex(c->Nearest.Bytes[1])));
                QCOMPARE(Cell(p, row, SweepModel::Prescaler), QStringLiteral("1:%1").arg(c->Nearest.Count.Prescaler));
                QCOMPARE(Cell(p, row, SweepModel::Period), RowTexts::Time(c->Nearest.Achieved.Period));
                QCOMPARE(Cell(p, row, SweepModel::PeriodDeviation), RowTexts::Percent(c->Nearest.Shown.Period));
                // A change is told apart by more than colour.
                QCOMPARE(mark.data(Qt::FontRole).value<QFont>().bold(), r.PrescalerChange);
                QCOMPARE(Cell(p, row, SweepModel::Mark).contains("смена предделителя"), r.PrescalerChange);
            } else {
                // A refused row shows the refusal in its first byte column, and its mark starts
                // with the same word.
                QCOMPARE(Cell(p, row, SweepModel::Byte1), QString::fromUtf8("отказ"));
                QVERIFY(Cell(p, row, SweepModel::Mark).startsWith(QString::fromUtf8("отказ: ")));
            }
        }
        // The plot and its description follow once the rows are gathered.
        QTRY_VERIFY_WITH_TIMEOUT(!p->sweepTab->overviewPending(), 20000);
        QTRY_VERIFY(p->sweepTab->sweepPlot->hasSweep());
        const QString description = p->sweepTab->sweepPlot->accessibleDescription();
        QVERIFY2(description.contains(QString::fromUtf8("4801 строка от 200 мкс до 5000 мкс")),
                 qPrintable(description));
        for (std::uint64_t k : changes) {
            const SweepRow r = core.Row(k);
            // For each change: the new prescaler, the wanted value and its row in a person's count
            // (k + 1).
            const QString at = QStringLiteral("на 1:%1 при %2 мкс (строка %3)")
                                   .arg(r.Case.Result()->Nearest.Count.Prescaler)
                                   .arg(ShownValue(r))
                                   .arg(k + 1);  // a person's count
            QVERIFY2(description.contains(at), qPrintable(description + " / " + at));
        }
        // The summary is the description from its row count on.
        QCOMPARE(p->sweepTab->sweepSummary->text(), description.mid(description.indexOf(QString::fromUtf8("4801"))));
        QVERIFY(fx->reports.isEmpty());
    }

    void aMillionRowsOpenWithoutComputingThemAll() {
        PlanningWindow* p = openedAfter("4", "1000", "250");
        p->resize(900, 700);
        Retype(p->sweepTab->fromEdit, "100");
        // (4099,999 − 100) / 0,004 is 999999,75 steps, a range of about a million rows.
        Retype(p->sweepTab->toEdit, "4099,999");
        Retype(p->sweepTab->stepEdit, "0,004");
        const std::uint64_t rows = p->sweepTab->sweepModel()->sweep()->RowCount();
        QVERIFY(rows >= 1000000);
        // A short wait and the event loop let the view ask for the rows it shows.
        QTest::qWait(50);
        QApplication::processEvents();
        const std::uint64_t shown = p->sweepTab->sweepModel()->rowsAsked();
        // rowsAsked counts the rows the model has computed; under 500 means only the visible rows
        // were computed.
        QVERIFY2(shown > 0 && shown < 500, qPrintable(QString::number(shown)));
        // Ctrl+End reaches the sweep's last row, however few rows the view
        // holds at a time, and that row is the one copied.
        QTest::keyClick(p->sweepTab->sweepTable, Qt::Key_Down);
        // Ctrl+End moves to the sweep's last row, and still under 1000 rows computed.
        QTest::keyClick(p->sweepTab->sweepTable, Qt::Key_End, Qt::ControlModifier);
        QApplication::processEvents();
        QTest::qWait(50);
        QVERIFY2(p->sweepTab->sweepModel()->rowsAsked() < 1000,
                 qPrintable(QString::number(p->sweepTab->sweepModel()->rowsAsked())));
        const QModelIndex last = p->sweepTab->sweepTable->currentIndex();
        // The view holds fewer rows than the sweep, so the row's place in the sweep is read from
        // its vertical header, which counts from 1: the last row's header equals the row count.
        QCOMPARE(p->sweepTab->sweepModel()->headerData(last.row(), Qt::Vertical, Qt::DisplayRole).toULongLong(), rows);
        QVERIFY(p->sweepTab->sweepTable->viewport()->rect().intersects(p->sweepTab->sweepTable->visualRect(last)));
        const SweepRow core = p->sweepTab->sweepModel()->sweep()->Row(rows - 1);
        QCOMPARE(Cell(p, last.row(), SweepModel::Mark), RowTexts::Mark(core));
        QTest::mouseClick(p->sweepTab->sweepTable->viewport(), Qt::LeftButton, {},
                          p->sweepTab->sweepTable->visualRect(last).center());
        // Copy gives the header line and the current row, tab separated.
        Click(p->sweepTab->copyRowsButton);
        const QStringList copied = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(copied.size(), 2);
        QCOMPARE(copied[1], QString::fromStdString(SweepCsv::RowLine(core, '\t')));
        // Ctrl+Home returns to the sweep's first row, headed 1.
        QTest::keyClick(p->sweepTab->sweepTable, Qt::Key_Home, Qt::ControlModifier);
        QApplication::processEvents();
        QCOMPARE(p->sweepTab->sweepModel()
                     ->headerData(p->sweepTab->sweepTable->currentIndex().row(), Qt::Vertical, Qt::DisplayRole)
                     .toULongLong(),
                 1ULL);
        // The sweep's own scroll bar, taken to its end and back: the last
        // row at the view's foot, then the first at its top.
        auto* bar = p->findChild<QScrollBar*>("sweepBar");
        QVERIFY(bar && bar->isVisible());
        // The sweep row, in a person's count, shown at height y in the view.
        const auto shownAt = [p](int y) {
            return p->sweepTab->sweepModel()
                ->headerData(p->sweepTab->sweepTable->rowAt(y), Qt::Vertical, Qt::DisplayRole)
                .toULongLong();
        };
        QTest::keyClick(bar, Qt::Key_End);
        QApplication::processEvents();
        // At the bar's end, the bottom pixel of the viewport shows the last row.
        QCOMPARE(shownAt(p->sweepTab->sweepTable->viewport()->height() - 1), rows);
        QTest::keyClick(bar, Qt::Key_PageUp);
        QApplication::processEvents();
        QVERIFY(shownAt(0) < rows - 1);
        QTest::keyClick(bar, Qt::Key_Home);
        QApplication::processEvents();
        QCOMPARE(shownAt(0), 1ULL);
        // A new range while the overview is still being gathered: the old
        // one is dropped, and closing the window does not wait for it long.
        Retype(p->sweepTab->toEdit, "4000");
        QVERIFY(fx->reports.isEmpty());
    }

    void badSweepInputsGetAMessageAndNoTable_data() {
        // message is empty where the core's own refusal text is expected.
        QTest::addColumn<QStringList>("range");  // from, to, step
        QTest::addColumn<QString>("message");    // empty: the core's
        QTest::newRow("not a number") << QStringList{"2x0", "5000", "1"} << QString::fromUtf8("От: «2x0» — не число.");
        QTest::newRow("empty step") << QStringList{"200", "5000", ""} << QString::fromUtf8("Шаг: Введите число.");
        QTest::newRow("zero step") << QStringList{"200", "5000", "0"} << QString();
        QTest::newRow("negative step") << QStringList{"200", "5000", "-1"} << QString();
        QTest::newRow("stop before start") << QStringList{"5000", "200", "1"} << QString();
    }
    void badSweepInputsGetAMessageAndNoTable() {
        QFETCH(QStringList, range);
        QFETCH(QString, message);
        PlanningWindow* p = openedAfter("4", "1000", "250");
        Retype(p->sweepTab->fromEdit, range[0]);
        Retype(p->sweepTab->toEdit, range[1]);
        Retype(p->sweepTab->stepEdit, range[2]);
        if (message.isEmpty()) {
            SweepSettings settings;
            settings.F = 4e6;
            settings.Start = ToSeconds(range[0].toDouble(), TimeUnit::Microsecond);
            settings.Stop = ToSeconds(range[1].toDouble(), TimeUnit::Microsecond);
            settings.Step = ToSeconds(range[2].toDouble(), TimeUnit::Microsecond);
            settings.Fixed = 250e-6;
            // Sweep::Make refuses with the core's tirvalo::ErrorReport, named in full because the
            // window's ErrorReport is visible here too.
            const auto made = Sweep::Make(settings);
            QVERIFY(std::holds_alternative<tirvalo::ErrorReport>(made));
            // The table must show the core's refusal in RowTexts' wording.
            message = RowTexts::Message(std::get<tirvalo::ErrorReport>(made));
        }
        QCOMPARE(p->sweepTab->sweepMessage->text(), message);
        QCOMPARE(p->sweepTab->sweepModel()->rowCount(), 0);
        QVERIFY(!p->sweepTab->saveCsvButton->isEnabled());
        QVERIFY(fx->reports.isEmpty());
    }

    void aFixedDutyRatioAndAFrequencySweep() {
        PlanningWindow* p = openedAfter("4", "1000", "250");
        // The duty ratio starts from the last calculation: 1000 / 250 = 4.
        QCOMPARE(p->sweepTab->dutyEdit->text(), QString("4"));
        Click(p->sweepTab->sweepFrequencyRadio);
        // With frequency swept, the unit list turns to frequency units, item 1 being кГц.
        QCOMPARE(p->sweepTab->sweepUnit->itemText(1), QString::fromUtf8("кГц"));
        Pick(p->sweepTab->sweepUnit, 1);
        Click(p->sweepTab->fixedDutyRadio);
        Retype(p->sweepTab->fromEdit, "1");
        Retype(p->sweepTab->toEdit, "2");
        Retype(p->sweepTab->stepEdit, "0,25");
        SweepTexts texts;
        texts.Clock = "4 МГц";
        // The same sweep written as the core's texts: 1 to 2 кГц in steps of 0,25 кГц, duty ratio
        // 4.
        texts.Start = "1 кГц", texts.Stop = "2 кГц", texts.Step = "0,25 кГц";
        texts.Holds = SweepHolds::DutyRatio;
        texts.DutyRatio = 4;
        const Sweep core = std::get<Sweep>(Sweep::FromTexts(texts));
        QCOMPARE(std::uint64_t(p->sweepTab->sweepModel()->rowCount()), core.RowCount());
        for (int k = 0; k < p->sweepTab->sweepModel()->rowCount(); ++k) {
            const SweepRow r = core.Row(std::uint64_t(k));
            QCOMPARE(Cell(p, k, SweepModel::Wanted), ShownValue(r));
            QCOMPARE(Cell(p, k, SweepModel::Duration), RowTexts::Time(r.Case.Result()->Nearest.Achieved.Duration));
        }
        // A duty ratio of 0 is refused: the rows go and a message appears.
        Retype(p->sweepTab->dutyEdit, "0");
        QCOMPARE(p->sweepTab->sweepModel()->rowCount(), 0);
        QVERIFY(!p->sweepTab->sweepMessage->text().isEmpty());
    }

    // Every field of every row read back against the core's row, across a
    // prescaler change and into the refusals.
    void theCsvReadsBackToTheCoresRowsAndTheCopyToo() {
        PlanningWindow* p = openedAfter("4", "1000", "250");
        Retype(p->sweepTab->fromEdit, "1020");
        Retype(p->sweepTab->toEdit, "4100");
        Retype(p->sweepTab->stepEdit, "1");
        QTemporaryDir dir;
        QString error;
        // saveCsv writes directly, without the dialog.
        QVERIFY(p->sweepTab->saveCsv(dir.filePath("s.csv"), &error));
        QFile file(dir.filePath("s.csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Lines end in \r\n.
        const QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
        const Sweep core = CoreSweep("1020", "4100", "1");
        // The header first, as CSV readers take it; no comment line.
        QCOMPARE(lines.size(), int(core.RowCount()) + 1);
        const QStringList header = lines[0].split(',');
        QCOMPARE(header.mid(0, 8),
                 QStringList({"row", "wanted", "period", "duration", "prescaler", "byte1", "byte2", "byte3"}));
        QCOMPARE(header.mid(16), QStringList({"prescaler_change", "same_bytes", "error_kind", "warnings", "calc_byte1",
                                              "calc_byte2", "calc_byte3", "wanted_text"}));
        // std::strtod reads with '.', which this file uses.
        const auto number = [](const QString& text) { return std::strtod(text.toUtf8().constData(), nullptr); };
        int changes = 0, refused = 0;
        for (std::uint64_t k = 0; k < core.RowCount(); ++k) {
            const QStringList f = lines[int(k) + 1].split(',');
            QCOMPARE(f.size(), header.size());
            const SweepRow r = core.Row(k);
            QCOMPARE(f[0].toULongLong(), k);
            QCOMPARE(number(f[1]), r.Wanted);  // bit for bit: the shortest text reads back
            QCOMPARE(number(f[2]), r.Case.Input.T);
            if (const CaseResult* c = r.Case.Result()) {
                // The bytes to load, the nearest; the calculation's beside them where they differ.
                QCOMPARE(f[4].toInt(), c->Nearest.Count.Prescaler);
                // Bytes to load in columns 5 to 7; the calculation's in 20 to 22, empty when they
                // are the same as the nearest.
                for (int b = 0; b < 3; ++b) QCOMPARE(f[5 + b].toInt(), int(c->Nearest.Bytes[b]));
                for (int b = 0; b < 3; ++b)
                    QCOMPARE(f[20 + b], c->NearestSame ? QString() : QString::number(c->Calculated.Bytes[b]));
                // These columns are found by header name, not by position.
                QCOMPARE(number(f[header.indexOf("achieved_period")]), c->Nearest.Achieved.Period);
                QCOMPARE(number(f[header.indexOf("period_deviation_relative")]), *c->Nearest.Exact.Period.Relative);
                QCOMPARE(f[16], QString(r.PrescalerChange ? "true" : "false"));
                QCOMPARE(f[17], QString(r.SameBytes ? "true" : "false"));
                QCOMPARE(f[18], QString());
                changes += r.PrescalerChange;
            } else {
                QCOMPARE(f[18], QString(ErrorKindName(r.Case.Error()->Kind)));
                // A refused row leaves columns 4 to 17 empty.
                QCOMPARE(f.mid(4, 14).join(""), QString());
                ++refused;
            }
        }
        // One prescaler change within 1020..4100 мкс, and some rows refused.
        QCOMPARE(changes, 1);
        QVERIFY(refused > 0);

        p->sweepTab->sweepTable->selectRow(6);
        p->sweepTab->sweepTable->selectionModel()->select(p->sweepTab->sweepModel()->index(3080, 0),
                                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
        Click(p->sweepTab->copyRowsButton);
        const QStringList copied = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        // The copy is the header and those two lines, with tabs for commas.
        QCOMPARE(copied, QStringList({QString(lines[0]).replace(',', '\t'), QString(lines[7]).replace(',', '\t'),
                                      QString(lines[3081]).replace(',', '\t')}));
    }

    // Each row is the single case of the value as typed: the texts go to the
    // core as typed, never through a double, so no row is lost or moved.
    void sweepRowsAreTheTypedValues_data() {
        // inputs: clock, its unit index, duration, its unit index. sweep: kind, unit index, from,
        // to, step, duty. core: the same as the core's texts. rows: the count. probe: a shown
        // value, with its prescaler and bytes where given.
        QTest::addColumn<QStringList>("inputs");  // clock, its unit, duration, its unit
        QTest::addColumn<QStringList>("sweep");   // kind, unit, from, to, step, duty ("" holds the duration)
        QTest::addColumn<QStringList>("core");    // the same as the core's texts: clock, start, stop, step, duration
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("probe");  // a row's shown value, its prescaler and bytes
        QTest::newRow("250..260 мкс: the last row kept")
            << QStringList{"4", "0", "10", "0"} << QStringList{"period", "0", "250", "260", "1", ""}
            << QStringList{"4 МГц", "250 мкс", "260 мкс", "1 мкс", "10 мкс"} << 11 << QStringList{"260", "", ""};
        // 4094 to 4098 in steps of 2: three rows.
        QTest::newRow("4096 мкс has bytes")
            << QStringList{"4", "0", "4000", "0"} << QStringList{"period", "0", "4094", "4098", "2", ""}
            << QStringList{"4 МГц", "4094 мкс", "4098 мкс", "2 мкс", "4000 мкс"} << 3
            << QStringList{"4096", "", "08 FF FA"};
        QTest::newRow("1024 мкс is 1:4") << QStringList{"4", "0", "10", "0"}
                                         << QStringList{"period", "0", "1020", "1030", "1", ""}
                                         << QStringList{"4 МГц", "1020 мкс", "1030 мкс", "1 мкс", "10 мкс"} << 11
                                         << QStringList{"1024", "1:4", "24 FF 02"};
        QTest::newRow("мс swept, кГц clock, мкс duration")
            << QStringList{"4000", "1", "10", "0"} << QStringList{"period", "1", "0,2", "0,3", "0,001", ""}
            << QStringList{"4000 кГц", "0,2 мс", "0,3 мс", "0,001 мс", "10 мкс"} << 101 << QStringList{"0,256", "", ""};
        // Through doubles both lose their last row: 0,0021000000000000003 с, 16100,000000000002 Гц.
        QTest::newRow("2,1..3,1 мс: the last row kept")
            << QStringList{"4", "0", "10", "0"} << QStringList{"period", "1", "2,1", "3,1", "0,1", ""}
            << QStringList{"4 МГц", "2,1 мс", "3,1 мс", "0,1 мс", "10 мкс"} << 11 << QStringList{"3,1", "", ""};
        QTest::newRow("16,1..17,1 кГц: the last row kept")
            << QStringList{"4", "0", "10", "0"} << QStringList{"frequency", "1", "16,1", "17,1", "0,1", ""}
            << QStringList{"4 МГц", "16,1 кГц", "17,1 кГц", "0,1 кГц", "10 мкс"} << 11 << QStringList{"17,1", "", ""};
        QTest::newRow("с swept, мс duration")
            << QStringList{"4", "0", "0,01", "1"} << QStringList{"period", "2", "0,00025", "0,00026", "0,000001", ""}
            << QStringList{"4 МГц", "0,00025 с", "0,00026 с", "0,000001 с", "0,01 мс"} << 11
            << QStringList{"0,000256", "", ""};
        QTest::newRow("a frequency sweep in кГц")
            << QStringList{"4", "0", "100", "0"} << QStringList{"frequency", "1", "1", "2", "0,1", ""}
            << QStringList{"4 МГц", "1 кГц", "2 кГц", "0,1 кГц", "100 мкс"} << 11 << QStringList{"1,7", "", ""};
        // 1,8432 МГц / 120 Гц = 15360 exactly; 110 to 130 in steps of 0,5 gives 41 rows.
        QTest::newRow("a frequency that divides the clock")
            << QStringList{"1,8432", "0", "0", "0"} << QStringList{"frequency", "2", "110", "130", "0,5", ""}
            << QStringList{"1,8432 МГц", "110 Гц", "130 Гц", "0,5 Гц", "0 мкс"} << 41
            << QStringList{"120", "", "08 EF 00"};
        QTest::newRow("a period sweep with a duty ratio")
            << QStringList{"4", "0", "10", "0"} << QStringList{"period", "0", "250", "260", "1", "4"}
            << QStringList{"4 МГц", "250 мкс", "260 мкс", "1 мкс", ""} << 11 << QStringList{"260", "", ""};
    }
    void sweepRowsAreTheTypedValues() {
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, sweep);
        QFETCH(QStringList, core);
        QFETCH(int, rows);
        QFETCH(QStringList, probe);
        PlanningWindow* p = openedAfter("4", "1000", "250");
        QVERIFY(QTest::qWaitForWindowExposed(p));
        Retype(p->inputsBox->clockEdit, inputs[0]);
        Pick(p->inputsBox->clockUnit, inputs[1].toInt());
        Retype(p->inputsBox->durationEdit, inputs[2]);
        Pick(p->inputsBox->durationUnit, inputs[3].toInt());
        Click(sweep[0] == "frequency" ? p->sweepTab->sweepFrequencyRadio : p->sweepTab->sweepPeriodRadio);
        Pick(p->sweepTab->sweepUnit, sweep[1].toInt());
        Retype(p->sweepTab->fromEdit, sweep[2]);
        Retype(p->sweepTab->toEdit, sweep[3]);
        Retype(p->sweepTab->stepEdit, sweep[4]);
        if (!sweep[5].isEmpty()) {
            Click(p->sweepTab->fixedDutyRadio);
            Retype(p->sweepTab->dutyEdit, sweep[5]);
        }
        // No message: the range is accepted.
        QCOMPARE(p->sweepTab->sweepMessage->text(), QString());
        QCOMPARE(p->sweepTab->sweepModel()->rowCount(), rows);

        SweepTexts texts;
        texts.Clock = core[0].toStdString();
        texts.Start = core[1].toStdString();
        texts.Stop = core[2].toStdString();
        texts.Step = core[3].toStdString();
        // Either the duration or the duty ratio is held, as the radios were set above.
        if (sweep[5].isEmpty()) {
            texts.Duration = core[4].toStdString();
        } else {
            texts.Holds = SweepHolds::DutyRatio;
            texts.DutyRatio = sweep[5].toDouble();
        }
        const auto made = Sweep::FromTexts(texts);
        QVERIFY(std::holds_alternative<Sweep>(made));
        const Sweep& expected = std::get<Sweep>(made);
        // The core's row count must equal the table's.
        QCOMPARE(expected.RowCount(), std::uint64_t(rows));
        int probed = -1;
        for (int k = 0; k < rows; ++k) {
            const SweepRow r = expected.Row(std::uint64_t(k));
            QCOMPARE(Cell(p, k, SweepModel::Wanted), ShownValue(r));
            // The probed row is the one whose shown value equals probe[0].
            if (Cell(p, k, SweepModel::Wanted) == probe[0]) probed = k;
            QCOMPARE(Cell(p, k, SweepModel::Mark), RowTexts::Mark(r));
            const CaseResult* c = r.Case.Result();
            if (!c) {
                QCOMPARE(Cell(p, k, SweepModel::Byte1), QString::fromUtf8("отказ"));
                continue;
            }
            QCOMPARE(Cell(p, k, SweepModel::Prescaler), QStringLiteral("1:%1").arg(c->Nearest.Count.Prescaler));
            // The three byte cells, joined with spaces, equal the core's bytes as hex.
            QCOMPARE(Cell(p, k, SweepModel::Byte1) + ' ' + Cell(p, k, SweepModel::Byte2) + ' ' +
                         Cell(p, k, SweepModel::Byte3),
                     QString::fromStdString(BytesAsHex(c->Nearest.Bytes)));
            QCOMPARE(Cell(p, k, SweepModel::Period), RowTexts::Time(c->Nearest.Achieved.Period));
            QCOMPARE(Cell(p, k, SweepModel::Duration), RowTexts::Time(c->Nearest.Achieved.Duration));
        }
        QVERIFY2(probed >= 0, qPrintable(probe[0]));
        // The probed row is the single case typed with its value.
        const QString bytes = Cell(p, probed, SweepModel::Byte1) + ' ' + Cell(p, probed, SweepModel::Byte2) + ' ' +
                              Cell(p, probed, SweepModel::Byte3);
        if (!probe[1].isEmpty()) QCOMPARE(Cell(p, probed, SweepModel::Prescaler), probe[1]);
        if (!probe[2].isEmpty()) QCOMPARE(bytes, probe[2]);
        // When the probe is the last row, it shows the stop exactly as typed.
        if (probed == rows - 1) QCOMPARE(Cell(p, rows - 1, SweepModel::Wanted), QString(sweep[3]));
        QVERIFY(fx->reports.isEmpty());
    }

    // The same rows as the command line writes them, once it has the sweep.
    void theCsvIsTheCommandLines() {
        QProcess help;
        help.start(TIRVALO_CLI, {"--help"});
        QVERIFY(help.waitForFinished(10000));
        // Skipped when the command line has no sweep.
        if (!QString::fromUtf8(help.readAllStandardOutput()).contains("sweep"))
            QSKIP("this tirvalo-cli has no sweep subcommand yet");
        QProcess cli;
        cli.start(TIRVALO_CLI,
                  {"sweep", "4МГц", "--period", "250мкс", "260мкс", "1мкс", "--duration", "250мкс", "--csv"});
        QVERIFY(cli.waitForFinished(10000));
        QCOMPARE(cli.exitCode(), 0);
        const QStringList expected =
            QString::fromUtf8(cli.readAllStandardOutput()).split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts);
        PlanningWindow* p = openedAfter("4", "1000", "250");
        Retype(p->sweepTab->fromEdit, "250");
        Retype(p->sweepTab->toEdit, "260");
        Retype(p->sweepTab->stepEdit, "1");
        QTemporaryDir dir;
        QString error;
        QVERIFY(p->sweepTab->saveCsv(dir.filePath("s.csv"), &error));
        QFile file(dir.filePath("s.csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
        // The rows are the values as typed, 250 to 260 мкс: eleven after the
        // header, byte for byte the command line's, row texts too ("250 мкс"):
        // one reading of the texts and one writer for both.
        QCOMPARE(lines.size(), 12);
        // Every line, header included, must be the command line's.
        QCOMPARE(lines, expected);
    }

    // «Сохранить CSV…» offers both styles: the spreadsheet's of the locale, the command line's.
    void theCsvDialogOffersBothStyles_data() {
        // filter chooses the style, header gives the header's start, and wanted is row 1's wanted
        // value as written.
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("header");  // its start
        QTest::addColumn<QString>("wanted");  // row 1's wanted value as written
        QTest::newRow("for tables") << QString::fromUtf8("CSV для таблиц (*.csv)") << "row;wanted;"
                                    << "0,00025";
        QTest::newRow("for programs") << QString::fromUtf8("CSV для программ, как tirvalo-cli --csv (*.csv)")
                                      << "row,wanted,"
                                      << "0.00025";
    }
    void theCsvDialogOffersBothStyles() {
        QFETCH(QString, filter);
        QFETCH(QString, header);
        QFETCH(QString, wanted);
        // A Russian locale, whose decimal is a comma, used for the spreadsheet style.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));  // a person's locale: ',' decimals
        PlanningWindow* p = openedAfter("4", "1000", "250");
        QVERIFY(QTest::qWaitForWindowExposed(p));
        Retype(p->sweepTab->fromEdit, "250");
        Retype(p->sweepTab->toEdit, "260");
        Retype(p->sweepTab->stepEdit, "1");
        QTemporaryDir dir;
        QVERIFY(SaveThroughDialog(p->sweepTab->saveCsvButton, dir.path(), "s.csv", filter));
        // QTRY, in case the status is written after the save returns.
        QTRY_COMPARE(p->sweepTab->sweepStatus->text(), QString::fromUtf8("Сохранено в «s.csv»."));
        // The C locale is restored before reading, so later tests run with it.
        QLocale::setDefault(QLocale::c());
        QFile file(dir.filePath("s.csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
        QVERIFY2(lines.value(0).startsWith(header), qPrintable(lines.value(0)));
        // Row 1 starts with 0, the header's separator (header[3]) and 250 мкс in seconds.
        QVERIFY2(lines.value(1).startsWith(QStringLiteral("0%1%2").arg(header[3], wanted)), qPrintable(lines.value(1)));
    }

    void theCrystalRankingFollowsTheList() {
        QTemporaryDir settings;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        PlanningWindow* p = openedAfter("4", "1000", "250");
        QVERIFY(QTest::qWaitForWindowExposed(p));
        ShowTab(p, 1);
        // Reset brings back the shipped clock list.
        Click(p->crystalsTab->resetClocksButton);
        auto* model = static_cast<QStandardItemModel*>(p->crystalsTab->crystalsTable->model());
        // The core's search for 1 мс and 250 мкс, with neither check box set.
        const CrystalSearch shipped = SearchCrystals(1e-3, 250e-6, false, false, ShippedClockList());
        QVERIFY(shipped.ExactCount > 0);
        // One row per ranked and per refused clock.
        QCOMPARE(model->rowCount(), int(shipped.Ranked.size() + shipped.Refused.size()));
        for (int i = 0; i < int(shipped.Ranked.size()); ++i) {
            QCOMPARE(model->item(i, 1)->text(), QString::fromStdString(shipped.Ranked[i].Clock.Text));
            QCOMPARE(model->item(i, 2)->text(), shipped.Ranked[i].Exact ? QString::fromUtf8("точно") : QString());
            QCOMPARE(model->item(i, 4)->text(),
                     QString::fromStdString(BytesAsHex(shipped.Ranked[i].Case.Result()->Nearest.Bytes)));
        }
        QVERIFY(p->crystalsTab->crystalsSummary->text().startsWith(
            QStringLiteral("Точных совпадений: %1 ").arg(shipped.ExactCount)));

        // Down to two clocks and one added: the ranking and the kept list follow.
        Focus(p->crystalsTab->clockList);
        // Ctrl+A selects every clock in the list, and Remove empties it.
        TypeKey(p->crystalsTab->clockList, Qt::Key_A, QString(), Qt::ControlModifier);
        Click(p->crystalsTab->removeClockButton);
        QCOMPARE(p->crystalsTab->clockList->count(), 0);
        for (const QString& clock : {QString("3,6864"), QString("12")}) {
            Retype(p->crystalsTab->newClockEdit, clock);
            Pick(p->crystalsTab->newClockUnit, 0);
            Click(p->crystalsTab->addClockButton);
        }
        Retype(p->crystalsTab->newClockEdit, "8");
        Pick(p->crystalsTab->newClockUnit, 0);
        Click(p->crystalsTab->addClockButton);
        QCOMPARE(p->crystalsTab->clockListMessage->text(), QString());
        // The same three clocks through the core's list parser, in the order they were added.
        const auto list = std::get<std::vector<ClockEntry>>(ParseClockList("3,6864 МГц\n12 МГц\n8 МГц"));
        const CrystalSearch mine = SearchCrystals(1e-3, 250e-6, false, false, list);
        QCOMPARE(model->rowCount(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(model->item(i, 1)->text(), QString::fromStdString(mine.Ranked[i].Clock.Text));
        // The one exact clock, added last, comes first.
        QCOMPARE(model->item(0, 1)->text(), QString::fromUtf8("8 МГц"));
        QCOMPARE(model->item(0, 2)->text(), QString::fromUtf8("точно"));
        QVERIFY(p->crystalsTab->crystalsSummary->text().startsWith(QString::fromUtf8("Точных совпадений: 1 из 3 ")));
        // The kept list is in the order of adding.
        QCOMPARE(QSettings("Tirvalo", "tirvalo").value("planning/clocks").toStringList(),
                 QStringList({"3,6864 МГц", "12 МГц", "8 МГц"}));
        // A bad clock is refused at its field; the list stays.
        Retype(p->crystalsTab->newClockEdit, "x");
        Click(p->crystalsTab->addClockButton);
        // The bad clock is refused at its field, and the list stays at 3.
        QCOMPARE(p->crystalsTab->clockListMessage->text(), QString::fromUtf8("Частота: «x» — не число."));
        QCOMPARE(p->crystalsTab->clockList->count(), 3);
        // The next window starts from the kept list; reset brings the shipped one back.
        delete p;
        // The next window starts from the kept list.
        p = f()->showPlanning();
        QVERIFY(QTest::qWaitForWindowExposed(p));
        ShowTab(p, 1);
        QCOMPARE(p->crystalsTab->clockList->count(), 3);
        Click(p->crystalsTab->resetClocksButton);
        // Reset brings the shipped list back and removes the kept key.
        QCOMPARE(p->crystalsTab->clockList->count(), int(ShippedClockList().size()));
        QVERIFY(!QSettings("Tirvalo", "tirvalo").contains("planning/clocks"));
    }

    // A key in the inputs recomputes the tab on show only: the hidden tabs
    // keep what they showed and follow once shown.
    void aHiddenTabFollowsTheInputsOnceShown() {
        QTemporaryDir settings;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        PlanningWindow* p = openedAfter("4", "1000", "250");
        QVERIFY(QTest::qWaitForWindowExposed(p));
        // Every cell of the crystal table, row by row.
        const auto crystals = [p] {
            QStringList cells;
            const QAbstractItemModel* m = p->crystalsTab->crystalsTable->model();
            for (int r = 0; r < m->rowCount(); ++r)
                for (int c = 0; c < m->columnCount(); ++c) cells << m->index(r, c).data().toString();
            return cells;
        };
        // The core's ranking as clock text and bytes, in order.
        const auto ranked = [](const CrystalSearch& search) {
            QStringList clocksAndBytes;
            for (const RankedClock& c : search.Ranked)
                clocksAndBytes << QString::fromStdString(c.Clock.Text)
                               << QString::fromStdString(BytesAsHex(c.Case.Result()->Nearest.Bytes));
            return clocksAndBytes;
        };
        // Rows whose first column shows "—" are left out, so the rest compare with the core's
        // ranked list.
        const auto shownRanking = [p] {
            QStringList clocksAndBytes;
            const QAbstractItemModel* m = p->crystalsTab->crystalsTable->model();
            for (int r = 0; r < m->rowCount(); ++r)
                if (m->index(r, 0).data().toString() != QString::fromUtf8("—"))
                    clocksAndBytes << m->index(r, 1).data().toString() << m->index(r, 4).data().toString();
            return clocksAndBytes;
        };
        ShowTab(p, 2);
        Retype(p->toleranceTab->ppmEdit, "50");
        const QString band = p->toleranceTab->toleranceResult->text();
        // The tolerance band holds the bytes 24 F9 3E.
        QVERIFY(band.contains("24 F9 3E"));
        ShowTab(p, 1);
        const QStringList before = crystals();
        QCOMPARE(shownRanking(), ranked(SearchCrystals(1e-3, 250e-6, false, false, ShippedClockList())));
        ShowTab(p, 0);
        // A byte of the sweep's first row, to see the sweep tab follow the change.
        const QString firstBytes = Cell(p, 0, SweepModel::Byte3);

        // The duration changes to 100 мкс while the sweep tab is shown.
        Retype(p->inputsBox->durationEdit, "100");
        // The tab in view follows each key...
        QVERIFY(Cell(p, 0, SweepModel::Byte3) != firstBytes);
        // ...the hidden ones were not recomputed: they show what they showed.
        QCOMPARE(crystals(), before);
        QCOMPARE(p->toleranceTab->toleranceResult->text(), band);

        ShowTab(p, 1);
        // Shown, the crystals tab follows the new duration of 100 мкс.
        QCOMPARE(shownRanking(), ranked(SearchCrystals(1e-3, 100e-6, false, false, ShippedClockList())));
        QVERIFY(crystals() != before);
        ShowTab(p, 2);
        // The core's band for the new inputs: 4e6 Гц, 1e-3 с, 100e-6 с, at 50 ppm.
        const auto now = std::get<ToleranceBand>(ToleranceFor({4e6, 1e-3, 100e-6}, 50));
        const QString text = p->toleranceTab->toleranceResult->text();
        QVERIFY2(text.contains(RowTexts::Time(now.Low.At.Achieved.Duration)), qPrintable(text));
        QVERIFY(text != band);
        QVERIFY(fx->reports.isEmpty());
    }

    void toleranceAndCalibrationShowTheCoresValues() {
        PlanningWindow* p = openedAfter("4", "1000", "250");
        QVERIFY(QTest::qWaitForWindowExposed(p));
        ShowTab(p, 2);
        Retype(p->toleranceTab->ppmEdit, "50");
        const auto band = std::get<ToleranceBand>(ToleranceFor({4e6, 1e-3, 250e-6}, 50));
        const QString text = p->toleranceTab->toleranceResult->text();
        for (const QString& part :
             {RowTexts::Time(band.Low.At.Achieved.Period), RowTexts::Time(band.High.At.Achieved.Period),
              RowTexts::Frequency(band.Low.Clock), RowTexts::Frequency(band.High.Clock),
              RowTexts::Time(band.Low.At.Achieved.Duration), QString("24 F9 3E")})
            QVERIFY2(text.contains(part), qPrintable(text + " / " + part));
        // 1000 мкс divided by 1 + 50e-6 is 999,950002499875 мкс, and by 1 − 50e-6 is
        // 1000,05000250013 мкс.
        QVERIFY(text.contains(QString::fromUtf8("период: от 999,950002499875 мкc до 1000,05000250013 мкc")));
        // 1000000 ppm is refused: the message shows and the result is cleared.
        Retype(p->toleranceTab->ppmEdit, "1000000");
        QVERIFY(!p->toleranceTab->ppmMessage->text().isEmpty());
        QVERIFY(p->toleranceTab->toleranceResult->text().isEmpty());

        Retype(p->toleranceTab->measuredEdit, "1002");
        CalibrationInput in;
        in.Loaded = {4, 249, 250};
        in.NominalClock = 4e6;
        in.T = 1e-3;
        in.D = 250e-6;
        // A measured period of 1002 мкс.
        in.Value = ToSeconds(1002, TimeUnit::Microsecond);
        const Calibration cal = std::get<Calibration>(Calibrate(in));
        const QString corrected = QString::fromStdString(BytesAsHex(cal.Advised()->At.Bytes));
        QVERIFY2(p->toleranceTab->calibrationResult->text().contains(RowTexts::Frequency(cal.RealClock)),
                 qPrintable(p->toleranceTab->calibrationResult->text()));
        QVERIFY(
            p->toleranceTab->calibrationResult->text().contains(QString::fromUtf8("Исправленные байты: ") + corrected));
        Click(p->toleranceTab->copyCorrectedButton);
        // The copy is exactly the corrected bytes.
        QCOMPARE(QApplication::clipboard()->text(), corrected);
        Pick(p->toleranceTab->measuredUnit, 4);  // кГц: a frequency
        // A frequency of 0 is refused, and copying is disabled.
        Retype(p->toleranceTab->measuredEdit, "0");
        QCOMPARE(p->toleranceTab->measuredMessage->text(), QString::fromUtf8("Нужно число больше нуля."));
        QVERIFY(!p->toleranceTab->copyCorrectedButton->isEnabled());
    }

    // The crystal table is the command line's: bytes to load, the
    // calculation's only where they differ, the warnings' marks.
    void theCrystalTableShowsTheCommandLinesRows_data() {
        // Period and duration are in мкс.
        QTest::addColumn<QString>("period");  // мкс
        QTest::addColumn<QString>("duration");
        QTest::newRow("999 мкс: the calculation a count short") << "999"
                                                                << "250";
        QTest::newRow("a pulse longer than the period") << "100"
                                                        << "200";
    }
    void theCrystalTableShowsTheCommandLinesRows() {
        QFETCH(QString, period);
        QFETCH(QString, duration);
        QTemporaryDir settings;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        PlanningWindow* p = openedAfter("4", period, duration);
        QVERIFY(QTest::qWaitForWindowExposed(p));
        QTest::mouseClick(p->tabs->tabBar(), Qt::LeftButton, {}, p->tabs->tabBar()->tabRect(1).center());
        Click(p->crystalsTab->resetClocksButton);
        // The same inputs through the command line, one JSON line per row.
        const QList<QJsonObject> rows = CliJson({"crystals", "--json", period + "мкс", duration + "мкс"});
        auto* model = static_cast<QStandardItemModel*>(p->crystalsTab->crystalsTable->model());
        QCOMPARE(model->headerData(5, Qt::Horizontal).toString(), QString::fromUtf8("Расчёт"));
        QCOMPARE(model->headerData(10, Qt::Horizontal).toString(), QString::fromUtf8("Отметки"));
        int differing = 0, marked = 0;
        for (int i = 0; i < rows.size(); ++i) {
            const QJsonObject& r = rows[i];
            // Lines without a rank are skipped, but i still counts them, so line i compares with
            // table row i.
            if (!r.contains("rank")) continue;
            QCOMPARE(model->item(i, 4)->text(), HexOf(r["bytes"]));
            const QString calculated =
                r.contains("calculated") ? HexOf(r["calculated"].toObject()["bytes"]) : QString();
            QCOMPARE(model->item(i, 5)->text(), calculated);
            const QString marks = MarksOf(r["warnings"]);
            QCOMPARE(model->item(i, 10)->text(), marks);
            differing += !calculated.isEmpty();
            marked += !marks.isEmpty();
        }
        // Each case shows what it is here for.
        QVERIFY(period == "999" ? differing > 0 : marked > 0);
    }

    // The sweep's rows beside the command line's for the same typed texts:
    // the bytes to load, the calculation's where they differ, the marks.
    void theSweepTableShowsTheCommandLinesRows_data() {
        QTest::addColumn<QString>("duration");
        QTest::newRow("the calculation a count short") << "250";
        QTest::newRow("no pulses") << "0";
    }
    void theSweepTableShowsTheCommandLinesRows() {
        QFETCH(QString, duration);
        PlanningWindow* p = openedAfter("4", "1000", duration);
        QVERIFY(QTest::qWaitForWindowExposed(p));
        Retype(p->sweepTab->fromEdit, "996");
        Retype(p->sweepTab->toEdit, "1004");
        Retype(p->sweepTab->stepEdit, "1");
        const QList<QJsonObject> rows = CliJson(
            {"sweep", "--json", "4МГц", "--period", "996мкс", "1004мкс", "1мкс", "--duration", duration + "мкс"});
        // 996 to 1004 in steps of 1: nine rows, in the command line and in the table.
        QCOMPARE(rows.size(), 9);
        QCOMPARE(p->sweepTab->sweepModel()->rowCount(), 9);
        QCOMPARE(
            p->sweepTab->sweepModel()->headerData(SweepModel::Calculated, Qt::Horizontal, Qt::DisplayRole).toString(),
            QString::fromUtf8("Расчёт"));
        int differing = 0, marked = 0;
        for (int i = 0; i < rows.size(); ++i) {
            const QJsonObject& r = rows[i];
            QCOMPARE(Cell(p, i, SweepModel::Byte1) + ' ' + Cell(p, i, SweepModel::Byte2) + ' ' +
                         Cell(p, i, SweepModel::Byte3),
                     HexOf(r["bytes"]));
            const QString calculated =
                r.contains("calculated") ? HexOf(r["calculated"].toObject()["bytes"]) : QString();
            QCOMPARE(Cell(p, i, SweepModel::Calculated), calculated);
            const QString marks = MarksOf(r["warnings"]);
            if (!marks.isEmpty())
                QVERIFY2(Cell(p, i, SweepModel::Mark).contains(marks), qPrintable(Cell(p, i, SweepModel::Mark)));
            differing += !calculated.isEmpty();
            marked += !marks.isEmpty();
        }
        // A duration of 0 marks every row; 250 must give differing bytes somewhere.
        QVERIFY(duration == "250" ? differing > 0 : marked == rows.size());
    }

    // The tolerance band is of the bytes to load, the calculation's beside.
    void theToleranceBandIsOfTheNearestBytes() {
        PlanningWindow* p = openedAfter("4", "999", "250");
        QTest::mouseClick(p->tabs->tabBar(), Qt::LeftButton, {}, p->tabs->tabBar()->tabRect(2).center());
        Retype(p->toleranceTab->ppmEdit, "50");
        // The command line's band for the same inputs.
        const QJsonObject band = CliJson({"tolerance", "--json", "--ppm", "50", "4МГц", "999мкс", "250мкс"}).value(0);
        QVERIFY(band.contains("calculated"));
        const QString text = p->toleranceTab->toleranceResult->text();
        QVERIFY2(text.startsWith(QString::fromUtf8("Байты %1 (расчёт даёт %2) при тактовой частоте")
                                     .arg(HexOf(band["bytes"]), HexOf(band["calculated"].toObject()["bytes"]))),
                 qPrintable(text));
        QVERIFY2(text.contains(RowTexts::Time(band["low"].toObject()["period"].toDouble())), qPrintable(text));
        // The band's warnings go with it: a pulse longer than the period.
        Retype(p->inputsBox->periodEdit, "100");
        Retype(p->inputsBox->durationEdit, "200");
        const QJsonObject warned = CliJson({"tolerance", "--json", "--ppm", "50", "4МГц", "100мкс", "200мкс"}).value(0);
        // The band's low warnings must appear in the result.
        const QJsonArray warnings = warned["low"].toObject()["warnings"].toArray();
        QVERIFY(!warnings.isEmpty());
        for (const QJsonValue& w : warnings)
            QVERIFY2(p->toleranceTab->toleranceResult->text().contains(w.toObject()["message"].toString()),
                     qPrintable(p->toleranceTab->toleranceResult->text()));
    }

    // The three candidates at the real clock and the advice, as the command
    // line gives them, from the loaded bytes chosen by the radio buttons.
    void theCalibrationAdvisesAsTheCommandLine_data() {
        // period in мкс, choice of loaded bytes, typed bytes, measured value and its unit, the
        // advice expected, and whether copy is enabled.
        QTest::addColumn<QString>("period");  // мкс, the main window's
        QTest::addColumn<int>("choice");      // 0 calculated, 1 nearest, 2 typed
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("measured");
        QTest::addColumn<int>("unit");  // of the measured: 0 мкс, 1 мс
        QTest::addColumn<QString>("advice");
        QTest::addColumn<bool>("copyable");
        QTest::newRow("loaded already nearest") << "1000" << 0 << QStringList() << "1002" << 0 << "loaded" << true;
        QTest::newRow("the nearest of 999 мкс loaded")
            << "999" << 1 << QStringList() << "1002" << 0 << "nearest" << true;
        QTest::newRow("typed bytes a count short")
            << "1000" << 2 << QStringList{"24", "F8", "0x3E"} << "996" << 0 << "nearest" << true;
        QTest::newRow("мс for мкс: no pulses")
            << "1000" << 2 << QStringList{"30", "00", "00"} << "1000" << 1 << "nearest" << false;
    }
    void theCalibrationAdvisesAsTheCommandLine() {
        QFETCH(QString, period);
        QFETCH(int, choice);
        QFETCH(QStringList, typed);
        QFETCH(QString, measured);
        QFETCH(int, unit);
        QFETCH(QString, advice);
        QFETCH(bool, copyable);
        PlanningWindow* p = openedAfter("4", period, "250");
        QVERIFY(QTest::qWaitForWindowExposed(p));
        QTest::mouseClick(p->tabs->tabBar(), Qt::LeftButton, {}, p->tabs->tabBar()->tabRect(2).center());
        QRadioButton* radios[] = {p->toleranceTab->loadedCalculatedRadio, p->toleranceTab->loadedNearestRadio,
                                  p->toleranceTab->loadedTypedRadio};
        Click(radios[choice]);
        QVERIFY(radios[choice]->isChecked());
        // The byte fields are enabled only for typed bytes.
        QCOMPARE(p->toleranceTab->loadedByte1Edit->isEnabled(), choice == 2);
        QStringList loaded;
        if (choice == 2) {
            // From field to field by Tab.
            Focus(p->toleranceTab->loadedByte1Edit);
            // Each byte is typed, then Tab moves to the next field.
            for (int i = 0; i < 3; ++i) {
                TypeText(QApplication::focusWidget(), typed[i]);
                TypeKey(QApplication::focusWidget(), Qt::Key_Tab, QString());
            }
            QCOMPARE(p->toleranceTab->loadedByte3Edit->text(), typed[2]);
            // The command line takes the bytes with "0x".
            for (const QString& b : typed) loaded << (b.startsWith("0x") ? b : "0x" + b);
        } else {
            // The calculated or nearest bytes from the core, as decimal numbers.
            const CaseResult r = *Evaluate({4e6, period.toDouble() * 1e-6, 250e-6}).Result();
            const ControllerBytes& b = choice == 1 ? r.Nearest.Bytes : r.Calculated.Bytes;
            for (std::uint8_t v : b) loaded << QString::number(v);
        }
        Pick(p->toleranceTab->measuredUnit, unit);
        Retype(p->toleranceTab->measuredEdit, measured);
        const QJsonObject cli =
            CliJson(QStringList{"calibrate", "--json", "--loaded"} + loaded +
                    QStringList{"--measured", measured + (unit ? "мс" : "мкс"), "4МГц", period + "мкс", "250мкс"})
                .value(0);
        QCOMPARE(cli["advice"].toString(), advice);
        const QString text = p->toleranceTab->calibrationResult->text();
        // Each candidate's line: its bytes, and its warnings' marks.
        for (const char* name : {"loaded", "nearest", "calculated"}) {
            const QJsonObject candidate = cli[name].toObject();
            const QString marks = MarksOf(candidate["warnings"]);
            // Each candidate's line: its hex bytes, then on the same line either its marks in
            // brackets or, without marks, a full stop at the line's end.
            const QRegularExpression line(
                QRegularExpression::escape(HexOf(candidate["bytes"])) + "[^\n]*" +
                    (marks.isEmpty() ? QString("\\.$") : QRegularExpression::escape(" [" + marks + "]")),
                QRegularExpression::MultilineOption);
            QVERIFY2(line.match(text).hasMatch(), qPrintable(text + "\n" + name + ": " + marks));
        }
        const QString advised = HexOf(cli["bytes"]);
        QVERIFY2(text.contains(QString::fromUtf8("Исправленные байты: ") + advised), qPrintable(text));
        // The already-nearest text appears only when the advice is "loaded".
        QCOMPARE(text.contains(QString::fromUtf8(kLoadedAlreadyNearest)), advice == "loaded");
        // The advised bytes' warnings, beside them.
        for (const QJsonValue& w : cli[advice].toObject()["warnings"].toArray())
            QVERIFY2(text.contains(QString::fromUtf8("Внимание: ") + w.toObject()["message"].toString()),
                     qPrintable(text));
        // Copy is enabled only when the advice can be copied.
        QCOMPARE(p->toleranceTab->copyCorrectedButton->isEnabled(), copyable);
        if (copyable) {
            Click(p->toleranceTab->copyCorrectedButton);
            QCOMPARE(QApplication::clipboard()->text(), advised);
        }
    }

    // A typed byte that is no byte is refused at its field.
    void aTypedLoadedByteIsReadByTheByteRule() {
        PlanningWindow* p = openedAfter("4", "1000", "250");
        QVERIFY(QTest::qWaitForWindowExposed(p));
        QTest::mouseClick(p->tabs->tabBar(), Qt::LeftButton, {}, p->tabs->tabBar()->tabRect(2).center());
        Retype(p->toleranceTab->measuredEdit, "1002");
        QVERIFY(p->toleranceTab->copyCorrectedButton->isEnabled());
        Click(p->toleranceTab->loadedTypedRadio);
        Retype(p->toleranceTab->loadedByte1Edit, "24");
        // "1F9" has three digits and is no byte.
        Retype(p->toleranceTab->loadedByte2Edit, "1F9");
        Retype(p->toleranceTab->loadedByte3Edit, "3E");
        QCOMPARE(p->toleranceTab->loadedMessage->text(),
                 QString::fromUtf8("Байт 2: «1F9» — не байт: 00..FF или 0x00..0xFF"));
        // The field's accessible description is the same message.
        QCOMPARE(p->toleranceTab->loadedByte2Edit->accessibleDescription(), p->toleranceTab->loadedMessage->text());
        QVERIFY(p->toleranceTab->calibrationResult->text().isEmpty());
        QVERIFY(!p->toleranceTab->copyCorrectedButton->isEnabled());
        // With "F9" the bytes are valid again, and the result and copy return.
        Retype(p->toleranceTab->loadedByte2Edit, "F9");
        QVERIFY(p->toleranceTab->loadedMessage->text().isEmpty());
        QVERIFY(p->toleranceTab->calibrationResult->text().contains(QString::fromUtf8(kLoadedAlreadyNearest)));
        QVERIFY(p->toleranceTab->copyCorrectedButton->isEnabled());
        // Back to the calculated bytes: the fields are out of use.
        Click(p->toleranceTab->loadedCalculatedRadio);
        // The calculated bytes disable the fields.
        QVERIFY(!p->toleranceTab->loadedByte1Edit->isEnabled());
    }

    void theSheetIsOnePdfPageWhoseTextHoldsTheBytes() {
        PlanningWindow* p = openedAfter("4", "999", "250");
        QVERIFY(QTest::qWaitForWindowExposed(p));
        ShowTab(p, 2);
        Retype(p->toleranceTab->ppmEdit, "50");
        // sheet() gives the page content.
        const auto content = p->sheet();
        QVERIFY(content);
        QTemporaryDir dir;
        QString error;
        QVERIFY(SaveSheetPdf(*content, dir.filePath("sheet.pdf"), &error));
        QProcess info;
        // pdfinfo must report one page.
        info.start("pdfinfo", {dir.filePath("sheet.pdf")});
        QVERIFY2(info.waitForFinished(10000), "pdfinfo (poppler-utils) is needed");
        QVERIFY(QString(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\n")));
        QProcess text;
        // pdftotext -layout keeps the lines as laid out.
        text.start("pdftotext", {"-layout", dir.filePath("sheet.pdf"), "-"});
        QVERIFY(text.waitForFinished(10000));
        const QString sheet = QString::fromUtf8(text.readAllStandardOutput());
        // The bytes to load, the nearest; the main window's beside them.
        for (const char* part :
             {"Данные для загрузки в контроллер: 24 F9 3E", "00100100", "11111001",
              "Главное окно («Рассчитать») даёт байты 24 F8 3E", "996 мкc", "±50 ppm", "Tirvalo " TIRVALO_VERSION})
            QVERIFY2(sheet.contains(QString::fromUtf8(part)), qPrintable(QString::fromUtf8(part) + "\n" + sheet));
        // Where the main window's bytes are the ones to load, no line names them.
        Retype(p->inputsBox->periodEdit, "1000");
        // With a period of 1000 the main window's bytes are the ones to load, and no line names
        // them.
        QVERIFY(p->sheet());
        QVERIFY(p->sheet()->calculated.isEmpty());
        QCOMPARE(p->sheet()->bytesHex, QString("24 F9 3E"));
        // A file that cannot be written is an error, not a silent success.
        QVERIFY(!SaveSheetPdf(*content, dir.filePath("no/such/folder/sheet.pdf"), &error));
        QVERIFY(!error.isEmpty());
    }

    // The page people load hardware from: every value whole, with its unit.
    void theSheetsValuesAreWholeWithTheirUnits_data() {
        QTest::addColumn<QStringList>("inputs");  // clock МГц, period мкс, duration мкс
        QTest::newRow("3,6864 МГц crystal") << QStringList{"3,6864", "1000", "250"};
        QTest::newRow("with a tolerance") << QStringList{"4", "999", "250"};
    }
    void theSheetsValuesAreWholeWithTheirUnits() {
        QFETCH(QStringList, inputs);
        PlanningWindow* p = openedAfter(inputs[0], inputs[1], inputs[2]);
        QVERIFY(QTest::qWaitForWindowExposed(p));
        ShowTab(p, 2);
        Retype(p->toleranceTab->ppmEdit, "50");
        const auto content = p->sheet();
        QVERIFY(content);
        QTemporaryDir dir;
        QString error;
        QVERIFY(SaveSheetPdf(*content, dir.filePath("sheet.pdf"), &error));
        // The PDF's text, or an empty string if pdftotext does not finish.
        const auto pdfText = [&](const QStringList& options) {
            QProcess text;
            text.start("pdftotext", options + QStringList{dir.filePath("sheet.pdf"), "-"});
            return text.waitForFinished(10000) ? QString::fromUtf8(text.readAllStandardOutput()) : QString();
        };
        // Spacing as the reader finds it: pdftotext may drop a narrow one.
        const auto unspaced = [](QString text) { return text.remove(QRegularExpression("[\\s\\x{00A0}]")); };
        const QString flowing = unspaced(pdfText({}));
        QVERIFY2(!flowing.isEmpty(), "pdftotext (poppler-utils) is needed");
        QStringList values;
        // Each timing value and each input value must appear in the text.
        for (const QStringList& row : content->timing) values << row.mid(1);
        for (const QString& line : content->inputs) values << line.mid(line.indexOf(':') + 2);
        for (const QString& value : values)
            QVERIFY2(flowing.contains(unspaced(value)), qPrintable(value + "\n" + flowing));
        // No number with a fraction stands without a unit, a percent or a ratio's name.
        const QRegularExpression bare(
            QString::fromUtf8("-?\\d+,\\d{4,}+(?![ \\x{00A0}]?(мкc|мкс|мс|нс|с|МГц|кГц|Гц|%|ppm))"));
        const QString layout = pdfText({"-layout"});
        for (const QString& line : layout.split('\n'))
            if (!line.contains(QString::fromUtf8("Скважность")))
                QVERIFY2(!bare.match(line).hasMatch(), qPrintable(line));
        // The bytes in the main window's order.
        const QString header = layout.split('\n').filter(QRegularExpression("\\bbin\\b")).value(0);
        QVERIFY2(header.indexOf("bin") < header.indexOf("dec") && header.indexOf("dec") < header.indexOf("hex"),
                 qPrintable(header));
    }

    void aClockIsInTheListOnce_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("message");  // empty: added
        QTest::newRow("new") << "7,1" << 0 << QString();
        // 8000 кГц is the same clock as 8 МГц, and the message names the list's line.
        QTest::newRow("the same") << "8" << 0 << QString::fromUtf8("Частота: 8 МГц уже в списке (строка «8 МГц»).");
        QTest::newRow("the same in kHz") << "8000" << 1
                                         << QString::fromUtf8("Частота: 8000 кГц уже в списке (строка «8 МГц»).");
        QTest::newRow("no number") << "8 МГц" << 0 << QString::fromUtf8("Частота: «8 МГц» — не число.");
    }
    void aClockIsInTheListOnce() {
        QFETCH(QString, typed);
        QFETCH(int, unit);
        QFETCH(QString, message);
        QTemporaryDir settings;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        PlanningWindow* p = openedAfter("4", "1000", "250");
        QVERIFY(QTest::qWaitForWindowExposed(p));
        ShowTab(p, 1);
        // Reset, so 8 МГц is in the list.
        Click(p->crystalsTab->resetClocksButton);  // the shipped list, 8 МГц in it
        const int before = p->crystalsTab->clockList->count();
        Retype(p->crystalsTab->newClockEdit, typed);
        Pick(p->crystalsTab->newClockUnit, unit);
        Click(p->crystalsTab->addClockButton);
        QCOMPARE(p->crystalsTab->clockListMessage->text(), message);
        // The list grows by one only when there is no message.
        QCOMPARE(p->crystalsTab->clockList->count(), before + (message.isEmpty() ? 1 : 0));
        if (!message.isEmpty()) {
            // A refused clock leaves focus in its field with a description.
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(p->crystalsTab->newClockEdit));
            QVERIFY(!p->crystalsTab->newClockEdit->accessibleDescription().isEmpty());
        }
    }

    void aReaderHearsEachInputByItsLabelAndThePlotsRange() {
        PlanningWindow* p = openedAfter("4", "1000", "250");
        const struct {
            QWidget* w;
            const char* name;
        } cases[] = {
            {p->inputsBox->clockEdit, "Тактовая частота:"},
            {p->inputsBox->periodEdit, "Период импульсов:"},
            {p->inputsBox->durationEdit, "Длительность импульсов:"},
            {p->sweepTab->fromEdit, "От:"},
            {p->sweepTab->toEdit, "До:"},
            {p->sweepTab->stepEdit, "Шаг:"},
            {p->toleranceTab->ppmEdit, "Допуск, ±ppm:"},
            {p->toleranceTab->measuredEdit, "Измерено:"},
            {p->crystalsTab->newClockEdit, "Частота:"},
            {p->sweepTab->dutyEdit, "Скважность развёртки"},
            {p->sweepTab->sweepTable, "Таблица развёртки"},
            {p->crystalsTab->crystalsTable, "Кварцы по точности"},
        };
        // Each input is heard by its label's name.
        for (const auto& c : cases)
            QCOMPARE(QAccessible::queryAccessibleInterface(c.w)->text(QAccessible::Name), QString::fromUtf8(c.name));
        // The sweep table is heard as a table.
        QCOMPARE(QAccessible::queryAccessibleInterface(p->sweepTab->sweepTable)->role(), QAccessible::Table);
        Retype(p->sweepTab->fromEdit, "200");
        Retype(p->sweepTab->toEdit, "5000");
        Retype(p->sweepTab->stepEdit, "1");
        QTRY_VERIFY_WITH_TIMEOUT(p->sweepTab->sweepPlot->hasSweep(), 20000);
        const QString description =
            QAccessible::queryAccessibleInterface(p->sweepTab->sweepPlot)->text(QAccessible::Description);
        // The description starts with the range and the change at 257 мкс, row 58.
        QVERIFY2(description.startsWith(QString::fromUtf8("Отклонение периода: 4801 строка от 200 мкс до 5000 мкс. "
                                                          "Предделитель меняется: на 1:4 при 257 мкс (строка 58)")),
                 qPrintable(description));
        // A cell reads as it shows.
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(p->sweepTab->sweepTable);
        QAccessibleTableInterface* cells = table->tableInterface();
        QVERIFY(cells);
        // Row 58's second byte is read as "3F", as shown.
        QCOMPARE(cells->cellAt(57, SweepModel::Byte2)->text(QAccessible::Name), QString("3F"));
    }

    void thePlotSavesAsPngAndSvg() {
        PlanningWindow* p = openedAfter("4", "1000", "250");
        // Saving is disabled before there is a sweep.
        QVERIFY(!p->sweepTab->savePlotPngButton->isEnabled());
        Retype(p->sweepTab->fromEdit, "200");
        Retype(p->sweepTab->toEdit, "5000");
        Retype(p->sweepTab->stepEdit, "1");
        QTRY_VERIFY_WITH_TIMEOUT(p->sweepTab->sweepPlot->hasSweep(), 20000);
        QVERIFY(p->sweepTab->savePlotPngButton->isEnabled() && p->sweepTab->savePlotSvgButton->isEnabled());
        QTemporaryDir dir;
        QVERIFY(p->sweepTab->sweepPlot->savePng(dir.filePath("plot.png")));
        QVERIFY(p->sweepTab->sweepPlot->saveSvg(dir.filePath("plot.svg")));
        // The PNG is twice the plot's size in each direction.
        QCOMPARE(QImage(dir.filePath("plot.png")).size(), p->sweepTab->sweepPlot->size() * 2);
        QFile svg(dir.filePath("plot.svg"));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(svg.readAll());
        // Vector text: the marks and the range are in the file as words.
        for (const char* part : {"<svg", "1:4", "1:16", "200 мкс", "5000 мкс", "4801 строка"})
            QVERIFY2(text.contains(QString::fromUtf8(part)), part);
        // The folder does not exist, so the PNG is not saved.
        QVERIFY(!p->sweepTab->sweepPlot->savePng(dir.filePath("no/such/folder/plot.png")));
    }

    // The plot reads on its own: round ticks with units on both axes, a legend.
    void thePlotsSvgHasTicksAndALegend() {
        PlanningWindow* p = openedAfter("4", "1000", "250");
        Retype(p->sweepTab->fromEdit, "200");
        Retype(p->sweepTab->toEdit, "5000");
        Retype(p->sweepTab->stepEdit, "1");
        QTRY_VERIFY_WITH_TIMEOUT(p->sweepTab->sweepPlot->hasSweep(), 20000);
        QTemporaryDir dir;
        QVERIFY(p->sweepTab->sweepPlot->saveSvg(dir.filePath("plot.svg")));
        QFile file(dir.filePath("plot.svg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList texts;
        QXmlStreamReader xml(&file);
        // Every text element's content, whitespace simplified.
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
                texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
        QVERIFY(!xml.hasError());
        // Two series: strokes in the period's and in the duration's colour.
        file.seek(0);
        const QByteArray svg = file.readAll();
        // Two series in their colours.
        QVERIFY(svg.contains("stroke=\"#1e4fb4\""));
        QVERIFY(svg.contains("stroke=\"#e08a1e\""));
        // x ticks are whole мкс; y ticks are percents.
        const QStringList xTicks = texts.filter(QRegularExpression(QString::fromUtf8("^\\d+ мкс$")));
        const QStringList yTicks = texts.filter(QRegularExpression("^-?\\d+(,\\d+)? %$"));
        QVERIFY2(xTicks.size() >= 4, qPrintable(texts.join(" | ")));
        QVERIFY2(yTicks.size() >= 3, qPrintable(texts.join(" | ")));
        // At round values: 1, 2 or 5 times a power of ten apart.
        const double step = xTicks[1].split(' ')[0].toDouble() - xTicks[0].split(' ')[0].toDouble();
        // The tick step over its power of ten: ticks 1000 and 2000 мкс give a step of 1000 and a
        // mantissa of 1.
        const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
        QVERIFY2(mantissa == 1 || mantissa == 2 || mantissa == 5, qPrintable(xTicks.join(" | ")));
        // The legend names both series, the refusal and the prescalers.
        for (const char* legend : {"отклонение периода", "отклонение длительности", "отказ", "1:4", "1:16"})
            QVERIFY2(texts.contains(QString::fromUtf8(legend)), legend);
    }

    // The row under the pointer is read out and selected in the table,
    // within the rows the view holds at a time or beyond them.
    void thePointerOverThePlotPicksARow_data() {
        QTest::addColumn<QStringList>("range");  // from, to, step in мкс
        QTest::newRow("4801 rows") << QStringList{"200", "5000", "1"};
        // About a million rows, more than the view holds at a time.
        QTest::newRow("a million rows") << QStringList{"100", "4099,999", "0,004"};
    }
    void thePointerOverThePlotPicksARow() {
        QFETCH(QStringList, range);
        PlanningWindow* p = openedAfter("4", "1000", "250");
        QVERIFY(QTest::qWaitForWindowExposed(p));
        Retype(p->sweepTab->fromEdit, range[0]);
        Retype(p->sweepTab->toEdit, range[1]);
        Retype(p->sweepTab->stepEdit, range[2]);
        QTRY_VERIFY_WITH_TIMEOUT(p->sweepTab->sweepPlot->hasSweep(), 20000);
        const std::uint64_t rows = p->sweepTab->sweepModel()->sweep()->RowCount();
        // Repaint first, so the click is laid against the drawn plot.
        p->sweepTab->sweepPlot->repaint();
        // A click in the plot's middle selects one row.
        QTest::mouseClick(p->sweepTab->sweepPlot, Qt::LeftButton, {},
                          QPoint(p->sweepTab->sweepPlot->width() / 2, p->sweepTab->sweepPlot->height() / 2));
        QTRY_COMPARE(p->sweepTab->sweepTable->selectionModel()->selectedRows().size(), 1);
        const QModelIndex selected = p->sweepTab->sweepTable->selectionModel()->selectedRows()[0];
        const std::uint64_t row =
            p->sweepTab->sweepModel()->headerData(selected.row(), Qt::Vertical, Qt::DisplayRole).toULongLong() - 1;
        // The selected row lies between 40 and 60 percent of the rows.
        QVERIFY2(row > rows * 4 / 10 && row < rows * 6 / 10, qPrintable(QString::number(row)));
        // The selected row is in view.
        QVERIFY(p->sweepTab->sweepTable->viewport()->rect().intersects(p->sweepTab->sweepTable->visualRect(selected)));
        const SweepRow core = p->sweepTab->sweepModel()->sweep()->Row(row);
        QCOMPARE(Cell(p, selected.row(), SweepModel::Wanted), ShownValue(core));
        const QString readout = p->sweepTab->sweepPlot->toolTip();
        // The tooltip reads the row in a person's count and its value.
        QVERIFY2(readout.startsWith(
                     QStringLiteral("Строка %1: %2 мкс").arg(row + 1).arg(Cell(p, selected.row(), SweepModel::Wanted))),
                 qPrintable(readout));
        if (const CaseResult* r = core.Case.Result())
            QVERIFY2(readout.contains(QString::fromStdString(BytesAsHex(r->Nearest.Bytes))), qPrintable(readout));
    }

    void closesWithTheMainWindow() {
        // showPlanning with no calculation still gives a window.
        PlanningWindow* p = f()->showPlanning();
        // Its own top-level window.
        QCOMPARE(p->window(), static_cast<QWidget*>(p));
        // The main window is its parent.
        QCOMPARE(p->parentWidget(), static_cast<QWidget*>(f()));
        // The property marks it as a program window.
        QVERIFY(p->property("programWindow").toBool());
        QCOMPARE(QAccessible::queryAccessibleInterface(p)->text(QAccessible::Name),
                 QString::fromUtf8("Подбор параметров"));
    }
};

// QTEST_MAIN creates the QApplication and runs each private slot.
QTEST_MAIN(PlanningTest)
#include "planning_test.moc"
