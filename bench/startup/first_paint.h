#pragma once
// Tells the start-up benchmark when the window has been painted once: at the
// end of the first paint pass writes a byte to the descriptor in
// TIRVALO_PAINT_FD, then ends the event loop.
#include <unistd.h>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdlib>

class FirstPaint : public QObject {
public:
    // Any widget's paint: a covered top-level window gets none of its own.
    FirstPaint() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            // Once the whole pass that this paint belongs to is done.
            QTimer::singleShot(0, [] {
                if (const char* fd = std::getenv("TIRVALO_PAINT_FD")) {
                    const char byte = 'p';
                    if (write(std::atoi(fd), &byte, 1) != 1) std::abort();
                }
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool done_ = false;
};
