// The cheapest Qt Widgets program: one empty window of the same size.
#include <QApplication>
#include <QWidget>

#include "first_paint.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(407, 615);
    FirstPaint probe;
    window.show();
    return application.exec();
}
