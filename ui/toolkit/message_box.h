#pragma once
// The plain message box of the Calculate command: no owner window, no icon,
// OK alone. The main window stays enabled while it is open.
#include <QString>
#include <functional>

class QMessageBox;

namespace MessageBox {

// Returns once the user has closed the box.
void Show(const QString& text, const QString& title);

// Shows a box without modality and returns once it is closed: the box's
// own event loop ends when the box does, and at once when the program is
// ending.
void Wait(QMessageBox& box);

using Presenter = std::function<void(const QString& text, const QString& title)>;
void SetPresenter(Presenter presenter);

}  // namespace MessageBox
