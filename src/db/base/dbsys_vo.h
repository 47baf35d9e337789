// The station-slot table: one record per workstation slot; only its record locks matter.
#pragma once

#include "db/base/table_schema.h"

class dbSys_VO {
public:
    static const db::TableSchema& schema();
};
