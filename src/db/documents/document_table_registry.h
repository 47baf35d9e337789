// The document tables of this folder, for the table check and for tests that walk every table.
#pragma once

#include <vector>

#include "db/base/table_schema.h"

namespace db {

// Orders, positions, invoices, quick positions, confirmations and payment texts, in build order.
// Where the system spells a class two ways, one C++ name stands: the invoice
// register is dbRuriVerw_VO with the hand-written dbRURIVerw (not DBRECHVERW_VO, DBRECHVERW), the
// invoice positions dbrech_art_vo with dbRuri_Art (not DBRECH_ART).
const std::vector<const TableSchema*>& documentTables();

} // namespace db
