// Dunning levels: days, fee, tone and texts of each level (table M_FRIST).
#pragma once

#include "db/base/table_schema.h"

class dbM_Frist_VO {  // DBGRUNDSERVER becomes the base once the data server exists
public:
    static const db::TableSchema& schema();
};
