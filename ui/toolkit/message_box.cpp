#include "message_box.h"

#include <QEventLoop>
#include <QMessageBox>

namespace MessageBox {
namespace {

Presenter& CurrentPresenter() {
    static Presenter presenter;
    return presenter;
}

}  // namespace

void Show(const QString& text, const QString& title) {
    if (CurrentPresenter()) {
        CurrentPresenter()(text, title);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
    Wait(box);
}

void Wait(QMessageBox& box) {
    // exec() would make the box modal; wait in a loop of our own instead.
    box.setWindowModality(Qt::NonModal);
    QEventLoop loop;
    QObject::connect(&box, &QMessageBox::finished, &loop, &QEventLoop::quit);
    box.show();
    loop.exec();
}

void SetPresenter(Presenter presenter) { CurrentPresenter() = std::move(presenter); }

}  // namespace MessageBox
