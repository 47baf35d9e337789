// The document tables of this folder, for the table check and for tests that walk every table.
#pragma once

#include <vector>

#include "db/base/table_schema.h"

namespace db {

// Orders, positions, invoices, quick positions, confirmations and payment texts, in build order.
// Where the table's own description spells a class differently, the member table of the generated
// classes decides: the invoice register is dbRuriVerw_VO (not DBRECHVERW_VO), the invoice positions
// dbrech_art_vo (hand-written class dbRuri_Art, not DBRECH_ART).
const std::vector<const TableSchema*>& documentTables();

} // namespace db
