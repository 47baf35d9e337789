// The unit table: the unit codes that articles and positions are counted in.
#pragma once

#include "db/base/table_schema.h"

class dbEinheit_VO {
public:
    static const db::TableSchema& schema();
};
