// Stock of the articles: one record per article id (table BESTAND).
#pragma once

#include "db/base/table_schema.h"

class dbBestand_VO {  // DBGRUNDSERVER becomes the base once the data server exists
public:
    static const db::TableSchema& schema();
};
