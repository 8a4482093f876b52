// The planning window: reached without a control of its own, starting from
// the main window's last calculation, checking what is typed into it.
#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <memory>

#include "form_fixture.h"
#include "planning/planning_window.h"

class PlanningTest : public QObject {
    Q_OBJECT
    std::unique_ptr<FormFixture> fx;
    TForm1* f() { return fx->form; }

    void activateMain() {
        QApplication::setActiveWindow(f());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(f()));
    }
    void calculate(const QString& clock, const QString& period, const QString& duration) {
        activateMain();
        for (QLineEdit* e : {f()->Edit10, f()->Edit11, f()->Edit12}) e->clear();
        TypeInto(f()->Edit10, clock);
        TypeInto(f()->Edit11, period);
        TypeInto(f()->Edit12, duration);
        Click(f()->Button1);
    }
    PlanningWindow* planning() { return f()->findChild<PlanningWindow*>(); }
    PlanningWindow* openWithCtrlR(QWidget* from) {
        activateMain();
        Focus(from);
        TypeKey(from, Qt::Key_R, QString(QChar(0x12)), Qt::ControlModifier);
        PlanningWindow* p = planning();
        if (p && !QTest::qWaitForWindowExposed(p)) return nullptr;
        return p;
    }
    PlanningWindow* openedAfter(const QString& clock, const QString& period, const QString& duration) {
        calculate(clock, period, duration);
        PlanningWindow* p = f()->showPlanning();
        QApplication::setActiveWindow(p);
        return p;
    }

private slots:
    void init() { fx = std::make_unique<FormFixture>(); }
    void cleanup() { fx.reset(); }

    void madeOnlyOnRequestAndOpenedByCtrlRFromAnyControl() {
        calculate("4", "1000", "250");
        QVERIFY(!planning());
        for (QWidget* from : std::initializer_list<QWidget*>{f()->Edit10, f()->ComboBox3, f()->Edit8, f()->Button1}) {
            const QStringList before = ResultTexts(f()) << f()->Edit10->text() << f()->Edit13->text();
            PlanningWindow* p = openWithCtrlR(from);
            QVERIFY2(p && p->isVisible(), qPrintable(from->objectName()));
            // The key typed nothing and ran no handler.
            QCOMPARE(ResultTexts(f()) << f()->Edit10->text() << f()->Edit13->text(), before);
            p->hide();
        }
        QCOMPARE(f()->findChildren<PlanningWindow*>().size(), 1);
        QVERIFY(fx->reports.isEmpty());
    }

    void theMenusOpenIt() {
        calculate("4", "1000", "250");
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), f()->Edit5->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(f()->Edit5, &event);
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        QAction* entry = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == QString::fromUtf8("Подбор параметров…")) entry = a;
        QVERIFY(entry);
        QCOMPARE(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
        entry->trigger();
        menu->close();
        QVERIFY(planning() && planning()->isVisible());
        QVERIFY(f()->Edit5->toolTip().contains("Ctrl+R"));
        // The window's own menu has it too.
        bool inWindowMenu = false;
        for (QAction* a : f()->actions()) inWindowMenu = inWindowMenu || a == entry;
        QVERIFY(inWindowMenu);
    }

    void startsFromTheLastCalculationAndLeavesTheMainWindowAlone() {
        activateMain();
        f()->CheckBox2->setChecked(true);
        f()->ComboBox2->setCurrentIndex(1);  // мс
        PlanningWindow* p = openedAfter("4", "1,5", "250");
        QCOMPARE(p->clockEdit->text(), QString("4"));
        QCOMPARE(p->periodEdit->text(), QString("1,5"));
        QCOMPARE(p->periodUnit->currentIndex(), 1);
        QCOMPARE(p->durationEdit->text(), QString("250"));
        QCOMPARE(p->durationUnit->currentIndex(), 0);
        QVERIFY(!p->eraseCheck->isChecked());
        QVERIFY(p->writeCheck->isChecked());
        const auto in = p->readInputs();
        QVERIFY(in);
        QCOMPARE(in->F, 4e6);
        QCOMPARE(in->T, 1.5e-3);
        QCOMPARE(in->D, 250e-6);
        QVERIFY(in->write && !in->erase);

        const QStringList before = ResultTexts(f()) << f()->Edit11->text();
        p->periodEdit->setText("2");
        p->clockEdit->setText("8");
        QCOMPARE(ResultTexts(f()) << f()->Edit11->text(), before);
        // The next calculation replaces what was typed here.
        calculate("8", "1", "0,5");
        QCOMPARE(p->clockEdit->text(), QString("8"));
        QCOMPARE(p->periodEdit->text(), QString("1"));
        QVERIFY(fx->reports.isEmpty());
    }

    void badInputsGetTheirMessagesBesideTheField_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a number") << "clockEdit" << "4,,"
                                      << "«4,,» — не число.";
        QTest::newRow("empty") << "periodEdit" << ""
                               << "Введите число.";
        QTest::newRow("zero clock") << "clockEdit" << "0"
                                    << "Нужно число больше нуля.";
        QTest::newRow("negative duration") << "durationEdit" << "-1"
                                           << "Нужно число не меньше нуля.";
        QTest::newRow("beyond the range") << "periodEdit" << "1E400"
                                          << "«1E400» — слишком большое число.";
        QTest::newRow("full stop") << "durationEdit" << "2.5"
                                   << "«2.5» — не число.";
    }
    void badInputsGetTheirMessagesBesideTheField() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        PlanningWindow* p = openedAfter("4", "1000", "250");
        auto* edit = p->findChild<QLineEdit*>(field);
        auto* label = p->findChild<QLabel*>(QString(field).replace("Edit", "Message"));
        QVERIFY(edit && label);
        edit->setText(text);
        QCOMPARE(label->text(), message);
        QCOMPARE(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Description), message);
        QVERIFY(!p->readInputs());
        edit->setText("5");
        QCOMPARE(label->text(), QString());
        QVERIFY(p->readInputs());
        QVERIFY(fx->reports.isEmpty());
    }

    void closesWithTheMainWindow() {
        PlanningWindow* p = f()->showPlanning();
        QCOMPARE(p->window(), static_cast<QWidget*>(p));
        QCOMPARE(p->parentWidget(), static_cast<QWidget*>(f()));
        QVERIFY(p->property("programWindow").toBool());
        QCOMPARE(QAccessible::queryAccessibleInterface(p)->text(QAccessible::Name),
                 QString::fromUtf8("Подбор параметров"));
    }
};

QTEST_MAIN(PlanningTest)
#include "planning_test.moc"
