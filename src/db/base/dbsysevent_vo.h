// The event table: reserved for event records (date, time, user).
#pragma once

#include "db/base/table_schema.h"

class dbSysEvent_VO {
public:
    static const db::TableSchema& schema();
};
