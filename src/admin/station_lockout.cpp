/*
 * Takes the record locks of the other stations' slots in its constructor and reports through
 * held() whether it got them all.
 */
#include "admin/station_lockout.h"

#include "db/base/dbsys.h"
#include "platform/dbf/table.h"
#include "platform/gui/message_service.h"

StationLockout::StationLockout(std::uint32_t ownSlot)
    : m_table(std::make_unique<dbSYS>())
{
    platform::dbf::Table* stations = m_table->Used() ? m_table->server().table() : nullptr;
    if (!stations)
        return;
    // Starts as held, so a table with no slot but the own one counts as locked out; the first
    // refused lock ends the loop.
    m_held = true;
    for (m_table->GoTop(); m_held && !m_table->EoF(); m_table->Skip())
        if (m_table->RECNO() != ownSlot)
            m_held = stations->lockRecord(m_table->RECNO()).ok();
    if (!m_held)
        static_cast<void>(stations->unlockAll());
}

// Defaulted here because the header only forward-declares dbSYS, and the unique_ptr needs the
// complete type to delete it.
StationLockout::~StationLockout() = default;

void StationLockout::sayOtherStations()
{
    platform::gui::infoBox(QStringLiteral("Hinweis"),
                           QStringLiteral("Es sind mehrere Personen angemeldet die Aktion kann nur bei einer Person "
                                          "durchgeführt werden!"));
}
