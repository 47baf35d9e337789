// Dunning letters: one record per reminder, dunning letter or collection case (table MAHNUNG).
#pragma once

#include "db/base/table_schema.h"

class dbmahnung_VO {  // DBGRUNDSERVER becomes the base once the data server exists
public:
    static const db::TableSchema& schema();
};
