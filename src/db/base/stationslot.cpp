/*
 * Claims a slot by locking the first free record and keeping its table open, and counts stations
 * by trying the lock of each record in turn.
 */
#include "db/base/stationslot.h"

#include "db/base/dbsys.h"
#include "util/global_store.h"

StationSlot::StationSlot() : m_table(std::make_unique<dbSYS>())
{
    if (!m_table->Used())
        return;
    for (m_table->GoTop(); !m_table->EoF(); m_table->Skip()) {
        ++m_tried;
        if (m_table->superRLOCK()) {
            m_number = m_table->RECNO();
            SETGLOBAL("ANMELDUNG", platform::runtime::Value::number(m_number));
            return;
        }
    }
}

// Defined here because unique_ptr needs the complete dbSYS to delete it.
StationSlot::~StationSlot() = default;

std::uint32_t USERANZAHL()
{
    dbSYS table;
    std::uint32_t held = 0;
    if (!table.Used())
        return held;
    for (table.GoTop(); !table.EoF(); table.Skip()) {
        if (table.superRLOCK())
            table.superUNlock();
        else
            ++held;
    }
    table.Close();
    return held;
}
