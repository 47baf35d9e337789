/*
 * Compares the registered document tables with their documented structures and checks that the
 * registered entries are well formed.
 */
#include "db/documents/document_table_registry.h"

#include "document_table_expectations.h"

#include <gtest/gtest.h>

namespace {

TEST(DocumentTables, ListEveryDocumentedTableWithItsFilesFieldsAndTags)
{
    dbtest::expectTables(dbtest::expectedDocumentTables(), db::documentTables());
}

TEST(DocumentTables, AreWellFormed)
{
    dbtest::expectWellFormed(db::documentTables());
}

} // namespace
