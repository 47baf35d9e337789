// Rental orders and offers: one order head per record (table MIET_AUF).
#pragma once

#include "db/base/table_schema.h"

class dbMiet_Auf_VO {  // DBGRUNDSERVER becomes the base once the data server exists
public:
    static const db::TableSchema& schema();
};
