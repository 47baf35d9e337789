// Print definitions: one record per printable report of a program area (table SYSDRUCK).
#pragma once

#include "db/base/table_schema.h"

class dbSYSDRUCK_VO {  // DBGRUNDSERVER becomes the base once the data server exists
public:
    static const db::TableSchema& schema();
};
