// Order confirmations, found by invoice number; record 1 is the template (table BESTAETI).
#pragma once

#include "db/base/table_schema.h"

class dbBestaeti_VO {  // DBGRUNDSERVER becomes the base once the data server exists
public:
    static const db::TableSchema& schema();
};
