/*
 * Turns a request word into a call of the routine plugged in for it. The start-up code and the
 * windows share one set of routines, made on first use.
 */
#include "shell/maintenance.h"

#include "platform/gui/programmer_error.h"

bool MaintenanceRoutines::run(const QString& request) const
{
    const auto missing = [&] {
        platform::gui::flagProgrammerError(QStringLiteral("no routine for the maintenance %1").arg(request));
        return false;
    };
    if (request == QLatin1String("ALTDATEN")) {
        if (!m_takeover)
            return missing();
        m_takeover();
        return true;
    }
    const bool data = request == QLatin1String("DATENPFADVERSCHIEBEN");
    // An unknown word gives false silently; only a known word without its routine is flagged.
    if (!data && request != QLatin1String("BILDERPFADVERSCHIEBEN"))
        return false;
    if (!m_folderMove)
        return missing();
    m_folderMove(data ? QStringLiteral("DATEN") : QStringLiteral("BILDER"));
    return true;
}

MaintenanceRoutines& MaintenanceRoutines::standard()
{
    static MaintenanceRoutines routines;
    return routines;
}
