// VAT rates offered by the pick lists: one rate per record (table MWST).
#pragma once

#include "db/base/table_schema.h"

class dbMWST_VO {  // DBGRUNDSERVER becomes the base once the data server exists
public:
    static const db::TableSchema& schema();
};
