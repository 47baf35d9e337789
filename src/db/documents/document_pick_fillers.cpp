/*
 * Connects the payment remarks list to the table and column that supply its entries.
 */
#include "db/documents/document_pick_fillers.h"

#include "db/documents/dbzahlbem.h"
#include "util/table_pick_list.h"

namespace db {

void registerDocumentPickFillers(PickFillers& fillers)
{
    fillers.add(PickFillers::List::RECHBEM, tablePickFiller<dbZahlBem>("BEMERKUNG"));
}

} // namespace db
