// Documented table structures and the checks that compare a table's structure with them. A structure
// comes from a generated class's schema or, read back, from a created file.
#pragma once

#include "db/base/table_schema.h"

#include <ostream>
#include <string>
#include <vector>

namespace dbtest {

struct ExpectedField {
    int position;            // 1-based, in file order
    std::string name;
    char type;
    int width;
    int decimals;
};

struct ExpectedTag {
    std::string name;
    std::string key;         // as the index stores it
    bool descending = false;
    bool unique = false;
    std::string forExpr = {};
};

struct ExpectedTable {
    std::string table;
    std::string fileName;    // opened by the hand-written class
    std::string createName;  // created by the table check; empty when the check never creates it
    int fieldCount;
    int recordLength;        // deletion flag included
    std::vector<ExpectedField> fields;
    std::vector<ExpectedTag> tags;  // in creation order
    std::string indexBaseName;
    int order;
    bool typed;
};

// Names the table in test output.
void PrintTo(const ExpectedTable& table, std::ostream* out);

// What a table file holds: fields in file order, record length, tags in creation order.
struct FileStructure {
    std::vector<db::FieldSpec> fields;
    int recordLength = 0;
    std::vector<db::TagSpec> tags;
};

FileStructure fileStructureOf(const db::TableSchema& schema);

std::string upperName(std::string name);

// Each returns one line per difference; empty when all agree.
std::vector<std::string> fileMismatches(const ExpectedTable& expected, const FileStructure& actual);
std::vector<std::string> classMismatches(const ExpectedTable& expected, const db::TableSchema& actual);
std::vector<std::string> wellFormedProblems(const db::TableSchema& schema);

// GoogleTest checks over a list of tables: the list holds exactly the expected tables, each matching
// its expectation; every table is well formed and listed once.
void expectTables(const std::vector<ExpectedTable>& expected, const std::vector<const db::TableSchema*>& tables);
void expectWellFormed(const std::vector<const db::TableSchema*>& tables);

} // namespace dbtest
