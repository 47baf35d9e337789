// Table structures as their descriptions state them, written compactly, and the checks that hold
// a declared schema against them.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "db/base/table_schema.h"

namespace db::test {

struct TableExpectation {
    std::string_view table;
    std::string_view fileName;
    std::string_view createName;
    std::string_view indexBaseName;
    int order;
    bool typed;
    int fieldCount;
    int recordLength;        // deletion flag included
    std::string_view fields; // file order: "A_STATUS C10, A_PREIS N7.2, ..."
    std::string_view tags;   // creation order: "MA01=key; I05=key|unique"; no tag has a condition
};

// Adds a test failure when the tables are not exactly the expected ones, and for every way in
// which a table departs from its expectation.
void expectTables(const std::vector<const TableSchema*>& tables,
                  std::span<const TableExpectation> expected);

// Adds a test failure for every name, type, width, tag or order that no table file could carry.
void expectWellFormed(const std::vector<const TableSchema*>& tables);

} // namespace db::test
