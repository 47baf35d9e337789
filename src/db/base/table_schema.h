// The declarative structure of one table: fields and index tags. The one source of truth from which
// the table check creates files and the generated table classes take their typed accessors.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace db {

struct FieldSpec {
    std::string name = {};   // upper-case field name as stored in the DBF header
    char type;               // 'C', 'N', 'D', 'L' or 'M'
    std::uint16_t length;    // C up to 65535; D 8, L 1, M 10
    std::uint8_t decimals = 0;
};

struct TagSpec {
    std::string name = {};   // tag name, at most 10 characters
    std::string key = {};    // key expression text as stored in the CDX
    std::string forExpr = {};  // FOR condition text, empty for none
    bool descending = false;
    bool unique = false;
};

struct TableSchema {
    std::string table = {};  // the table's name, e.g. "KUNDEN"
    std::string fileName = {};  // file the hand-written class opens in the data folder, e.g. "KUNDEN.dbf"
    std::string createName = {};  // file name the table check creates, e.g. "Kunden.dbf"; empty when it never does
    std::vector<FieldSpec> fields = {};
    std::vector<TagSpec> tags = {};  // structural CDX tags in creation order; empty = no index file
    std::string indexBaseName = {};  // base name of the index-list entry; empty when the class lists none
    int order = 0;           // order selected after opening (1 = first tag, 0 = none)
    bool typed = false;      // accessors convert to the field's type
};

} // namespace db
