// The program's own start-up, up to its first paint.
#include <QApplication>

#include "application_setup.h"
#include "first_paint.h"
#include "tform1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    PrepareApplication();
    TForm1 window;
    FirstPaint probe;
    window.show();
    return application.exec();
}
