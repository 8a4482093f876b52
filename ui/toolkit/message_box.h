#pragma once
// The plain message box of the Calculate command: no owner window, no icon,
// OK alone. The main window stays enabled while it is open.
#include <QString>
#include <functional>

namespace MessageBox {

// Returns once the user has closed the box.
void Show(const QString& text, const QString& title);

using Presenter = std::function<void(const QString& text, const QString& title)>;
void SetPresenter(Presenter presenter);

}  // namespace MessageBox
