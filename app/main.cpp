#include <QApplication>
#include <memory>

#include "application_setup.h"
#include "tform1.h"
#include "toolkit/error_report.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    PrepareApplication();
    std::unique_ptr<TForm1> window;
    // A failure while the window is made or first shown is reported, and
    // the program ends without running the event loop.
    if (!ErrorReport::Guard([&] {
            window = std::make_unique<TForm1>();
            window->show();
        }))
        return 0;
    application.exec();
    return 0;
}
