// The update-command table: the commands that adapt data taken over from an older installation.
#pragma once

#include "db/base/table_schema.h"

class dbTELV_Update_VO {
public:
    static const db::TableSchema& schema();
};
