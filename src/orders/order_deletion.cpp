/*
 * Removes an order in two steps, the head first and then the positions found by its number.
 */
#include "orders/order_deletion.h"

#include "db/documents/dbauft_art.h"
#include "shell/record_writer.h"

#include <vector>

bool OrderDeletion::removeCurrent(dbMiet_Auf& orders)
{
    if (orders.EoF())
        return false;
    // Read before the removal, after which another record is current.
    const QString auftrag = orders.A_AUFTRAG.value();
    if (!RecordWriter(orders).remove())
        return false;
    // An empty key would match positions that carry no number, so a blank one deletes none.
    if (!auftrag.trimmed().isEmpty())
        removePositions(auftrag);
    return true;
}

int OrderDeletion::removePositions(const QString& auftrag)
{
    const QString key = auftrag.trimmed().toUpper();
    dbAuft_Art positions;
    positions.SETORDER(QStringLiteral("AA01"));
    // The record numbers first: deleting moves the records out of the walk.
    std::vector<std::uint32_t> records;
    if (positions.SEEK(platform::dataserver::FieldValue(key), false))
        for (; !positions.EoF() && positions.A_AUFTRAG.value().trimmed().toUpper() == key; positions.Skip(1))
            records.push_back(positions.RECNO());
    int deleted = 0;
    // A record that cannot be reached or deleted is passed over and not counted.
    for (const std::uint32_t recno : records)
        if (positions.GoTo(recno) && positions.DELETE())
            ++deleted;
    positions.Close();
    return deleted;
}
