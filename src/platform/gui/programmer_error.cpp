#include "platform/gui/programmer_error.h"

namespace platform::gui {

Q_LOGGING_CATEGORY(lcProgrammerError, "telv.programmer-error")

void reportProgrammerError(const QString& what)
{
    qCCritical(lcProgrammerError).noquote() << what;
}

} // namespace platform::gui
