// Invoice positions: the position lines of invoices (table RURI_ART).
#pragma once

#include "db/base/table_schema.h"

class dbrech_art_vo {  // DBGRUNDSERVER becomes the base once the data server exists
public:
    static const db::TableSchema& schema();
};
