/*
 * Gathers the structures of the document tables in one list without opening a file.
 */
#include "db/documents/document_table_registry.h"

#include "db/documents/dbauft_art_vo.h"
#include "db/documents/dbbestaeti_vo.h"
#include "db/documents/dbblitzpau_vo.h"
#include "db/documents/dbmiet_auf_vo.h"
#include "db/documents/dbrech_art_vo.h"
#include "db/documents/dbruriverw_vo.h"
#include "db/documents/dbzahlbem_vo.h"

namespace db {

const std::vector<const TableSchema*>& documentTables()
{
    // Holds addresses, not copies: each schema() has to return an object that outlives this list.
    // A new document table must be added by hand.
    static const std::vector<const TableSchema*> tables{
        &dbAuft_Art_VO::schema(),
        &dbMiet_Auf_VO::schema(),
        &dbrech_art_vo::schema(),
        &dbRuriVerw_VO::schema(),
        &dbBestaeti_VO::schema(),
        &dbBlitzPau_VO::schema(),
        &dbzahlbem_vo::schema(),
    };
    return tables;
}

} // namespace db
