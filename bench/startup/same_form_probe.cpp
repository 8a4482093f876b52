// The same form with none of our code: the class that uic generates from
// ui/tform1.ui, its controls as plain Qt widgets, shown by a bare main. It
// pays for the same controls and texts as the program; only what our code
// adds on top (fonts, selectors, handlers) is missing.
#include <QApplication>
#include <QWidget>

#include "first_paint.h"
#include "ui_tform1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    Ui::TForm1 form;
    form.setupUi(&window);
    FirstPaint probe;
    window.show();
    return application.exec();
}
