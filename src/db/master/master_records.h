// The base data a fresh data folder ships in the master tables, so that the first customer,
// article and invoice need no set-up: the two German VAT rates, the usual units, the salutations
// with their letter salutations and the holiday table with the nationwide fixed-date holidays (the
// feasts around Easter are reckoned by the working-day rule, year by year). The installer calls
// this after the table check has created the tables.
#pragma once

#include <QString>

namespace db {

// Fills "MWST.dbf", "Einheit.dbf" and "Anrede.dbf" of `dataFolder` (ending with a separator) when
// they hold no record, and creates "Feier.DBF" with the holidays when the folder has none; tables
// that hold records keep them unchanged. False when a table is missing or a write failed.
bool installMasterRecords(const QString& dataFolder);

} // namespace db
