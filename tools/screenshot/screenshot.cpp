// Saves pictures of the real windows after typing an example into them, as
// a person would: keys into the fields found by name, a click on the button,
// Ctrl+I for the details window. Nothing here knows where a control sits.
//   tirvalo_screenshot MAIN.png [DETAILS.png] [clock period duration]
#include <QApplication>
#include <QtTest>
#include <cstdio>

#include "application_setup.h"
#include "details/details_window.h"
#include "tform1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s MAIN.png [DETAILS.png] [clock period duration]\n", argv[0]);
        return 2;
    }
    PrepareApplication();
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    const QStringList args = QApplication::arguments();
    const bool details = args.size() == 3 || args.size() == 6;
    const QStringList values = args.mid(details ? 3 : 2);
    if (values.size() == 3) {
        for (int i = 0; i < 3; ++i) {
            QLineEdit* field = std::initializer_list<QLineEdit*>{form.Edit10, form.Edit11, form.Edit12}.begin()[i];
            field->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(field, values[i]);
        }
        QTest::mouseClick(form.Button1, Qt::LeftButton);
    }
    QApplication::processEvents();
    if (!form.grab().save(args[1])) return 1;
    if (details) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::ControlModifier);
        DetailsWindow* window = form.findChild<DetailsWindow*>();
        if (!window || !QTest::qWaitForWindowExposed(window)) return 1;
        if (!window->grab().save(args[2])) return 1;
    }
    return 0;
}
