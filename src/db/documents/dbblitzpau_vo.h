// Quick positions: ten shared slots, record n is slot n (table BLITZPAU).
#pragma once

#include "db/base/table_schema.h"

class dbBlitzPau_VO {  // DBGRUNDSERVER becomes the base once the data server exists
public:
    static const db::TableSchema& schema();
};
