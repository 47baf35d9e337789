// The database list: the tables of the data folder, checked and taken over in record order.
#pragma once

#include "db/base/table_schema.h"

class dbTELV_Datenbanken_VO {
public:
    static const db::TableSchema& schema();
};
