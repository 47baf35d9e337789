// The settings table: the one settings record that all workstations share.
#pragma once

#include "db/base/table_schema.h"

class dbSysDBF_VO {
public:
    static const db::TableSchema& schema();
};
