// The rental-article table: one record per article that is rented out or sold.
#pragma once

#include "db/base/table_schema.h"

class dbMiet_Art_VO {
public:
    static const db::TableSchema& schema();
};
