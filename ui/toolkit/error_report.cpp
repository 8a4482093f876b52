#include "error_report.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <exception>

#include "message_box.h"

namespace ErrorReport {
namespace {

Presenter& CurrentPresenter() {
    static Presenter presenter;
    return presenter;
}

// A run of more characters than this without a break gets break
// opportunities, so that a long quoted text wraps instead of running off.
constexpr int kLongestRun = 40;

QString WithBreakOpportunities(const QString& text) {
    QString out;
    int run = 0;
    for (QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > kLongestRun) {
            out += QChar(0x200B);  // zero-width space
            run = 1;
        }
        out += c;
    }
    return out;
}

// The whole message, wrapped, and scrolled where it is taller than a good
// part of the screen. A reader hears the message as it is.
void SetMessage(QMessageBox& box, const QString& text) {
    box.setText(WithBreakOpportunities(text));
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!label || !grid) return;
    label->setAccessibleName(text);
    const QScreen* screen = box.screen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    const int width = available.width() / 2;
    const QRect lines =
        label->fontMetrics().boundingRect(QRect(0, 0, width, available.height()), Qt::TextWordWrap, label->text());
    if (lines.height() <= available.height() / 2) return;
    int row, column, rows, columns;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
    grid->removeWidget(label);
    auto* area = new QScrollArea(&box);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(label);
    area->setMinimumSize(width + area->verticalScrollBar()->sizeHint().width(), available.height() / 2);
    grid->addWidget(area, row, column, rows, columns);
}

void ShowBox(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Critical, title, QString(), QMessageBox::Ok);
    SetMessage(box, text);
    // Not modal, which would keep the main window from being closed: every
    // window is disabled instead while the report is open.
    MessageBox::Wait(box);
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
    } catch (...) {}
    Show(message);
    return false;
}

}  // namespace ErrorReport
