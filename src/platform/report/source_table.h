// One table a report reads: opened shared and read-only through the data server, or a server the
// caller has opened and positioned already (its order and scope are kept, its record is restored
// when the source is released).
#pragma once

#include "platform/dataserver/dataserver.h"
#include "platform/runtime/codepage.h"
#include "platform/runtime/result.h"
#include "platform/runtime/value.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <string>

namespace platform::dbf {
class Table;
}

namespace platform::report {

class SourceTable {
public:
    // Opens `path` (found without regard to case); `index` names the compound index when it is not
    // the table's own; `driver` must be empty or "DBFCDX". Errors in German, naming the file.
    static Result<std::unique_ptr<SourceTable>> open(const QString& alias, const QString& path, const QString& index,
                                                     const QString& driver);
    static std::unique_ptr<SourceTable> borrow(const QString& alias, dataserver::DataServer& server);
    ~SourceTable();
    SourceTable(const SourceTable&) = delete;
    SourceTable& operator=(const SourceTable&) = delete;

    const QString& alias() const { return m_alias; }
    bool borrowed() const { return m_owned == nullptr; }
    const dbf::Table& table() const;
    runtime::CodePage codePage() const;

    // A tag of the table's index; empty: keep the order it has. Error: no such tag.
    Status setOrder(const QString& tag);
    bool hasOrder() const { return !m_server->orderName().isEmpty(); }

    Status goTop() { return m_server->goTop(); }
    Status skip() { return m_server->skip(1); }
    bool eof() const { return m_server->eof(); }
    std::uint32_t recNo() const { return m_server->recNo(); }
    // Seeks a key value of the expression language in the active order (a text matches as a prefix).
    Result<bool> seek(const runtime::Value& key, bool soft);

    // The raw bytes of the current record (blank at the end of the table).
    const std::string& record() const;
    Result<std::string> memo(std::size_t field);

private:
    SourceTable(QString alias, std::unique_ptr<dataserver::DataServer> owned, dataserver::DataServer* server);

    QString m_alias;
    std::unique_ptr<dataserver::DataServer> m_owned;
    dataserver::DataServer* m_server;
    std::uint32_t m_restoreRecNo = 0;  // a borrowed server's record when the report took it
};

} // namespace platform::report
