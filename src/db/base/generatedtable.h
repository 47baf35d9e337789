// The generated half of every table class: everything a table's schema determines. A generated
// class `db…_VO` derives from GeneratedTable, passes its schema and name, and declares one field
// member per field; the hand-written class `db…` derives from it and opens the data folder's file.
#pragma once

#include "db/base/dbgrundserver.h"
#include "db/base/table_schema.h"
#include "platform/dataserver/fieldspec.h"

#include <QString>
#include <optional>
#include <vector>

namespace db {

class FieldMember;

// One row of the field list: symbol, name and the field's specification.
struct FieldDescRow {
    QString symbol;
    QString name;
    platform::dataserver::FieldSpec spec;
};

struct IndexTagRow {
    QString tag;
    bool duplicates = true;  // false: unique
    bool ascending = true;   // false for the "-DC" tags
    QString key;
    QString forCondition;
};

struct IndexListEntry {
    QString baseName;  // without extension
    QString folder;    // the generator's folder
    std::vector<IndexTagRow> tags;
};

class GeneratedTable : public DBGRUNDSERVER {
public:
    // The folder the classes were generated for; never opened.
    static const QString kGeneratorFolder;

    const TableSchema& tableSchema() const { return m_schema; }
    const QString& className() const { return m_className; }
    // A new list on every read, as the table check and views expect.
    std::vector<FieldDescRow> FieldDesc() const;
    std::vector<IndexListEntry> IndexList() const;
    const QString& CDBFPATH() const { return m_folder; }
    const QString& CNAME() const { return m_fileName; }
    const platform::dataserver::HyperLabel& label() const { return m_label; }
    // The field members in declaration order.
    const std::vector<const FieldMember*>& members() const { return m_members; }

    // "K_NUMMER" -> "K Nummer": underscores to blanks, each word capitalised.
    static QString caption(const QString& fieldName);

protected:
    // Opens `file` (empty: the generator's folder and the schema's file name) and, when it opened,
    // binds the field specifications, attaches the index of the index list, selects the schema's
    // order and moves to the first record. Share unset: shared.
    GeneratedTable(const TableSchema& schema, const char* className, const QString& file,
                   std::optional<bool> share, std::optional<bool> readOnly, const QString& driver,
                   Where at);

private:
    friend class FieldMember;

    struct Location {
        QString folder;
        QString fileName;
        bool atGeneratorPlace = false;
    };
    static Location locate(const TableSchema& schema, const QString& file);
    GeneratedTable(const TableSchema& schema, const char* className, const Location& location,
                   std::optional<bool> share, std::optional<bool> readOnly, const QString& driver, Where at);
    bool attachIndexList(bool atGeneratorPlace);

    const TableSchema& m_schema;
    QString m_className;
    QString m_folder;
    QString m_fileName;
    platform::dataserver::HyperLabel m_label;
    std::vector<const FieldMember*> m_members;
};

} // namespace db
