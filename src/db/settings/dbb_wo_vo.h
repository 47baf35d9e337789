// Places (windows) in which letter types are offered (table B_WO).
#pragma once

#include "db/base/table_schema.h"

class dbB_WO_VO {  // DBGRUNDSERVER becomes the base once the data server exists
public:
    static const db::TableSchema& schema();
};
