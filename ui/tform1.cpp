#include "tform1.h"

#include <QDesktopServices>
#include <QEvent>
#include <QUrl>

#include "decimal_symbol.h"
#include "fonts.h"
#include "toolkit/error_report.h"

TForm1* Form1 = nullptr;

// The icon lives in a static library; make sure its resource is linked in.
static void InitResources() { Q_INIT_RESOURCE(resources); }

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    Form1 = this;
    InitResources();
    // Before the controls exist, so that they are laid out in the window
    // font from the start and the default font is never loaded.
    setFont(Fonts::Window());
    setupUi(this);
    move(843, 104);
    applyFonts();
    for (UnitSelector* selector : {ComboBox1, ComboBox2, ComboBox3, ComboBox4}) selector->showInitialState();
    connectHandlers();
    Edit1->setFocus(Qt::OtherFocusReason);
}

void TForm1::applyFonts() {
    for (QWidget* control : clientArea->findChildren<QWidget*>()) {
        const QVariant role = control->property("fontRole");
        if (!role.isValid()) continue;
        control->setFont(Fonts::ForRole(role.toString()));
        // Labels take the size of their captions, but a rule keeps its
        // designed width so that it neither spills nor widens the window.
        if (auto* label = qobject_cast<QLabel*>(control); label && role.toString() != QLatin1String("rule"))
            label->resize(label->sizeHint());
    }
}

void TForm1::connectHandlers() {
    connect(Button1, &QPushButton::clicked, this, [this] {
        ErrorReport::Guard([this] { Button1Click(Button1); });
    });
    connect(Label22, &LinkLabel::clicked, this, [this] {
        ErrorReport::Guard([this] { Label22Click(Label22); });
    });
    const auto bind = [](InputField* field, void (TForm1::*handler)(QObject*, QChar&)) {
        field->setKeyHandler([field, handler](QChar& key) {
            return ErrorReport::Guard([&] { (Form1->*handler)(field, key); });
        });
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

void TForm1::Label22Click(QObject*) {
    // Only a web address is handed on; whether it opens is not our concern.
    const QUrl url(Label22->text(), QUrl::StrictMode);
    if (url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")))
        QDesktopServices::openUrl(url);
}
