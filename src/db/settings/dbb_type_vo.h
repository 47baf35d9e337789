// Letter types that letter templates belong to (table B_TYPE).
#pragma once

#include "db/base/table_schema.h"

class dbB_Type_VO {  // DBGRUNDSERVER becomes the base once the data server exists
public:
    static const db::TableSchema& schema();
};
