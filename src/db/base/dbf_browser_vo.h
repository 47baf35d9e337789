// The grid-layout table: one record per column of a user's or the general layout of a grid.
#pragma once

#include "db/base/table_schema.h"

class dbF_Browser_VO {
public:
    static const db::TableSchema& schema();
};
