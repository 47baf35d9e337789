// Soft checks for mistakes in GUI code (a control looked up by a wrong name, a command bound to no
// button): logged under the category "telv.programmer-error" and returned from, never a crash.
// The GUI test main turns such a line into a test failure.
#pragma once

#include <QLoggingCategory>
#include <QString>

namespace platform::gui {

Q_DECLARE_LOGGING_CATEGORY(lcProgrammerError)

void flagProgrammerError(const QString& what);

} // namespace platform::gui
