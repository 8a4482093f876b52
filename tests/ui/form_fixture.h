#pragma once
// The real main window, shown headless, with its message boxes and error
// report recorded instead of shown, and a person's way of typing into it.
#include <QApplication>
#include <QtTest>
#include <functional>

#include "number_text.h"
#include "tform1.h"
#include "toolkit/error_report.h"
#include "toolkit/message_box.h"

struct Shown {
    QString title, text;
};

class FormFixture {
public:
    explicit FormFixture(const std::string& separator = ",") {
        tirvalo::SetDecimalSeparator(separator);
        ErrorReport::SetPresenter([this](const QString& title, const QString& text) {
            reports.append({title, text});
            windowDisabledDuringReport = windowDisabledDuringReport && !form->isEnabled();
        });
        MessageBox::SetPresenter([this](const QString& text, const QString& title) {
            boxes.append({title, text});
            if (whileBoxOpen) whileBoxOpen();
        });
        form = new TForm1;
        form->show();
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form)) qWarning("main window not active");
    }
    ~FormFixture() {
        delete form;
        ErrorReport::SetPresenter({});
        MessageBox::SetPresenter({});
        tirvalo::SetDecimalSeparator(".");
    }

    TForm1* form = nullptr;
    QList<Shown> reports, boxes;
    std::function<void()> whileBoxOpen;      // runs while a plain box is "open"
    bool windowDisabledDuringReport = true;  // for every report shown so far
};

inline Qt::Key KeyFor(QChar c) {
    if (c.isDigit() && c.unicode() < 128) return Qt::Key(Qt::Key_0 + (c.unicode() - '0'));
    if (c == QLatin1Char(',')) return Qt::Key_Comma;
    if (c == QLatin1Char('.')) return Qt::Key_Period;
    if (c.unicode() < 128 && c.isLetter()) return Qt::Key(Qt::Key_A + (c.toUpper().unicode() - 'A'));
    return Qt::Key_unknown;
}

inline void TypeKey(QWidget* w, Qt::Key key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::sendKeyEvent(QTest::Press, w, key, text, mods);
    QTest::sendKeyEvent(QTest::Release, w, key, text, mods);
}

// Characters as a keyboard delivers them, Cyrillic included.
inline void TypeText(QWidget* w, const QString& text) {
    for (QChar c : text) TypeKey(w, KeyFor(c), QString(c));
}

inline void Backspace(QWidget* w) { TypeKey(w, Qt::Key_Backspace, QString(QChar(8))); }

inline void Focus(QWidget* w) {
    w->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), w);
}

// Focuses a field with the caret at its end and types.
inline void TypeInto(QLineEdit* field, const QString& text) {
    Focus(field);
    field->end(false);
    TypeText(field, text);
}

inline void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// Everything the Calculate command writes.
inline QStringList CalculatedTexts(const TForm1* f) {
    QStringList texts;
    for (const QLineEdit* e : f->calculatedFields()) texts << e->text();
    return texts;
}

// The same and the duty ratio.
inline QStringList ResultTexts(const TForm1* f) { return CalculatedTexts(f) << f->Edit14->text(); }
