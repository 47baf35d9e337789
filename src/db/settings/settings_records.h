// The records a fresh data folder ships in the settings tables: the four dunning levels, the
// letter places and the record of the print options. The installer calls this after the table
// check has created the tables.
#pragma once

#include <QString>

namespace db {

// Fills "M_Frist.dbf" and "B_WO.DBF" of `dataFolder` (ending with a separator) when they hold no
// record; a table that holds records keeps them unchanged. False when a table is missing or a
// write failed.
bool installSettingsRecords(const QString& dataFolder);

// The one record of the print options in "KOpf_Fus.dbf", when the table holds none: every document
// kind with the default options, and the dunning letters shown in the preview, where the user
// prints them or saves them as PDF. False when the table is missing or the write failed.
bool installPrintOptions(const QString& dataFolder);

} // namespace db
