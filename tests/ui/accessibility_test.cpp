// What a screen reader gets from the real form through Qt's accessibility
// interfaces, and Qt's own texts in Russian.
#include <QAbstractItemView>
#include <QAccessible>
#include <QMenu>
#include <memory>

#include "application_setup.h"
#include "form_fixture.h"

// init builds a fresh FormFixture before each slot and cleanup destroys it after, so no test sees
// another's form state.
class AccessibilityTest : public QObject {
    Q_OBJECT
    std::unique_ptr<FormFixture> fx;
    TForm1* f() { return fx->form; }

    static QAccessibleInterface* Of(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

private slots:
    void init() { fx = std::make_unique<FormFixture>(); }
    void cleanup() { fx.reset(); }

    void theWindowIsAFrameWithItsCaption() {
        QAccessibleInterface* window = Of(f());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QString("Tirvalo"));
    }

    // Each row names a control by object name, then gives its expected role, name, value text,
    // description and read-only state. Read-only output fields still report the editable-text
    // role.
    void eachControlReads_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("readOnly");
        const int text = QAccessible::EditableText, combo = QAccessible::ComboBox;
        QTest::newRow("period") << "Edit11" << text << "Период импульсов:"
                                << ""
                                << "" << false;
        QTest::newRow("clock") << "Edit10" << text << "Тактовая частота:"
                               << ""
                               << "" << false;
        QTest::newRow("period unit") << "ComboBox2" << combo << "Единица периода, мкс"
                                     << "мкс"
                                     << "" << false;
        QTest::newRow("frequency unit") << "ComboBox4" << combo << "Единица частоты, МГц"
                                        << "МГц"
                                        << "" << false;
        QTest::newRow("duration unit") << "ComboBox3" << combo << "Единица длительности, мкс"
                                       << "мкс"
                                       << "" << false;
        QTest::newRow("clock unit") << "ComboBox1" << combo << "Единица тактовой частоты, МГц"
                                    << "МГц"
                                    << "" << false;
        // The duty ratio field starts as "0", while the prescaler field starts empty.
        QTest::newRow("duty ratio") << "Edit14" << text << "Скважность:"
                                    << "0"
                                    << "" << true;
        QTest::newRow("prescaler") << "Edit19" << text << "Предделитель:"
                                   << ""
                                   << "" << true;
        // The description spells out the unit that the short text abbreviates.
        QTest::newRow("step unit") << "Edit17" << text << "Единица шага длительности"
                                   << "мкс"
                                   << "микросекунды" << true;
        QTest::newRow("longest period unit") << "Edit18" << text << "Единица максимального периода"
                                             << "мкс"
                                             << "микросекунды" << true;
        QTest::newRow("byte 2 hex") << "Edit8" << text << "Байт 2, hex"
                                    << "0"
                                    << "" << true;
    }
    void eachControlReads() {
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, description);
        QFETCH(bool, readOnly);
        QAccessibleInterface* a = Of(f()->findChild<QWidget*>(control));
        QVERIFY(a);
        QCOMPARE(int(a->role()), role);
        QCOMPARE(a->text(QAccessible::Name), name);
        // A combo box's value is the unit it shows. An edit's value is its whole text through the
        // text interface, or an empty string when it has none.
        if (role == QAccessible::ComboBox)
            QCOMPARE(a->text(QAccessible::Value), value);
        else
            QCOMPARE(a->textInterface() ? a->textInterface()->text(0, a->textInterface()->characterCount()) : QString(),
                     value);
        QCOMPARE(a->text(QAccessible::Description), description);
        const QAccessible::State s = a->state();
        // Read-only and editable must always be opposites, and every control must take focus.
        QCOMPARE(bool(s.readOnly), readOnly);
        QCOMPARE(bool(s.editable), !readOnly);
        QVERIFY(s.focusable);
        // All listed controls must share Edit11's parent in the accessibility tree.
        QCOMPARE(a->parent()->object(), f()->Edit11->parentWidget());
    }

    // These inputs make the result unit field show microseconds. Setting the text directly changes
    // the description, so the description follows the text the field currently shows.
    void aResultUnitReadsAsTheUnitItShows() {
        TypeInto(f()->Edit10, "4");
        TypeInto(f()->Edit11, "1000");
        TypeInto(f()->Edit12, "250");
        Click(f()->Button1);
        QCOMPARE(f()->Edit18->text(), QString::fromUtf8("мкc"));  // a Latin c
        QCOMPARE(Of(f()->Edit18)->text(QAccessible::Description), QString("микросекунды"));
        f()->Edit18->setText(QString::fromUtf8("мc"));
        QCOMPARE(Of(f()->Edit18)->text(QAccessible::Description), QString("миллисекунды"));
        f()->Edit18->setText("c");
        QCOMPARE(Of(f()->Edit18)->text(QAccessible::Description), QString("секунды"));
    }

    // Item 1 of the period selector is milliseconds, and the selector's name carries that unit.
    // Its child 0 is the line edit, named without the unit.
    void aSelectorsNameFollowsItsUnitAndItsTextPartIsNamed() {
        QAccessibleInterface* a = Of(f()->ComboBox2);
        f()->ComboBox2->selectItem(1);
        QCOMPARE(a->text(QAccessible::Name), QString("Единица периода, мс"));
        QAccessibleInterface* text = a->child(0);
        QVERIFY(text);
        QCOMPARE(text->object(), f()->ComboBox2->lineEdit());
        QCOMPARE(text->text(QAccessible::Name), QString("Единица периода"));
        QCOMPARE(a->indexOfChild(text), 0);
    }

    // Closed, the combo box has one child, its line edit. The open popup adds its list view as
    // child 1. QTRY waits because showing and hiding the popup is not immediate.
    void aClosedListIsNotThereToRead() {
        QAccessibleInterface* a = Of(f()->ComboBox1);
        QCOMPARE(a->childCount(), 1);
        QVERIFY(a->state().collapsed && !a->state().expanded);
        f()->ComboBox1->showPopup();
        QTRY_VERIFY(f()->ComboBox1->view()->isVisible());
        QCOMPARE(a->childCount(), 2);
        QCOMPARE(a->child(1)->object(), f()->ComboBox1->view());
        QVERIFY(a->state().expanded);
        f()->ComboBox1->hidePopup();
        QTRY_COMPARE(a->childCount(), 1);
    }

    // An output field offers reading but no editing interface. Selection number 0 set to
    // characters 1..3 selects "02" in the widget itself, and reads back as (1, 3).
    void anOutputFieldsTextCanBeReadAndSelected() {
        f()->Edit15->setText("1024");
        QAccessibleTextInterface* t = Of(f()->Edit15)->textInterface();
        QVERIFY(t);
        QVERIFY(!Of(f()->Edit15)->editableTextInterface());
        QCOMPARE(t->characterCount(), 4);
        QCOMPARE(t->text(1, 3), QString("02"));
        t->setSelection(0, 1, 3);
        QCOMPARE(f()->Edit15->selectedText(), QString("02"));
        int start = -1, end = -1;
        t->selection(0, &start, &end);
        QCOMPARE(QPoint(start, end), QPoint(1, 3));
    }

    // The text after a tab, the shortcut, is dropped before checking. Each remaining item must
    // hold Cyrillic and no run of three Latin letters. At least six items must be present.
    void theContextMenuOfAFieldIsRussian() {
        LoadStandardTranslations();
        std::unique_ptr<QMenu> menu(f()->Edit11->createStandardContextMenu());
        QStringList texts;
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                texts << action->text().section(QLatin1Char('\t'), 0, 0);  // without the shortcut
        QVERIFY(texts.size() >= 6);
        for (const QString& text : texts) {
            QVERIFY2(!text.contains(QRegularExpression("[A-Za-z]{3,}")), qPrintable(text));
            QVERIFY2(text.contains(QRegularExpression("[\\x{0400}-\\x{04FF}]")), qPrintable(text));
        }
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
