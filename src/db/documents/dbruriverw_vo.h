// Invoice register: one record per invoice (table RECHVERW).
#pragma once

#include "db/base/table_schema.h"

class dbRuriVerw_VO {  // DBGRUNDSERVER becomes the base once the data server exists
public:
    static const db::TableSchema& schema();
};
