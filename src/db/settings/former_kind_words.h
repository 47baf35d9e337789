// The kind and area words of the print definitions as older versions stored them. Older data
// folders name the invoice "ZUVUDIDO" (area and template kind) and the invoice lists "ZEZEDAZOSINFO"
// (scope and area); the windows and the report manager look for "RECHNUNG" and "RECHNUNGSINFO".
#pragma once

#include <QString>

namespace db {

// Rewrites every former word in D_INDEX_1, D_INDEX_2 and D_VOR_REP of "SysDruck.DBF" in
// `dataFolder` (ending with a separator), each record under its lock. A folder without the table,
// or whose words are current, is left as it is. False when a record could not be written.
bool renameFormerKindWords(const QString& dataFolder);

} // namespace db
