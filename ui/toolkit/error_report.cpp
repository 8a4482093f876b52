#include "error_report.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <exception>

namespace ErrorReport {
namespace {

Presenter& CurrentPresenter() {
    static Presenter presenter;
    return presenter;
}

void ShowBox(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace

QString ApplicationTitle() {
    QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    if (name.isEmpty()) name = QCoreApplication::applicationName();
    const int dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0) name.truncate(dot);
    return name.left(1) + name.mid(1).toLower();
}

QString ReportText(const QString& message) {
    if (!message.isEmpty() && message.back().unicode() > u'.') return message + QLatin1Char('.');
    return message;
}

void Show(const QString& message) {
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    QPointer<QWidget> active = QApplication::activeWindow();
    QPointer<QWidget> focused = QApplication::focusWidget();

    // Every window of the program stays disabled while the report is open.
    QList<QPointer<QWidget>> disabled;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->isEnabled()) {
            window->setEnabled(false);
            disabled.append(window);
        }
    }
    const QString title = ApplicationTitle(), text = ReportText(message);
    if (CurrentPresenter()) {
        CurrentPresenter()(title, text);
    } else {
        ShowBox(title, text);
    }
    for (const QPointer<QWidget>& window : disabled)
        if (window) window->setEnabled(true);
    // Without a window manager nothing hands the focus back by itself.
    if (active) active->activateWindow();
    if (focused) focused->setFocus(Qt::OtherFocusReason);
}

void SetPresenter(Presenter presenter) { CurrentPresenter() = std::move(presenter); }

bool Guard(const std::function<void()>& handler) {
    QString message;
    try {
        handler();
        return true;
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
    }
    Show(message);
    return false;
}

}  // namespace ErrorReport
