// Deleting an order: the order record under its lock, then every position of the order, each under
// its own lock. The delete command of the order window and the removal of expired orders share it,
// so no position is left without its order.
#pragma once

#include "db/documents/dbmiet_auf.h"

class OrderDeletion {
public:
    // Deletes the current order and moves one record back, then its positions; a position whose
    // lock is refused stays. False, with nothing deleted, when the order's lock was refused.
    static bool removeCurrent(dbMiet_Auf& orders);
    // Deletes the positions of the order number; the number of positions deleted.
    static int removePositions(const QString& auftrag);
};
