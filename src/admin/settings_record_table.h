// The one-record settings table "SYSdbf.DBF" of the data folder, opened shared.
#pragma once

#include "db/base/dbgrundserver.h"

class SettingsRecordTable : public DBGRUNDSERVER {
public:
    SettingsRecordTable();
};
