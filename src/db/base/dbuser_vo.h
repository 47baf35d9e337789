// The user table: enciphered name, password and rights of each user who may log in.
#pragma once

#include "db/base/table_schema.h"

class dbUser_vo {
public:
    static const db::TableSchema& schema();
};
