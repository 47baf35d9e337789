// DBFPRUEF: the table check. Its constructor reads the database list and runs the check method of
// every listed table (or of one): create a missing table, pack it, rebuild its compound index.
//
// Invariants of the repair steps:
//   1. A table is packed and re-indexed only under an exclusive open: no other station or program
//      can open it from the moment the check takes it until its index is rebuilt.
//   2. Packing replaces the table's files by renaming a complete copy over them: a failure at any
//      point leaves the table as it was (or already packed), never without its records.
//   3. A table never keeps an index file built for other record numbers than its own.
#pragma once

#include "db/base/checkregistry.h"
#include "db/base/table_schema.h"
#include "platform/dbf/table_index.h"

#include <QString>
#include <memory>
#include <vector>

namespace platform::dbf {
class Env;
class Table;
}

class DBFPRUEF {
public:
    // table: a name from the database list, or "ALLE" for every listed table (under the progress
    // dialog); compared trimmed and in upper case. `env`: the file system the tables are reached
    // through (nullptr: the real one).
    explicit DBFPRUEF(const QString& table = QStringLiteral("ALLE"), bool reindex = false, bool pack = false,
                      const db::CheckRegistry& methods = db::CheckRegistry::standard(),
                      platform::dbf::Env* env = nullptr);
    ~DBFPRUEF();
    DBFPRUEF(const DBFPRUEF&) = delete;
    DBFPRUEF& operator=(const DBFPRUEF&) = delete;

    // The usual check method of a table: creates the file from the schema when missing, packs when
    // asked, and rebuilds the index when asked, when the table was just created or when its index
    // file is missing.
    void CheckTable(const db::TableSchema& schema, bool reindex, bool pack);

    // Creates folder + the schema's file when no table of that base name exists; true when created.
    // A table file left with 0 bytes is made anew too, and a box says that its records are gone.
    bool CreateMissing(const QString& folder, const db::TableSchema& schema);
    // Removes the deleted records. Returns the re-index flag to use from then on: true after a pack
    // (and after a failed pack of a table whose index it had opened), false when the table was open
    // elsewhere or could not be opened, else `reindex` unchanged. A packed table stays opened
    // exclusively for the index step.
    bool DBFPack(const QString& folder, const QString& baseName, bool pack, bool reindex);
    // Deletes the compound index and builds `tags` anew in their order. A tag that cannot be built
    // is reported (a box and a line in the error log) and the others are built all the same. A table
    // the pack step has just indexed with exactly these tags is left as it is.
    // Returns false when the table was open elsewhere or a tag was not built, else `reindex`.
    bool DBFIndex(const QString& folder, const QString& baseName, bool reindex, const std::vector<db::TagSpec>& tags);

    // The names of the database list, trimmed and in upper case, in record order (the list's own
    // missing-file box when it is missing).
    static QStringList tableList();

private:
    void runMethod(const db::CheckRegistry& methods, const QString& name, bool reindex, bool pack);
    void checkAll(const QStringList& tables, const db::CheckRegistry& methods, bool reindex, bool pack);
    void release();

    platform::dbf::Env* m_env;
    // The table held exclusively from its pack to its index step.
    std::unique_ptr<platform::dbf::Table> m_held;
    QString m_heldBase;
    // Told of the records of the table being packed or indexed (while every table is checked).
    platform::dbf::WorkProgress m_progress;
};
