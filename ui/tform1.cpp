#include "tform1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QEvent>
#include <QScreen>
#include <QUrl>
#include <algorithm>

#include "application_setup.h"
#include "decimal_symbol.h"
#include "fonts.h"
#include "toolkit/accessibility.h"
#include "toolkit/error_report.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    Form1 = this;
    RegisterResources();
    Accessibility::Install();
    setProperty("programWindow", true);
    // Before the controls exist, so that they are laid out in the window
    // font from the start and the default font is never loaded.
    setFont(Fonts::Window());
    setupUi(this);
    move(843, 104);
    keepOnScreen();
    applyFonts();
    for (UnitSelector* selector : {ComboBox1, ComboBox2, ComboBox3, ComboBox4}) selector->showInitialState();
    connectHandlers();
    setUpDetailsActions();
    Edit1->setFocus(Qt::OtherFocusReason);
}

void TForm1::keepOnScreen() {
    const QScreen* screen = QGuiApplication::screenAt(pos());
    if (!screen) screen = this->screen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    // Before the window manager has framed the window, its frame is the
    // designed one: 415 x 642 outside for 407 x 615 inside.
    const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize(8, 27);
    resize(size().boundedTo(available.size() - frame));
    const QSize outer = size() + frame;
    move(std::clamp(x(), available.left(), available.left() + available.width() - outer.width()),
         std::clamp(y(), available.top(), available.top() + available.height() - outer.height()));
}

void TForm1::applyFonts() { Fonts::ApplyRoles(clientArea); }

void TForm1::connectHandlers() {
    connect(Button1, &QPushButton::clicked, this, [this] { ErrorReport::Guard([this] { Button1Click(Button1); }); });
    connect(Label22, &LinkLabel::clicked, this, [this] { ErrorReport::Guard([this] { Label22Click(Label22); }); });
    const auto bind = [](InputField* field, void (TForm1::*handler)(QObject*, QChar&)) {
        field->setKeyHandler(
            [field, handler](QChar& key) { return ErrorReport::Guard([&] { (Form1->*handler)(field, key); }); });
    };
    bind(Edit10, &TForm1::Edit10KeyPress);
    bind(Edit11, &TForm1::Edit11KeyPress);
    bind(Edit12, &TForm1::Edit12KeyPress);
    bind(Edit13, &TForm1::Edit13KeyPress);
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) DecimalSymbol::ReadFromSystem();
    QWidget::changeEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (!event->isAccepted()) return;
    // The program ends with its main window: open boxes close with it and
    // every nested event loop unwinds.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible()) window->close();
    QCoreApplication::quit();
}

void TForm1::Label22Click(QObject*) {
    // Only a web address is handed on; whether it opens is not our concern.
    const QUrl url(Label22->text(), QUrl::StrictMode);
    if (url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")))
        QDesktopServices::openUrl(url);
}
