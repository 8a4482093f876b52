// The same form as same_form_probe with the program's fonts applied as the
// program applies them: the window font before the controls are made, then
// each control's own. What is left between this and the program is the rest
// of our code (selectors, handlers, accessibility, translations, the icon).
#include <QApplication>
#include <QWidget>

#include "first_paint.h"
#include "fonts.h"
#include "ui_tform1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFont(Fonts::Window());
    Ui::TForm1 form;
    form.setupUi(&window);
    Fonts::ApplyRoles(form.clientArea);
    FirstPaint probe;
    window.show();
    return application.exec();
}
