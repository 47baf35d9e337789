// The user table "USER.dbf" of the data folder, opened shared.
#pragma once

#include "db/base/dbgrundserver.h"

class UserTable : public DBGRUNDSERVER {
public:
    UserTable();
};
