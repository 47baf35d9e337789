/*
 * Sends the text unquoted to one logging category at critical level, then returns.
 */
#include "platform/gui/programmer_error.h"

namespace platform::gui {

Q_LOGGING_CATEGORY(lcProgrammerError, "telv.programmer-error")

void flagProgrammerError(const QString& what)
{
    qCCritical(lcProgrammerError).noquote() << what;
}

} // namespace platform::gui
