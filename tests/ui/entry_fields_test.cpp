// Typing into the four entry fields: the editing rule, the period and
// frequency following each other, and the duty ratio.
#include <QtTest/qtestspontaneevent.h>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <memory>
#include <utility>

#include "form_fixture.h"

namespace {
// Backspace travels through the key column as this control character. That lets editingRule tell
// it apart and send it with Backspace() instead of TypeKey().
const QChar kBackspace(8);

// The selection as anchor and caret: nothing is selected where they are
// equal, and the caret is the end that moves. The editing table makes it as
// a person does: Shift+arrows from the anchor to the caret, or the keys a
// row names.
enum class Select { Arrows, All, ShiftHome };

// Recovers the anchor from Qt's start/end pair. When the caret sits at selectionStart the anchor
// must be selectionEnd; otherwise it is selectionStart. For "12345" selected leftwards from 4 to
// 1, start is 1, end is 4 and the caret is 1, giving {4, 1}. With nothing selected, both values
// are the caret.
std::pair<int, int> AnchorAndCaret(const QLineEdit* e) {
    const int caret = e->cursorPosition();
    if (!e->hasSelectedText()) return {caret, caret};
    const int start = e->selectionStart(), end = e->selectionEnd();
    return {caret == start ? end : start, caret};
}
}  // namespace

// Each private slot runs as one test. init builds a fresh FormFixture before it and cleanup
// destroys it after, so field texts, unit choices and recorded reports never carry over between
// tests.
class EntryFieldsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<FormFixture> fx;
    // Valid only between init and cleanup, while fx holds a fixture.
    TForm1* f() { return fx->form; }
    // Looks the field up by object name. findChild returns null for a name the form lacks, and
    // callers dereference the result, so names must match the form's children.
    InputField* Field(const QString& name) { return f()->findChild<InputField*>(name); }

private slots:
    void init() { fx = std::make_unique<FormFixture>(); }
    void cleanup() { fx.reset(); }

    // Each row holds a field, the text and selection before, how the selection is made, the key,
    // and the text and selection expected after. Select is stored as an int column and cast back
    // in editingRule.
    void editingRule_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("select");
        QTest::addColumn<QChar>("key");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("anchorAfter");
        QTest::addColumn<int>("caretAfter");
        struct Row {
            const char* before;
            int anchor, caret;
            QChar key;
            const char* after;
            int anchorAfter, caretAfter;
            // Rows that leave select out build their selection with Shift+arrows.
            Select select = Select::Arrows;
        };
        // Unnamed rows are named from their data, with the key printed as four hex digits so
        // control characters stay readable. {"1250", 2, 2, '7'} becomes "1250 2@2..0037".
        const auto add = [](const QString& field, const Row& r, const char* name = nullptr) {
            const QByteArray row = name ? QByteArray(name)
                                        : QStringLiteral("%1 %2@%3..%4 %5")
                                              .arg(r.before)
                                              .arg(r.anchor)
                                              .arg(r.caret)
                                              .arg(r.key.unicode(), 4, 16, QLatin1Char('0'))
                                              .toUtf8();
            // The field name prefixes every row name, so the same Row added for each field still
            // gets a distinct row name.
            QTest::addRow("%s %s", qPrintable(field), row.constData())
                << field << QString(r.before) << r.anchor << r.caret << int(r.select) << r.key << QString(r.after)
                << r.anchorAfter << r.caretAfter;
        };
        const QChar ctrlB(2), enter(13), escape(27);
        // A digit or comma is inserted at the left end of any selection without removing the
        // selected text, and the caret lands just after it. For example, "12345" selected from 1
        // to 4 plus '9' gives "192345" with the caret at 2. A second comma is accepted into the
        // text as well.
        const Row any[] = {
            {"1250", 2, 2, '7', "12750", 3, 3},
            {"1250", 0, 0, '7', "71250", 1, 1},
            {"1250", 4, 4, '7', "12507", 5, 5},
            {"12345", 1, 4, '9', "192345", 2, 2},
            {"12345", 4, 1, '9', "192345", 2, 2},  // made leftwards, it starts at its left end all the same
            {"1,5", 3, 3, ',', "1,5,", 4, 4},
            {"1250", 0, 4, '7', "71250", 1, 1},
            // Discarded: the text, the selection and the caret's end stay.
            {"1250", 2, 2, 'a', "1250", 2, 2},
            {"1250", 2, 2, '.', "1250", 2, 2},
            {"1250", 2, 2, QChar(0x0436), "1250", 2, 2},
            {"1250", 2, 2, ' ', "1250", 2, 2},
            {"1250", 2, 2, ctrlB, "1250", 2, 2},
            {"12345", 1, 4, 'a', "12345", 1, 4},
            {"12345", 4, 1, 'a', "12345", 4, 1},
            {"12345", 0, 5, QChar(0x0436), "12345", 0, 5},
            {"12345", 1, 4, ctrlB, "12345", 1, 4},
            {"12345", 4, 0, ctrlB, "12345", 4, 0},
            {"12345", 1, 4, enter, "12345", 1, 4},
            {"12345", 4, 1, escape, "12345", 4, 1},
        };
        for (const QString field : {"Edit10", "Edit11", "Edit12", "Edit13"})
            for (const Row& r : any) add(field, r);
        // On the period, duration and frequency fields, backspace removes the one character before
        // the selection's left end and clears the selection. When that end is 0, it changes
        // nothing, whichever way the selection runs or however it was made.
        for (const QString field : {"Edit11", "Edit12", "Edit13"}) {
            add(field, {"12345", 1, 4, kBackspace, "2345", 0, 0}, "backspace over a selection");
            add(field, {"12345", 4, 1, kBackspace, "2345", 0, 0}, "backspace over a leftward selection");
            add(field, {"1250", 2, 2, kBackspace, "150", 1, 1}, "backspace at 2");
            // A backspace at 0 removes nothing and keeps whatever is selected.
            add(field, {"1250", 0, 0, kBackspace, "1250", 0, 0}, "backspace at 0");
            add(field, {"1000", 0, 4, kBackspace, "1000", 0, 4, Select::All}, "select all, backspace");
            add(field, {"1000", 4, 0, kBackspace, "1000", 4, 0, Select::ShiftHome}, "Shift+Home, backspace");
            add(field, {"51000", 1, 0, kBackspace, "51000", 1, 0}, "Shift+Left from 1, backspace");
            add(field, {"12345", 0, 3, kBackspace, "12345", 0, 3}, "rightward selection from 0, backspace");
        }
        // The clock field keeps plain line-edit backspace. A selection is deleted ("12345" with
        // 1..4 selected leaves "15"), select-all empties the text, and a one-character selection
        // at the front is removed.
        add("Edit10", {"12345", 1, 4, kBackspace, "15", 1, 1}, "backspace over a selection");
        add("Edit10", {"1250", 2, 2, kBackspace, "150", 1, 1}, "backspace at 2");
        add("Edit10", {"1250", 0, 0, kBackspace, "1250", 0, 0}, "backspace at 0");
        add("Edit10", {"1000", 0, 4, kBackspace, "", 0, 0, Select::All}, "select all, backspace");
        add("Edit10", {"51000", 1, 0, kBackspace, "1000", 0, 0}, "Shift+Left from 1, backspace");
    }
    // Puts the caret at the anchor, then builds the selection with real key presses. The selection
    // is therefore the one a person's keys produce, not one set directly.
    void editingRule() {
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(int, anchor);
        QFETCH(int, caret);
        QFETCH(int, select);
        QFETCH(QChar, key);
        QFETCH(QString, after);
        QFETCH(int, anchorAfter);
        QFETCH(int, caretAfter);
        InputField* e = Field(field);
        Focus(e);
        e->setText(before);
        e->setCursorPosition(anchor);
        switch (Select(select)) {
            case Select::Arrows:
                // Sends one Shift+arrow per character, in the direction from anchor to caret.
                // Anchor 4 with caret 1 sends three Shift+Left.
                for (int i = anchor; i != caret; i += caret > anchor ? 1 : -1)
                    TypeKey(e, caret > anchor ? Qt::Key_Right : Qt::Key_Left, QString(), Qt::ShiftModifier);
                break;
            case Select::All: TypeKey(e, Qt::Key_A, QString(QChar(0x01)), Qt::ControlModifier); break;
            case Select::ShiftHome: TypeKey(e, Qt::Key_Home, QString(), Qt::ShiftModifier); break;
        }
        // Checks the selection before the key, so a row whose setup missed the intended anchor and
        // caret fails here rather than at the result.
        QCOMPARE(AnchorAndCaret(e), std::make_pair(anchor, caret));
        // Other keys go through TypeKey, with the key code KeyFor gives for the character and the
        // character itself as the event text.
        if (key == kBackspace)
            Backspace(e);
        else
            TypeKey(e, KeyFor(key), QString(key));
        QCOMPARE(e->text(), after);
        QCOMPARE(AnchorAndCaret(e), std::make_pair(anchorAfter, caretAfter));
    }

    // A person selecting the digit just typed at the front and pressing
    // backspace: nothing changes, and undo still takes back the typing.
    void aBackspaceAtTheFrontKeepsTheSelectionAndTheUndo() {
        TypeInto(f()->Edit11, "1000");
        TypeKey(f()->Edit11, Qt::Key_A, QString(QChar(0x01)), Qt::ControlModifier);
        TypeText(f()->Edit11, "5");
        QCOMPARE(f()->Edit11->text(), QString("51000"));
        TypeKey(f()->Edit11, Qt::Key_Left, QString(), Qt::ShiftModifier);
        // The unit change recomputes nothing. The frequency checked below can therefore only come
        // from the handler run by the backspace that left the text alone.
        f()->ComboBox2->selectItem(1);
        Backspace(f()->Edit11);
        QCOMPARE(f()->Edit11->text(), QString("51000"));
        QCOMPARE(f()->Edit11->selectedText(), QString("5"));
        QCOMPARE(f()->Edit11->cursorPosition(), 0);
        // Recomputed all the same, with the unit now in force: 51 s.
        QCOMPARE(f()->Edit13->text(), QString("0,0196078431372549"));
        // One undo removes the typed "5" and reaches "1000". So the backspace that changed nothing
        // left no undo step of its own in front of it.
        TypeKey(f()->Edit11, Qt::Key_Z, QString(QChar(0x1A)), Qt::ControlModifier);
        QCOMPARE(f()->Edit11->text(), QString("1000"));
    }

    void aFieldEnteredByTabHasItsWholeTextSelected() {
        f()->Edit11->setText("2");
        Focus(f()->ComboBox1);
        QTest::keyClick(f()->ComboBox1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f()->Edit11);
        QCOMPARE(f()->Edit11->selectedText(), QString("2"));
        // The typed digit goes in front of the Tab-selected "2" instead of replacing it, by the
        // same rule as editingRule's rows.
        TypeText(f()->Edit11, "5");
        QCOMPARE(f()->Edit11->text(), QString("52"));
    }

    void periodGivesFrequencyThenDurationGivesTheRatio() {
        TypeInto(f()->Edit11, "2");
        // The frequency and its unit are written from the period alone. The ratio stays "0" while
        // the duration is empty.
        QCOMPARE(f()->Edit13->text(), QString("500"));
        QCOMPARE(f()->ComboBox4->currentIndex(), 1);
        QCOMPARE(f()->ComboBox4->currentText(), QString("кГц"));
        QCOMPARE(f()->Edit14->text(), QString("0"));
        TypeInto(f()->Edit12, "1");
        // Once a duration exists, the ratio is period over duration: 2 over 1 gives "2".
        QCOMPARE(f()->Edit14->text(), QString("2"));
        QVERIFY(fx->reports.isEmpty());
    }

    void aDiscardedKeyRecomputesWithTheUnitInForce() {
        TypeInto(f()->Edit11, "2");
        f()->ComboBox2->selectItem(1);  // a unit change by itself recomputes nothing
        QCOMPARE(f()->Edit13->text(), QString("500"));
        QCOMPARE(f()->ComboBox4->currentText(), QString("кГц"));
        // The discarded "x" leaves the text alone but still runs the recompute. That recompute
        // reads the period in the newly selected unit, so the frequency unit changes while the
        // number stays "500".
        TypeText(f()->Edit11, "x");
        QCOMPARE(f()->Edit11->text(), QString("2"));
        QCOMPARE(f()->Edit13->text(), QString("500"));
        QCOMPARE(f()->ComboBox4->currentText(), QString("Гц"));
    }

    void backspaceAtTheStartStillRecomputes() {
        TypeInto(f()->Edit12, "1");
        TypeInto(f()->Edit11, "4");
        QCOMPARE(f()->Edit14->text(), QString("4"));
        f()->ComboBox3->selectItem(1);
        f()->ComboBox2->selectItem(2);
        f()->Edit11->setCursorPosition(0);
        // The backspace at position 0 removes nothing, yet the recompute runs with both new units.
        // Period 4 now gives 0,25 Гц, and the ratio becomes 4000 where it was 4 with the old
        // units.
        Backspace(f()->Edit11);
        QCOMPARE(f()->Edit11->text(), QString("4"));
        QCOMPARE(f()->Edit13->text(), QString("0,25"));
        QCOMPARE(f()->ComboBox4->currentText(), QString("Гц"));
        QCOMPARE(f()->Edit14->text(), QString("4000"));
    }

    void aCommaAloneIsZero() {
        TypeInto(f()->Edit11, "5");
        TypeInto(f()->Edit12, "1");
        QCOMPARE(f()->Edit13->text(), QString("200"));
        f()->Edit11->clear();
        // The lone comma reads as zero. A zero period leaves the frequency at its last value and
        // resets the ratio to "0".
        TypeText(f()->Edit11, ",");
        QCOMPARE(f()->Edit13->text(), QString("200"));  // zero: the frequency stays
        QCOMPARE(f()->Edit14->text(), QString("0"));
        QVERIFY(fx->reports.isEmpty());
    }

    void aSecondCommaIsReportedAndChangesNothingElse() {
        TypeInto(f()->Edit12, "1");
        TypeInto(f()->Edit11, "1,5");
        const QString frequency = f()->Edit13->text(), ratio = f()->Edit14->text();
        const int unit = f()->ComboBox4->currentIndex();
        QCOMPARE(ratio, QString("1,5"));
        TypeText(f()->Edit11, ",");
        QCOMPARE(f()->Edit11->text(), QString("1,5,"));
        // Each failing key produces exactly one report. The frequency, its unit and the ratio keep
        // the values captured before the comma.
        QCOMPARE(fx->reports.size(), 1);
        QCOMPARE(fx->reports[0].text, QString("'1,5,' is not a valid floating point value."));
        QCOMPARE(f()->Edit13->text(), frequency);
        QCOMPARE(f()->ComboBox4->currentIndex(), unit);
        QCOMPARE(f()->Edit14->text(), ratio);
        // The fixture saw the window disabled while the report was up, and the form is enabled
        // again once it is gone.
        QVERIFY(fx->windowDisabledDuringReport);
        QVERIFY(f()->isEnabled());
        // The focus and caret come back to the field; every key reports again
        // until backspace removes the comma.
        QCOMPARE(QApplication::focusWidget(), f()->Edit11);
        QCOMPARE(f()->Edit11->cursorPosition(), 4);
        // "1,5,2" still fails to convert, so the typed digit reports again.
        TypeText(f()->Edit11, "2");
        QCOMPARE(fx->reports.size(), 2);
        Backspace(f()->Edit11);
        QCOMPARE(fx->reports.size(), 3);  // 1,5, still fails
        Backspace(f()->Edit11);
        QCOMPARE(fx->reports.size(), 3);
        QCOMPARE(f()->Edit11->text(), QString("1,5"));
    }

    void aBadDurationReportsOnlyOnceThereIsAPeriod() {
        TypeInto(f()->Edit12, "1,,");
        // While the period is still empty, the unparsable duration produces no report.
        QVERIFY(fx->reports.isEmpty());
        TypeInto(f()->Edit11, "2");
        // The period converted and wrote the frequency before the duration failed.
        QCOMPARE(f()->Edit13->text(), QString("500"));
        QCOMPARE(fx->reports.size(), 1);
        QCOMPARE(fx->reports[0].text, QString("'1,,' is not a valid floating point value."));
        QCOMPARE(f()->Edit14->text(), QString("0"));
    }

    void bothTextsBadQuotesThePeriod() {
        f()->Edit11->setText("1,,");
        f()->Edit12->setText("2,,");
        // setText runs no recompute, as theClockFieldRecomputesNothing shows with an empty
        // frequency. Both bad texts are therefore in place before the discarded "x" runs the
        // handler.
        Focus(f()->Edit12);
        TypeText(f()->Edit12, "x");
        // value(0) gives a default entry when nothing was reported, so this comparison fails
        // cleanly instead of indexing an empty list.
        QCOMPARE(fx->reports.value(0).text, QString("'1,,' is not a valid floating point value."));
    }

    void frequencyGivesPeriod_data() {
        QTest::addColumn<QString>("typed");
        // The index to select in the frequency unit selector first, or -1 to keep the form's
        // initial choice.
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("periodUnit");
        QTest::newRow("50 Гц") << "50" << 2 << "20"
                               << "мс";
        QTest::newRow("2 МГц untouched") << "2" << -1 << "0,5"
                                         << "мкс";
        QTest::newRow("5000 Гц") << "5000" << 2 << "200"
                                 << "мкс";
        QTest::newRow("0,5 Гц") << "0,5" << 2 << "2"
                                << "с";
    }
    void frequencyGivesPeriod() {
        QFETCH(QString, typed);
        QFETCH(int, unit);
        QFETCH(QString, period);
        QFETCH(QString, periodUnit);
        if (unit >= 0) f()->ComboBox4->selectItem(unit);
        TypeInto(f()->Edit12, "2");
        TypeInto(f()->Edit13, typed);
        QCOMPARE(f()->Edit11->text(), period);
        QCOMPARE(f()->ComboBox2->currentText(), periodUnit);
        // The ratio comes from the period text just written (2 мкс of duration).
        const double seconds = periodUnit == "мс" ? 1e-3 : periodUnit == "с" ? 1 : 1e-6;
        // For "50" at index 2 the period is 20 мс, and 20e-3 / 2e-6 gives 10000. For "2"
        // untouched, 0,5 мкс gives 0.25.
        QCOMPARE(f()->Edit14->text(), QString::fromStdString(tirvalo::FormatNumber(static_cast<double>(
                                          tirvalo::ParseNumber(period.toStdString()) * seconds / 2e-6))));
    }

    void zeroPeriodAndZeroDurationLeaveTheirDependents() {
        TypeInto(f()->Edit11, "4");
        TypeInto(f()->Edit12, "2");
        QCOMPARE(f()->Edit14->text(), QString("2"));
        f()->Edit11->clear();
        // A zero period keeps the frequency computed from 4 and only resets the ratio.
        TypeText(f()->Edit11, "0");
        QCOMPARE(f()->Edit13->text(), QString("250"));
        QCOMPARE(f()->Edit14->text(), QString("0"));
        // setText recomputes nothing, so the period is back to 4 without touching the frequency or
        // ratio.
        f()->Edit11->setText("4");
        f()->Edit12->clear();
        TypeText(f()->Edit12, "0");
        QCOMPARE(f()->Edit14->text(), QString("0"));
        // "0," still reads as zero, so the ratio stays "0".
        TypeText(f()->Edit12, ",");
        QCOMPARE(f()->Edit14->text(), QString("0"));
        // Emptying the period with backspace leaves both as they were.
        f()->Edit12->clear();
        TypeInto(f()->Edit12, "1");
        QCOMPARE(f()->Edit14->text(), QString("4"));
        // end(false) moves the caret to the end without selecting, so the backspace deletes the
        // lone "4".
        f()->Edit11->end(false);
        Backspace(f()->Edit11);
        QCOMPARE(f()->Edit11->text(), QString());
        QCOMPARE(f()->Edit13->text(), QString("250"));
        QCOMPARE(f()->Edit14->text(), QString("4"));
    }

    void theClockFieldRecomputesNothing() {
        f()->Edit11->setText("2");
        f()->Edit12->setText("1");
        // Typing into the clock field, even the unparsable "8,,", runs no recompute and no report.
        // The frequency stays empty although the period and duration texts are set.
        TypeInto(f()->Edit10, "8,,");
        Backspace(f()->Edit10);
        QCOMPARE(f()->Edit10->text(), QString("8,"));
        QCOMPARE(f()->Edit13->text(), QString());
        QCOMPARE(f()->Edit14->text(), QString("0"));
        QVERIFY(fx->reports.isEmpty());
    }

    void shortcutsKeepTheirEffectAndUpdateNothing() {
        TypeInto(f()->Edit11, "2");
        QCOMPARE(f()->Edit13->text(), QString("500"));
        // The clipboard text contains a letter, so the paste shows whether pasted text is
        // filtered.
        QApplication::clipboard()->setText("7a");
        f()->Edit11->end(false);
        TypeKey(f()->Edit11, Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
        QCOMPARE(f()->Edit11->text(), QString("27a"));  // pasted text is not filtered
        QCOMPARE(f()->Edit13->text(), QString("500"));
        QVERIFY(fx->reports.isEmpty());
        TypeKey(f()->Edit11, Qt::Key_A, QString(QChar(0x01)), Qt::ControlModifier);
        QCOMPARE(f()->Edit11->selectedText(), QString("27a"));
        TypeKey(f()->Edit11, Qt::Key_C, QString(QChar(0x03)), Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("27a"));
        f()->Edit11->setCursorPosition(0);
        // Delete at 0 removes the "2" after the caret, unlike backspace at 0, which removes
        // nothing.
        TypeKey(f()->Edit11, Qt::Key_Delete, QString(QChar(0x7F)));
        QCOMPARE(f()->Edit11->text(), QString("7a"));
        // Undo brings back the deleted "2" without any report.
        TypeKey(f()->Edit11, Qt::Key_Z, QString(QChar(0x1A)), Qt::ControlModifier);
        QCOMPARE(f()->Edit11->text(), QString("27a"));
        QVERIFY(fx->reports.isEmpty());
    }

    // Period 2 мкс gives 500 кГц; the period unit is then changed behind the
    // handlers' back, so that any handler run changes a field.
    void armForAHandlerRun() {
        // This is also a private slot, so Qt Test runs it once as a test of its own, besides the
        // calls from the tests below.
        TypeInto(f()->Edit11, "2");
        // The period unit changes here without a recompute. The next handler run then reads 2 in
        // the new unit and rewrites the frequency unit, which the state snapshots would catch.
        f()->ComboBox2->selectItem(1);
        QCOMPARE(f()->Edit13->text(), QString("500"));
    }

    void modifiedKeysTypeNothingAndRunNoHandler_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("selected");
        const struct {
            const char* name;
            Qt::Key key;
            const char* text;
            Qt::KeyboardModifiers mods;
        } keys[] = {
            {"Alt+A", Qt::Key_A, "a", Qt::AltModifier},
            {"Alt+5", Qt::Key_5, "5", Qt::AltModifier},
            {"Alt+Shift+A", Qt::Key_A, "A", Qt::AltModifier | Qt::ShiftModifier},
            {"Alt+comma", Qt::Key_Comma, ",", Qt::AltModifier},
            {"Ctrl+5", Qt::Key_5, "5", Qt::ControlModifier},
            {"Ctrl+comma", Qt::Key_Comma, ",", Qt::ControlModifier},
            {"Super+5", Qt::Key_5, "5", Qt::MetaModifier},
            {"Super+A", Qt::Key_A, "a", Qt::MetaModifier},
        };
        // Eight modified keys on each of the four fields, with and without a selection, make 64
        // rows.
        for (const char* field : {"Edit10", "Edit11", "Edit12", "Edit13"})
            for (const auto& k : keys)
                for (bool selected : {false, true})
                    QTest::addRow("%s %s%s", field, k.name, selected ? " over a selection" : "")
                        << field << int(k.key) << QString(k.text) << int(k.mods) << selected;
    }
    void modifiedKeysTypeNothingAndRunNoHandler() {
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, modifiers);
        QFETCH(bool, selected);
        armForAHandlerRun();
        InputField* e = Field(field);
        Focus(e);
        // Edit11 keeps the "2" left by armForAHandlerRun; the other fields get a text that can
        // hold a caret or selection.
        if (field != "Edit11") e->setText("1250");
        if (selected)
            e->selectAll();
        else
            e->setCursorPosition(1);
        const QString selection = e->selectedText();
        // Snapshots every field text and both unit texts, so either a typed character or a
        // recompute shows up as a difference.
        const auto state = [&] {
            return QStringList{f()->Edit10->text(),          f()->Edit11->text(), f()->Edit12->text(),
                               f()->Edit13->text(),          f()->Edit14->text(), f()->ComboBox2->currentText(),
                               f()->ComboBox4->currentText()};
        };
        const QStringList before = state();
        TypeKey(e, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(state(), before);
        QCOMPARE(e->selectedText(), selection);
        QVERIFY(fx->reports.isEmpty());
    }

    void ctrlLetterAndAltGrCharactersStillReachTheHandler() {
        armForAHandlerRun();
        // Ctrl+B types nothing but, unlike the modified keys in the table, still runs the handler.
        TypeKey(f()->Edit11, Qt::Key_B, QString(QChar(0x02)), Qt::ControlModifier);
        QCOMPARE(f()->Edit11->text(), QString("2"));
        QCOMPARE(f()->ComboBox4->currentText(), QString("Гц"));  // recomputed
        // AltGr (level 3 shift) comes as the group switch: an ordinary character.
        TypeKey(f()->Edit11, Qt::Key_5, "5", Qt::GroupSwitchModifier);
        QCOMPARE(f()->Edit11->text(), QString("25"));
        // "25" in the period unit left by armForAHandlerRun gives a frequency of 40.
        QCOMPARE(f()->Edit13->text(), QString("40"));
    }

    void aSelectorIgnoresAltLetters() {
        Focus(f()->ComboBox1);
        // The selector's text is fully selected before the keys arrive, as it would be on entry.
        f()->ComboBox1->lineEdit()->selectAll();
        TypeKey(f()->ComboBox1, Qt::Key_unknown, QString::fromUtf8("к"), Qt::AltModifier);
        // The Alt letter neither picks an item nor edits the shown text.
        QCOMPARE(f()->ComboBox1->currentIndex(), -1);
        QCOMPARE(f()->ComboBox1->currentText(), QString("МГц"));
        TypeKey(f()->ComboBox1, Qt::Key_5, "5", Qt::ControlModifier);
        QCOMPARE(f()->ComboBox1->currentText(), QString("МГц"));
        TypeKey(f()->ComboBox1, Qt::Key_unknown, QString::fromUtf8("к"));
        // The same letter without a modifier picks item 1.
        QCOMPARE(f()->ComboBox1->currentIndex(), 1);
    }

    void theWheelNeverChangesAUnitAndScrollsTheWindow_data() {
        QTest::addColumn<QSize>("window");
        // 615 is the full window height. The test expects the vertical scroll bar only below it.
        QTest::newRow("full size") << QSize(407, 615);
        QTest::newRow("shrunk until it scrolls") << QSize(300, 200);
    }
    void theWheelNeverChangesAUnitAndScrollsTheWindow() {
        QFETCH(QSize, window);
        f()->resize(window);
        auto* area = f()->findChild<QScrollArea*>("scrollArea");
        QScrollBar* bar = area->verticalScrollBar();
        const bool scrolls = window.height() < 615;
        // QTRY_COMPARE keeps processing events until the resize has been laid out and the bar
        // shows or hides.
        QTRY_COMPARE(bar->isVisible(), scrolls);
        // Starting at the bottom lets a wheel turned upward, with a positive y delta, scroll the
        // window up.
        bar->setValue(bar->maximum());
        const int start = bar->value();
        for (UnitSelector* s : {f()->ComboBox1, f()->ComboBox2, f()->ComboBox3, f()->ComboBox4}) {
            const QString text = s->currentText();
            const QPointF at(s->width() / 2.0, s->height() / 2.0);
            for (int notch = 0; notch < 2; ++notch) {
                QWheelEvent wheel(at, s->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                                  Qt::NoScrollPhase, false);
                // As the window system delivers it: only such a wheel event
                // goes on to the parents when a widget ignores it.
                QSpontaneKeyEvent::setSpontaneous(&wheel);
                // notify delivers the event straight to the selector, as the window system would.
                // Two notches per selector are sent.
                qApp->notify(s, &wheel);
            }
            QCOMPARE(s->currentIndex(), -1);
            QCOMPARE(s->currentText(), text);
        }
        // Only a window that scrolls must move the bar, with the wheel passing up from the
        // selectors.
        if (scrolls) QVERIFY(bar->value() < start);
    }

    void textsLongerThanQtsDefaultLimitAreNeverCut() {
        const QString digits(40000, '1');
        // 40001 characters, past QLineEdit's default maxLength of 32767.
        f()->Edit12->setText(digits + "9");
        Focus(f()->Edit12);
        f()->Edit12->setCursorPosition(0);
        TypeText(f()->Edit12, "2");
        QCOMPARE(f()->Edit12->text(), "2" + digits + "9");
        QApplication::clipboard()->setText(digits);
        f()->Edit11->clear();
        Focus(f()->Edit11);
        // The paste of 40000 characters must also arrive whole.
        TypeKey(f()->Edit11, Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
        QCOMPARE(f()->Edit11->text(), digits);
    }

    void undoAndRedoAfterTypingWithoutRecomputing() {
        TypeInto(f()->Edit12, "1");
        TypeInto(f()->Edit11, "125");
        QCOMPARE(f()->Edit13->text(), QString("8"));
        Backspace(f()->Edit11);
        QCOMPARE(f()->Edit11->text(), QString("12"));
        // Runs one shortcut and asserts that neither the frequency nor the ratio changed.
        const auto press = [&](Qt::Key key, const QString& text, Qt::KeyboardModifiers mods) {
            const QString frequency = f()->Edit13->text(), ratio = f()->Edit14->text();
            TypeKey(f()->Edit11, key, text, mods);
            QCOMPARE(f()->Edit13->text(), frequency);
            QCOMPARE(f()->Edit14->text(), ratio);
        };
        press(Qt::Key_Z, QString(QChar(0x1A)), Qt::ControlModifier);  // the backspace
        QCOMPARE(f()->Edit11->text(), QString("125"));
        press(Qt::Key_Z, QString(QChar(0x1A)), Qt::ControlModifier);  // the typing
        QCOMPARE(f()->Edit11->text(), QString());
        // Redo puts back the typing.
        press(Qt::Key_Y, QString(QChar(0x19)), Qt::ControlModifier);
        QCOMPARE(f()->Edit11->text(), QString("125"));
        // Ctrl+Shift+Z then redoes the backspace too, leaving "12".
        press(Qt::Key_Z, QString(QChar(0x1A)), Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f()->Edit11->text(), QString("12"));
        // A character typed over a selection keeps the selected text, and
        // undoing it gives the text back as it was.
        f()->Edit11->selectAll();
        TypeText(f()->Edit11, "7");
        QCOMPARE(f()->Edit11->text(), QString("712"));
        // Undoing the "7" restores "12" with no recompute.
        press(Qt::Key_Z, QString(QChar(0x1A)), Qt::ControlModifier);
        QCOMPARE(f()->Edit11->text(), QString("12"));
    }

    void anInputMethodCommitIsFilteredToo() {
        Focus(f()->Edit11);
        QInputMethodEvent commit;
        commit.setCommitString("1ж2");
        QApplication::sendEvent(f()->Edit11, &commit);
        QCOMPARE(f()->Edit11->text(), QString("12"));
        // 12 in the default period unit gives 83,3333333333333.
        QCOMPARE(f()->Edit13->text(), QString("83,3333333333333"));
        // A discarded commit leaves a selection as it was.
        f()->Edit11->setSelection(2, -2);
        QInputMethodEvent letter;
        letter.setCommitString("ж");
        QApplication::sendEvent(f()->Edit11, &letter);
        QCOMPARE(f()->Edit11->text(), QString("12"));
        QCOMPARE(AnchorAndCaret(f()->Edit11), std::make_pair(2, 0));
    }

    void withTheFullStopATypedCommaDoesNotConvert() {
        // The fixture from init is destroyed before one built with "." replaces it, so only one
        // form exists at a time.
        fx.reset();
        fx = std::make_unique<FormFixture>(".");
        TypeInto(f()->Edit11, "1,5");
        QCOMPARE(f()->Edit11->text(), QString("1,5"));
        QCOMPARE(fx->reports.size(), 2);  // after the comma and after the 5
        QCOMPARE(fx->reports.last().text, QString("'1,5' is not a valid floating point value."));
        // "1" alone converted before the comma arrived, and that frequency is left as it was.
        QCOMPARE(f()->Edit13->text(), QString("1"));
    }
};

// QTEST_MAIN supplies main, which runs every private slot. The moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(EntryFieldsTest)
#include "entry_fields_test.moc"
