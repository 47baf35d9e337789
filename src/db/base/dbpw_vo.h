// The password table: reserved fields; its file marks a data folder.
#pragma once

#include "db/base/table_schema.h"

class dbPW_VO {
public:
    static const db::TableSchema& schema();
};
