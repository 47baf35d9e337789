// The records a fresh data folder ships in the settings tables: the four dunning levels and the
// letter places. The installer calls this after the table check has created the tables.
#pragma once

#include <QString>

namespace db {

// Fills "M_Frist.dbf" and "B_WO.DBF" of `dataFolder` (ending with a separator) when they hold no
// record; a table that holds records keeps them unchanged. False when a table is missing or a
// write failed.
bool installSettingsRecords(const QString& dataFolder);

} // namespace db
