// The customer table: one record per customer with address, contact data and special prices.
#pragma once

#include "db/base/table_schema.h"

class dbkunden_vo {
public:
    static const db::TableSchema& schema();
};
