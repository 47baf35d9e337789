// Public holidays on a fixed calendar date (table FEIER).
#pragma once

#include "db/base/table_schema.h"

class dbFeier_VO {  // DBGRUNDSERVER becomes the base once the data server exists
public:
    static const db::TableSchema& schema();
};
