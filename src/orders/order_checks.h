// The two checks the order window runs each time it opens, walking the orders by status (MA10):
// orders done ("ABGELAUFEN") whose offer date lies more than the settings' days back are offered
// for deletion, and a standing order ("DAUER EIN") that falls due is reported. Each asks the user
// at most once. The caller sets the table's order back afterwards.
#pragma once

#include "db/documents/dbmiet_auf.h"

#include <cstdint>
#include <vector>

class OrderChecks {
public:
    // The records of the expired orders once the user agreed to delete them; empty when there are
    // none, `days` is 0, or the user answered No.
    static std::vector<std::uint32_t> expired(dbMiet_Auf& orders, int days, platform::runtime::Date today);
    // Whether a standing order is due and the user wants to see the standing orders.
    static bool standingOrdersWanted(dbMiet_Auf& orders, platform::runtime::Date today);

    // The status words as the status tag holds them.
    static QString key(const char* status);
};
