// The whole database of the system: every table folder's check methods and pick-list fillers,
// registered in one place for the programs and the installer.
#pragma once

#include "db/base/table_schema.h"

#include <QString>
#include <vector>

class PickFillers;

namespace db {

class CheckRegistry;

// Every table of the system, from the structures of the table folders.
const std::vector<const TableSchema*>& allTables();
// The table a name of the database list stands for, without regard to case (the list names the
// invoice register "RURIVerw", whose file is RECHVERW.DBF); nullptr for none.
const TableSchema* listedTable(const QString& listName);
// The file of a table the database list names, as the data takeover copies it: the table's own
// file name, or the name followed by ".dbf" for a name that is no table of the system; lower case.
QString listedTableFile(const QString& listName);

// The check methods of every table of the system.
void registerTableChecks(CheckRegistry& registry);
// The pick lists that are filled from tables.
void registerPickFillers(PickFillers& fillers);

} // namespace db
