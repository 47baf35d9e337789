/*
 * Claims a record by locking it and returning without unlocking; the table must stay open to keep
 * the slot.
 */
#include "shell/station_slot.h"

std::uint32_t StationSlot::take()
{
    if (!m_table.Used())
        return 0;
    for (bool more = m_table.GoTop() && !m_table.EoF(); more; more = m_table.Skip() && !m_table.EoF())
        if (m_table.superRLOCK())
            return m_table.RECNO();
    return 0;
}

void StationSlot::release()
{
    if (m_table.Used())
        m_table.Close();
}
