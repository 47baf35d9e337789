// The data server: one open table (its own descriptor, cursor, locks and active order) reached by
// field name or position, with the table's text converted to and from QString here and nowhere else.
// Attached views hear of moves and changes unless notification is suspended.
#pragma once

#include "platform/dataserver/field_names.h"
#include "platform/dataserver/fieldspec.h"
#include "platform/dataserver/fieldvalue.h"
#include "platform/dataserver/serverobserver.h"
#include "platform/runtime/result.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform::dbf {
class CdxIndex;
class CdxOrder;
class CdxTag;
class Table;
}

namespace platform::dataserver {

// A field by name (case ignored) or by 1-based position. A named reference makes no text of its own:
// a `const char*` name must outlive the reference (a literal, a table class's member name). A
// position with a name is found by the position and named in messages; a position of 0 with a name
// is found by the name.
class FieldRef {
public:
    FieldRef(const QString& name) : m_text(name) {}
    FieldRef(const char* name) : m_literal(name) {}
    FieldRef(int position) : m_position(position) {}
    FieldRef(int position, const char* name) : m_literal(name), m_position(position) {}
    bool named() const { return m_literal ? *m_literal != '\0' : !m_text.isEmpty(); }
    QAnyStringView nameView() const { return m_literal ? QAnyStringView(m_literal) : QAnyStringView(m_text); }
    QString name() const { return m_literal ? QString::fromUtf8(m_literal) : m_text; }
    int position() const { return m_position; }  // 0 when only named

private:
    QString m_text;
    const char* m_literal = nullptr;
    int m_position = 0;
};

struct OpenMode {
    bool shared = true;
    bool readOnly = false;
    // How long the open, and every later walk or change, waits for another station's index lock.
    int indexLockTimeoutMs = 30000;
};

enum class ScopeEnd { Top, Bottom };

class DataServer {
public:
    // The one driver: DBF tables with FPT memos and a compound CDX index. An empty name means it too.
    static constexpr const char* kDriver = "DBFCDX";

    DataServer();
    ~DataServer();
    DataServer(const DataServer&) = delete;
    DataServer& operator=(const DataServer&) = delete;

    // Opens the table at `path` (found without regard to case) with its own compound index, and
    // moves to the first record. Deleted records are hidden. The error is also kept as status().
    // An index that another station keeps locked fails the open (Locked); a damaged one leaves the
    // table read-only in record order, with the reason in indexError().
    Status open(const QString& path, OpenMode mode, const QString& driver = {});
    bool isOpen() const;
    // The error of the last open, or nullptr when the table is open.
    const Error* status() const;
    Status close();

    // Structure.
    int fieldCount() const;
    int fieldPosition(QAnyStringView name) const;  // 1-based; 0 when there is no such field
    QString fieldName(int position) const;
    int fieldLength(const FieldRef& field) const;  // 0 for an unknown field
    // The field description views see: as set by setFieldSpec, else from the file (caption = name).
    FieldSpec fieldSpec(const FieldRef& field) const;
    Status setFieldSpec(int position, const FieldSpec& spec);

    // Cursor.
    Status goTop();
    Status goBottom();
    Status goTo(std::uint32_t recno);
    Status skip(std::int64_t count = 1);
    std::uint32_t recNo() const;
    bool eof() const;
    bool bof() const;
    Result<std::uint32_t> recCount();
    bool readOnly() const;
    // Why the table's own index could not be used at the open, if so.
    const Error* indexError() const;

    // Fields of the current record. A read converts the table's text to QString; a write refuses
    // a value of the wrong kind, too long or wide for the field, or with a character the table's
    // code page cannot hold (nothing is cut or replaced). A write returns the value written.
    Result<FieldValue> fieldGet(const FieldRef& field);
    Result<FieldValue> fieldPut(const FieldRef& field, const FieldValue& value);
    bool deleted() const;

    // Writing.
    Status commit();
    Status append();        // the new record is current and locked
    Status deleteRecord();  // marks the current record (needs its lock when shared)
    Status rlock();         // the current record; other locks of this server are released first
    Status flock();
    Status unlock();        // commits, then releases every lock of this server

    // Orders of the table's compound index. Without an active order the cursor follows the record
    // numbers and seeks fail.
    Status setIndex(const QString& baseName);  // attaches the index file of that base name (folder of the table)
    Status setOrder(const QString& tagName);   // empty name: record order
    Status setOrder(int number);               // 1-based in the index's tag order; 0: record order
    QString orderName() const;                 // empty without an active order
    QString orderKey() const;                  // the active order's key expression text
    // The scope of the active order; unset when none.
    std::optional<FieldValue> orderScope(ScopeEnd end) const;
    Status setOrderScope(ScopeEnd end, const std::optional<FieldValue>& value);
    // Seeks `key` in the active order (a text key matches as a prefix). Found: the cursor is on the
    // first record with that key. Not found: soft seek stands on the next greater key (or eof),
    // otherwise at eof.
    Result<bool> seek(const FieldValue& key, bool soft);

    // Views.
    void attach(ServerObserver* view);
    void detach(ServerObserver* view);
    void suspendNotification();
    void resetNotification();
    bool notificationSuspended() const { return m_suspended > 0; }
    // Tells the attached views, unless notification is suspended (a search that moved the cursor
    // with its views suspended announces the move once it is done).
    void notify(Notification what);

    dbf::Table* table() const { return m_table.get(); }

private:
    Result<std::size_t> fieldIndex(const FieldRef& field) const;
    Status moved(Status status);
    Result<FieldValue> readField(std::size_t index);
    Status attachIndexFile(const std::string& path);
    Status activate(dbf::CdxOrder* order);
    const dbf::CdxTag* activeTag() const;  // the active order's tag, or nullptr
    Result<std::string> keyBytes(const FieldValue& value) const;
    FieldValue keyValue(const std::string& bytes) const;
    Status writeField(std::size_t index, const FieldValue& value);

    std::unique_ptr<dbf::Table> m_table;
    FieldNames m_names;
    std::optional<Error> m_status;
    std::vector<std::optional<FieldSpec>> m_specs;
    dbf::CdxIndex* m_index = nullptr;  // owned by the table
    dbf::CdxOrder* m_order = nullptr;  // the active order, owned by the index; null: record order
    std::vector<ServerObserver*> m_views;
    int m_suspended = 0;
};

} // namespace platform::dataserver
