// The salutation table: salutations with the letter salutation that belongs to each.
#pragma once

#include "db/base/table_schema.h"

class dbAnrede_VO {
public:
    static const db::TableSchema& schema();
};
