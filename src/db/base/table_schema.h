// The declarative structure of one table: fields and index tags. The one source of truth from which
// the table check creates files and the generated table classes take their typed accessors.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace db {

struct FieldSpec {
    std::string name;        // upper-case field name as stored in the DBF header
    char type;               // 'C', 'N', 'D', 'L' or 'M'
    std::uint16_t length;    // C up to 65535; D 8, L 1, M 10
    std::uint8_t decimals = 0;
};

struct TagSpec {
    std::string name;        // tag name, at most 10 characters
    std::string key;         // key expression text as stored in the CDX
    std::string forExpr;     // FOR condition text, empty for none
    bool descending = false;
    bool unique = false;
};

struct TableSchema {
    std::string fileName;    // DBF file name as created, e.g. "KUNDEN.dbf"
    std::vector<FieldSpec> fields;
    std::vector<TagSpec> tags;  // structural CDX tags in creation order; empty = no index file
};

} // namespace db
