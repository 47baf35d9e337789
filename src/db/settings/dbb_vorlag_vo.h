// Letter templates (table B_VORLAG).
#pragma once

#include "db/base/table_schema.h"

class dbB_Vorlag_VO {  // DBGRUNDSERVER becomes the base once the data server exists
public:
    static const db::TableSchema& schema();
};
