// Order positions: the position lines of rental orders and offers (table AUFT_ART).
#pragma once

#include "db/base/table_schema.h"

class dbAuft_Art_VO {  // DBGRUNDSERVER becomes the base once the data server exists
public:
    static const db::TableSchema& schema();
};
