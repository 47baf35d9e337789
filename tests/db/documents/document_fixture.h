// A data folder whose database list names the document tables, checked by their own check methods.
#pragma once

#include "table_fixture.h"

#include <string>
#include <vector>

namespace telv::test {

class DocumentFixture : public TableFixture {
protected:
    // The names the database list of a fresh data folder gives the document tables.
    static const std::vector<std::string>& listNames();

    // Writes the database list and runs the table check over it.
    void checkDocumentTables(bool reindex = false, bool pack = false);
    // The full path of a file of the data folder, found without regard to case; empty when missing.
    std::string existing(const std::string& name) const;
};

} // namespace telv::test
