// Suppliers' article data in DATANORM layout, searched only (table DATANORM).
#pragma once

#include "db/base/table_schema.h"

class dbDatanorm_VO {  // DBGRUNDSERVER becomes the base once the data server exists
public:
    static const db::TableSchema& schema();
};
