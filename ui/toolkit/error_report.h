#pragma once
// The application error report: how an error that leaves a handler reaches
// the user, and the guard that keeps exceptions out of Qt's event loop.
#include <QString>
#include <functional>

namespace ErrorReport {

// The title of the report: the executable's name, cut at its first period,
// every character after the first in lower case.
QString ApplicationTitle();

// A message ending in a character above "." gets a "." appended.
QString ReportText(const QString& message);

// Shows the report for a message: stop icon, OK, every window disabled
// while it is open, focus given back afterwards.
void Show(const QString& message);

// Replaces the box a person sees, for tests; an empty function restores it.
using Presenter = std::function<void(const QString& title, const QString& text)>;
void SetPresenter(Presenter presenter);

// Runs a handler; an exception that leaves it is reported here. Returns
// false when one did.
bool Guard(const std::function<void()>& handler);

}  // namespace ErrorReport
