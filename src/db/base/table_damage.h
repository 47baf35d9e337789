// What is wrong with a table's files, said in German: the start-up's look at the tables, the system
// tables' check and a table that opens read-only or not at all name a damage with these words.
#pragma once

#include "platform/runtime/result.h"

#include <QString>
#include <string>

namespace db {

struct TableDamage {
    enum class Kind {
        EmptyTable,  // the table file has 0 bytes: its records are gone; the table check makes it anew
        Table,       // the table file (its header, its record count) or its memo file
        Index,       // the index file: rebuilding the index repairs it
    };
    Kind kind = Kind::Table;
    QString file;    // the damaged or missing file
    QString reason;  // in German: what is wrong with it
    QString detail;  // the driver's own words, for the error log; may be empty
};

class TableDamageText {
public:
    // The damage an error of the table driver names for the table at `dbfPath`: the file its
    // context names (the memo or the index file, else the table file) and what is wrong with it.
    static TableDamage of(const std::string& dbfPath, const platform::Error& error);
    // An index file that is missing.
    static TableDamage missingIndex(const std::string& cdxPath);
    // An index file that lacks tags the table needs: `tags` lists their names.
    static TableDamage missingTags(const std::string& cdxPath, const QString& tags);
    // A field the table needs that its field list lacks or holds with another type.
    static TableDamage wrongField(const std::string& dbfPath, const QString& field, char wanted, char found);
    // The one line of the error log that names the damage (after the routine levels).
    static QString logText(const TableDamage& damage);
};

} // namespace db
