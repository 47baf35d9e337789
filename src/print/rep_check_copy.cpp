/*
 * Looks for a report file in the given folder and, failing that, fetches it from the delivered
 * reports. Each call that does not find the file at once ends with exactly one box.
 */
#include "print/rep_check_copy.h"

#include "admin/global_text.h"
#include "db/base/datafolder.h"
#include "db/settings/sysdrucknames.h"
#include "platform/gui/message_service.h"

#include <QFile>

using db::SysDruckNames;
using platform::gui::infoBox;

bool REP_CHECK_COPY(const QString& folder, const QString& name)
{
    const QString trimmed = name.trimmed();
    if (SysDruckNames::reportFile(folder, trimmed))
        return true;
    const QString reports = globalText("REPORTS");
    const auto delivered = reports.isEmpty() ? std::nullopt : SysDruckNames::reportFile(reports, trimmed);
    if (delivered) {
        // QFile::copy does not overwrite: an existing target makes it fail, and the run falls
        // through to the box below.
        if (QFile::copy(*delivered, db::dataFolder() + trimmed)) {
            infoBox(QStringLiteral("INFO!"), QStringLiteral("Report -> %1 <- Wurde im Verzeichnis ergänzt.").arg(trimmed));
            return true;
        }
    }
    infoBox(QStringLiteral("ACHTUNG!"), QStringLiteral("Diesen Report -> %1 <- gibt es nicht!").arg(trimmed));
    return false;
}
