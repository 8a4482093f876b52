// The window as it opens, its selectors, its error report and its link.
#include <QDesktopServices>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <functional>
#include <memory>

#include "form_fixture.h"

// Records every URL that QDesktopServices would otherwise open. The link test registers this
// object for the https, http and file schemes by the slot name "open", so the string given to
// setUrlHandler must keep matching the slot's name.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // The URLs handed on, in the order they came; the link test judges what was passed on by
    // counting and reading these entries.
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.append(url); }
};

// Qt Test runs init before and cleanup after each private slot, so every test function gets a
// newly built main window with recording presenters and the "," decimal separator, and nothing a
// test changes carries over to the next one.
class FormTest : public QObject {
    Q_OBJECT
    std::unique_ptr<FormFixture> fx;
    // Valid only between init and cleanup; outside them fx holds no fixture.
    TForm1* f() { return fx->form; }

private slots:
    void init() { fx = std::make_unique<FormFixture>(); }
    // Resetting runs the fixture's destructor, which deletes the window, clears both presenters
    // and sets the separator back to "." before the next test builds its own fixture.
    void cleanup() { fx.reset(); }

    // Every widget's text as the window opens, compared one pair at a time so that a failure names
    // the first text that differs.
    void initialTexts() {
        const QList<QPair<QWidget*, QString>> expected = {
            {f()->Label21, "Автор: Tirvalo,"},
            {f()->Label22, "https://example.org"},
            {f()->Label20, QString(130, '-')},
            {f()->Label13, QString(130, '-')},
            {f()->Label8, QString(129, '-')},
            {f()->CheckBox1, "Стереть данные из EEPROM"},
            {f()->CheckBox2, "Записать данные в EEPROM"},
            {f()->Label9, "Период импульсов:"},
            {f()->Label11, "Частота импульсов:"},
            {f()->Label7, "Длительность имп:"},
            {f()->Label12, "Скважность:"},
            {f()->Label10, "Тактовая частота:"},
            {f()->Button1, "Рассчитать"},
            {f()->Label18, "Предделитель:"},
            {f()->Label16, "Минимальная длительность импульсов:"},
            {f()->Label14, "(шаг длительности)"},
            {f()->Label15, "Максимальный период импульсов:"},
            {f()->Label19, "(с текущим значением предделителя)"},
            {f()->Label17, "Данные для загрузки в контроллер:"},
            {f()->Label4, "bin"},
            {f()->Label5, "dec"},
            {f()->Label6, "hex"},
            {f()->Label1, "Байт 1:"},
            {f()->Label2, "Байт 2:"},
            {f()->Label3, "Байт 3:"},
            {f()->Edit10, ""},
            {f()->Edit11, ""},
            {f()->Edit12, ""},
            {f()->Edit13, ""},
            {f()->Edit14, "0"},
            {f()->Edit19, ""},
            {f()->Edit16, "0"},
            {f()->Edit17, "мкс"},
            {f()->Edit15, "0"},
            {f()->Edit18, "мкс"},
            {f()->Edit1, "00000000"},
            {f()->Edit2, "00000000"},
            {f()->Edit3, "00000000"},
            {f()->Edit4, "0"},
            {f()->Edit5, "0"},
            {f()->Edit6, "0"},
            {f()->Edit7, "0"},
            {f()->Edit8, "0"},
            {f()->Edit9, "0"},
        };
        // The widget's type decides which text() is read. A widget that is none of the three types
        // leaves actual empty, so it could pass only with an expected empty text.
        for (const auto& [widget, text] : expected) {
            QString actual;
            if (auto* l = qobject_cast<QLabel*>(widget))
                actual = l->text();
            else if (auto* e = qobject_cast<QLineEdit*>(widget))
                actual = e->text();
            else if (auto* b = qobject_cast<QAbstractButton*>(widget))
                actual = b->text();
            QCOMPARE(actual, text);
        }
        // Cyrillic с in the selector items, small г in the first pulse-frequency item.
        const QList<QPair<UnitSelector*, QStringList>> selectors = {{f()->ComboBox1, {"МГц", "кГц", "Гц"}},
                                                                    {f()->ComboBox2, {"мкс", "мс", "с"}},
                                                                    {f()->ComboBox3, {"мкс", "мс", "с"}},
                                                                    {f()->ComboBox4, {"Мгц", "кГц", "Гц"}}};
        // What each selector shows while no item is chosen: currentIndex is -1 below, yet the edit
        // part already holds the first unit's text.
        const QStringList initial = {"МГц", "мкс", "мкс", "МГц"};
        for (int i = 0; i < selectors.size(); ++i) {
            UnitSelector* s = selectors[i].first;
            QStringList items;
            for (int k = 0; k < s->count(); ++k) items << s->itemText(k);
            QCOMPARE(items, selectors[i].second);
            // -1: the first unit is only shown as text and is not a selected item, so code that
            // reads the index sees no unit yet.
            QCOMPARE(s->currentIndex(), -1);
            QCOMPARE(s->currentText(), initial[i]);
        }
        // Checks the literal in this source: its last letter must be U+0441, the Cyrillic с, so
        // the comparisons above are made against the Cyrillic spelling of the units.
        QVERIFY(QString("мкс").endsWith(QChar(0x0441)));
        QVERIFY(!f()->CheckBox1->isChecked() && !f()->CheckBox2->isChecked());
        QCOMPARE(f()->windowTitle(), QString("Tirvalo"));
        // Edit1, Edit14 and Edit19 are results that only the program writes; Edit10 to Edit13 are
        // where a person types.
        for (QLineEdit* out : {f()->Edit1, f()->Edit14, f()->Edit19}) QVERIFY(out->isReadOnly());
        for (QLineEdit* in : {f()->Edit10, f()->Edit11, f()->Edit12, f()->Edit13}) QVERIFY(!in->isReadOnly());
    }

    void focusStartsInTheFirstByteFieldWithNothingSelected() {
        // The fixture shows and activates the window, and focus must then be in Edit1 with no text
        // selected, since typing would otherwise replace a selection.
        QCOMPARE(QApplication::focusWidget(), f()->Edit1);
        QVERIFY(!f()->Edit1->hasSelectedText());
    }

    // Presses Tab once from wherever focus is, once per expected name, and records the widget
    // reached each time. The list ends with Edit1, where focus started, so the chain must close
    // into a cycle.
    void tabOrder() {
        const QStringList expected = {
            "Edit2",     "Edit3",  "Edit4",     "Edit5",   "Edit6",     "Edit7",  "Edit8",     "Edit9",  "CheckBox1",
            "CheckBox2", "Edit10", "ComboBox1", "Edit11",  "ComboBox2", "Edit13", "ComboBox4", "Edit12", "ComboBox3",
            "Edit14",    "Edit16", "Edit17",    "Button1", "Edit15",    "Edit18", "Edit19",    "Edit1"};
        QStringList visited;
        for (int i = 0; i < expected.size(); ++i) {
            // The key goes to the current focus widget, so each step starts where the previous Tab
            // landed and a single wrong link shifts every name after it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
        // A binary byte field entered by Tab selects nothing; the others all.
        QVERIFY(!f()->Edit1->hasSelectedText());
        // TabFocusReason gives the same entry as a Tab press without moving the rest of the chain.
        // Edit4 holds "0", so the whole text must come up selected, unlike the binary field Edit1.
        f()->Edit4->setFocus(Qt::TabFocusReason);
        QCOMPARE(f()->Edit4->selectedText(), QString("0"));
    }

    void fonts() {
        // QFontInfo describes the font the system actually matched, so fixedPitch and bold are
        // checked on the resolved font and not only on the request.
        const QFontInfo window(f()->Edit10->font());
        QVERIFY(window.fixedPitch());
        QVERIFY(window.bold());
        // Pixel sizes, not point sizes, so the checks do not depend on the screen's resolution.
        QCOMPARE(f()->Edit10->font().pixelSize(), 19);
        QVERIFY(f()->Label9->font().italic());
        QCOMPARE(f()->Label14->font().pixelSize(), 16);
        QVERIFY(f()->Label22->font().underline());
        QVERIFY(!QFontInfo(f()->Label8->font()).fixedPitch());
        QCOMPARE(f()->Label8->font().pixelSize(), 13);
        // The three dashed rules must stay plain: neither bold nor italic.
        for (QLabel* rule : {f()->Label20, f()->Label13, f()->Label8}) {
            QVERIFY(!QFontInfo(rule->font()).bold());
            QVERIFY(!rule->font().italic());
        }
        // Whole-pixel advances keep the designed widths: 35 characters in 385.
        QCOMPARE(QFontMetrics(f()->Label16->font()).horizontalAdvance(QString(35, 'M')), 385);
    }

    void layoutFitsWithoutScrollBarsAndNeverMoves() {
        auto* area = f()->findChild<QScrollArea*>("scrollArea");
        QVERIFY(area);
        // The window opens at this exact size, and at this size the scroll area needs no scroll
        // bars.
        QCOMPARE(f()->size(), QSize(407, 615));
        QVERIFY(!area->horizontalScrollBar()->isVisible() && !area->verticalScrollBar()->isVisible());
        const QRect button = f()->Button1->geometry();
        // The button's position in the designed layout; the last check of this test compares
        // against it again after the window grows.
        QCOMPARE(button, QRect(240, 224, 121, 25));
        // Each rule is 129 or 130 dashes long and must still fit within 390 pixels.
        for (QLabel* rule : {f()->Label20, f()->Label13, f()->Label8}) QVERIFY(rule->width() <= 390);
        // Smaller than the content: both scroll bars must appear. QTRY_VERIFY polls because the
        // layout is updated through later events.
        f()->resize(300, 400);
        QTRY_VERIFY(area->horizontalScrollBar()->isVisible() && area->verticalScrollBar()->isVisible());
        // Larger than the content: the horizontal bar goes, and the button keeps its geometry, so
        // the content keeps fixed positions and is not stretched.
        f()->resize(900, 900);
        QTRY_VERIFY(!area->horizontalScrollBar()->isVisible());
        QCOMPARE(f()->Button1->geometry(), button);
    }

    void selectorCompletesAPrefixWithoutRegardToCase() {
        UnitSelector* clock = f()->ComboBox1;
        Focus(clock);
        // Selecting everything first makes the typed letter replace the shown text, as when a
        // person starts the field over.
        clock->lineEdit()->selectAll();
        TypeText(clock, "к");
        // "к" begins only "кГц", item 1, so that item is chosen at once.
        QCOMPARE(clock->currentIndex(), 1);
        QCOMPARE(clock->currentText(), QString("кГц"));
        // The completed remainder stays selected, so the next letter a person types overwrites it
        // rather than being appended.
        QCOMPARE(clock->lineEdit()->selectedText(), QString("Гц"));

        // With the text emptied, the next letter is matched from the start of the items.
        clock->lineEdit()->clear();
        TypeText(clock, "г");
        QCOMPARE(clock->currentIndex(), 2);
        // A small "г" chooses item 2 ("Гц"), while the shown text stays in small letters: the
        // match ignores case, but the item's spelling is not written back.
        QCOMPARE(clock->currentText(), QString("гц"));

        // A character that starts no item is typed and keeps the selection.
        clock->lineEdit()->end(false);
        // "x" starts no item, so it is appended at the caret after "гц".
        TypeText(clock, "x");
        QCOMPARE(clock->currentText(), QString("гцx"));
        // The unmatched letter leaves the chosen item as it was: index 2 holds while the text
        // reads "гцx".
        QCOMPARE(clock->currentIndex(), 2);
    }

    void selectorBackspaceLeavesNoItemSelected() {
        UnitSelector* period = f()->ComboBox2;
        // Item 1 ("мс") chosen by the program, then the caret is put after its last letter.
        period->selectItem(1);
        Focus(period);
        period->lineEdit()->end(false);
        // Backspace removes the "с", leaving "м", which no longer names an item, so the selection
        // is cleared to -1.
        Backspace(period);
        QCOMPARE(period->currentIndex(), -1);
        QCOMPARE(period->currentText(), QString("м"));
        // Empty text part: backspace does nothing.
        period->selectItem(2);
        // Cleared text: there is nothing to delete, so the index chosen just before (2) must be
        // left untouched.
        period->lineEdit()->clear();
        Backspace(period);
        QCOMPARE(period->currentIndex(), 2);
    }

    void selectorSelectsOnlyWhenPickedTypedOrSet() {
        UnitSelector* duration = f()->ComboBox3;
        Focus(duration);
        // setText is not typing, and Return does not pick an item for it either, so the index
        // stays -1 although the text equals item 1.
        duration->lineEdit()->setText("мс");
        TypeKey(duration, Qt::Key_Return, "\r");
        QCOMPARE(duration->currentIndex(), -1);
        // Leaving the field by Tab ends the edit, and that does not match the text to an item
        // either; the text "мс" stays as it was typed.
        QTest::keyClick(duration, Qt::Key_Tab);  // editing finished
        QCOMPARE(duration->currentIndex(), -1);
        QCOMPARE(duration->currentText(), QString("мс"));

        // ComboBox4's first item is spelled "Мгц" with a small г, and selectItem shows exactly
        // that text.
        f()->ComboBox4->selectItem(0);
        QCOMPARE(f()->ComboBox4->currentText(), QString("Мгц"));
        QVERIFY(f()->ComboBox4->maxVisibleItems() == 8);
    }

    // Each row pairs a message with the text the report shows. The rows fit one rule: a full stop
    // is added only when the last character's code is above that of '.', so a letter, digit, ':'
    // or '?' get one, while '.', '!', ',' and '\'' do not. An empty message stays empty.
    void reportAppendsAFullStopAfterCharactersAboveIt_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Floating point overflow"
                                << "Floating point overflow.";
        QTest::newRow("cyrillic") << "ошибка"
                                  << "ошибка.";
        QTest::newRow("digit") << "code 7"
                               << "code 7.";
        QTest::newRow("colon") << "note:"
                               << "note:.";
        QTest::newRow("question") << "why?"
                                  << "why?.";
        QTest::newRow("full stop") << "done."
                                   << "done.";
        QTest::newRow("bang") << "stop!"
                              << "stop!";
        QTest::newRow("quote") << "'' is not"
                               << "'' is not.";
        QTest::newRow("apostrophe") << "it's '"
                                    << "it's '";
        QTest::newRow("comma") << "a,"
                               << "a,";
        QTest::newRow("empty") << ""
                               << "";
    }
    void reportAppendsAFullStopAfterCharactersAboveIt() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        // ReportText only builds the text, so the rule is tested without opening any box.
        QCOMPARE(ErrorReport::ReportText(message), shown);
    }

    void applicationTitleFromTheExecutableName() {
        const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        // The title is the executable's first character unchanged, followed by the rest of its
        // name up to the first '.' in small letters: a file named "ABC.x" gives "Abc".
        QCOMPARE(ErrorReport::ApplicationTitle(), name.left(1) + name.section('.', 0, 0).mid(1).toLower());
    }

    void anErrorInAHandlerIsReportedAndTheProgramGoesOn() {
        // "1,,2" has two separators, so the Calculate handler fails on it; clicking the button
        // makes that handler run.
        fx->form->Edit10->setText("1,,2");
        Focus(f()->Edit10);
        Click(f()->Button1);
        QCOMPARE(fx->reports.size(), 1);
        // The report shows the failure's own text with a full stop added, under the application's
        // title.
        QCOMPARE(fx->reports[0].text, QString("'1,,2' is not a valid floating point value."));
        QCOMPARE(fx->reports[0].title, ErrorReport::ApplicationTitle());
        // Focus is handed back to the control that had it, and the next
        // command works.
        QCOMPARE(QApplication::focusWidget(), f()->Button1);
        f()->Edit10->clear();
        // Edit10 still has focus after clear, so the typed "4" lands there; the other fields are
        // focused by TypeInto.
        TypeText(f()->Edit10, "4");
        TypeInto(f()->Edit11, "1000");
        TypeInto(f()->Edit12, "250");
        Click(f()->Button1);
        // With 4 МГц, 1000 and 250 the calculation goes through, and Edit19 shows the prescaler
        // 1:4.
        QCOMPARE(f()->Edit19->text(), QString("1:4"));
        // Something that is not an exception with a message: an empty report.
        QVERIFY(!ErrorReport::Guard([] { throw 42; }));
        QCOMPARE(fx->reports.last().text, QString());
    }

    // The real box, looked at while it is open; `look` runs then and closes it.
    void showRealReport(const QString& message, const std::function<void(QMessageBox*)>& look) {
        // Clearing the presenter makes ErrorReport::Show open a real QMessageBox; the fixture's
        // recording presenter stays gone for the rest of this test.
        ErrorReport::SetPresenter({});
        bool looked = false;
        // Show blocks in the box's own event loop, so the check has to run from a zero-delay
        // timer, which fires inside that loop while the box is open.
        QTimer::singleShot(0, [&] {
            QMessageBox* box = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) box = b;
            QVERIFY(box);
            look(box);
            looked = true;
            // Clicking Ok ends the box's loop, and only then does Show return.
            box->button(QMessageBox::Ok)->click();
        });
        ErrorReport::Show(message);
        // looked proves the timer ran and the box was seen before Show returned.
        QVERIFY(looked);
    }

    void theRealReportDisablesTheWindowAndHasTheStopIcon() {
        showRealReport("Floating point overflow", [&](QMessageBox* box) {
            QCOMPARE(box->windowTitle(), ErrorReport::ApplicationTitle());
            QCOMPARE(box->icon(), QMessageBox::Critical);
            // The main window is disabled while the box is open; the check after it shows the
            // window enabled again once the box is closed.
            QVERIFY(!f()->isEnabled());
            auto* label = box->findChild<QLabel*>("qt_msgbox_label");
            QCOMPARE(label->text(), QString("Floating point overflow."));
        });
        QVERIFY(f()->isEnabled());
    }

    // 20000 digits give more lines than the screen is high; 600 digits give a long line that must
    // still wrap.
    void theReportShowsALongUnbrokenTextWhole_data() {
        QTest::addColumn<int>("digits");
        QTest::newRow("600 digits") << 600;
        QTest::newRow("20000 digits, taller than the screen") << 20000;
    }
    void theReportShowsALongUnbrokenTextWhole() {
        QFETCH(int, digits);
        // The quote, 'a' and the digits contain no space, so the label has no ordinary place to
        // break a line.
        const QString message = "'a" + QString(digits, '7') + "' is not a valid floating point value";
        showRealReport(message, [&](QMessageBox* box) {
            auto* label = box->findChild<QLabel*>("qt_msgbox_label");
            QVERIFY(label);
            // Screen readers get the message and its full stop with nothing inserted.
            QCOMPARE(label->accessibleName(), message + ".");
            // The shown text carries zero-width spaces (U+200B) at which the label may wrap; with
            // them removed it must equal the message exactly.
            QCOMPARE(QString(label->text()).remove(QChar(0x200B)), message + ".");
            const QRect screen = box->screen()->availableGeometry();
            QVERIFY(box->frameGeometry().width() <= screen.width());
            QVERIFY(box->frameGeometry().height() <= screen.height());
            // Every line is laid out within the label's width: nothing runs off.
            QVERIFY(label->heightForWidth(label->width()) <= label->height());
            QVERIFY(label->sizeHint().width() <= screen.width());
        });
    }

    void enterPressesTheButtonOnlyWhenItHasTheFocus() {
        Focus(f()->Edit10);
        // Return in a line edit and in a check box must not press Calculate; any press would
        // record a box, since the clock is empty.
        TypeKey(f()->Edit10, Qt::Key_Return, "\r");
        Focus(f()->CheckBox1);
        TypeKey(f()->CheckBox1, Qt::Key_Return, "\r");
        QCOMPARE(fx->boxes.size(), 0);
        Focus(f()->Button1);
        TypeKey(f()->Button1, Qt::Key_Return, "\r");
        // Return on the focused button presses it, and Space below does too; each press adds a
        // box.
        QCOMPARE(fx->boxes.size(), 1);
        QTest::keyClick(f()->Button1, Qt::Key_Space);
        QCOMPARE(fx->boxes.size(), 2);
        // With Edit10 empty, Calculate's first box asks for the clock frequency.
        QCOMPARE(fx->boxes[0].text, QString("Тактовую частоту введи!"));
    }

    void linkHandsOnExactlyItsCaption() {
        UrlCatcher catcher;
        // The same catcher takes all three schemes, so any URL the click hands on is recorded and
        // no browser starts.
        QDesktopServices::setUrlHandler("https", &catcher, "open");
        QDesktopServices::setUrlHandler("http", &catcher, "open");
        QDesktopServices::setUrlHandler("file", &catcher, "open");
        Click(f()->Label22);
        QCOMPARE(catcher.opened.size(), 1);
        // The URL handed on is the label's caption exactly, with nothing added or changed.
        QCOMPARE(catcher.opened[0].toString(), f()->Label22->text());
        QCOMPARE(f()->Label22->cursor().shape(), Qt::PointingHandCursor);
        // Only web addresses are handed on.
        f()->Label22->setText("file:///etc/passwd");
        Click(f()->Label22);
        QCOMPARE(catcher.opened.size(), 1);
        // The catcher is a local object, so its handlers are removed before it is destroyed.
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("http");
        QDesktopServices::unsetUrlHandler("file");
        // Neither click may raise an error report.
        QVERIFY(fx->reports.isEmpty());
    }
};

// QTEST_MAIN creates the QApplication and runs every private slot of FormTest in turn.
QTEST_MAIN(FormTest)
#include "form_test.moc"
