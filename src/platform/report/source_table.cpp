/*
 * Gives a report one uniform cursor over a table, whether the data server behind it was created
 * here or lent by the caller. Both ways end in the same raw server pointer, which the reading
 * methods use without asking who owns it; ownership matters only on release. A reader obtains a
 * source, may choose an order, positions it by seek or from the top, and then steps on, reading
 * the current record and its memos. Failures of opening, ordering and seeking come back as German
 * sentences.
 */
#include "platform/report/source_table.h"

#include "platform/dbf/file_finder.h"
#include "platform/dbf/table.h"

#include <QFileInfo>

namespace platform::report {
namespace {

// Returns only the end of a sentence, beginning with the verb, which open() puts after the names
// of table and source: "Die Tabelle »a.dbf« der Datenquelle »K« wurde nicht gefunden."
QString german(const Error& error)
{
    switch (error.code) {
    case ErrorCode::NotFound:
        return QStringLiteral("wurde nicht gefunden");
    case ErrorCode::Locked:
        return QStringLiteral("ist an einem anderen Platz exklusiv geöffnet");
    case ErrorCode::Unsupported:
        return QStringLiteral("hat den unbekannten Tabellentreiber »%1«").arg(QString::fromStdString(error.context));
    case ErrorCode::Corruption:
        return QStringLiteral("ist beschädigt (%1)").arg(QString::fromStdString(describe(error)));
    default:
        return QStringLiteral("kann nicht geöffnet werden (%1)").arg(QString::fromStdString(describe(error)));
    }
}

} // namespace

// `server` must be the object inside `owned`, or the caller's server when `owned` is null;
// borrowed() relies on that null.
SourceTable::SourceTable(QString alias, std::unique_ptr<dataserver::DataServer> owned, dataserver::DataServer* server)
    : m_alias(std::move(alias)), m_owned(std::move(owned)), m_server(server)
{
}

Result<std::unique_ptr<SourceTable>> SourceTable::open(const QString& alias, const QString& path, const QString& index,
                                                       const QString& driver)
{
    auto server = std::make_unique<dataserver::DataServer>();
    const auto failed = [&](const Error& error) {
        // Keeps the original error code, so callers can still branch on it. The three-argument
        // arg() fills all places in one pass, so a "%3" inside a path is not replaced.
        return makeError(
            error.code,
            QStringLiteral("Die Tabelle »%1« der Datenquelle »%2« %3.").arg(path, alias, german(error)).toStdString(),
            path.toStdString());
    };
    if (Status opened = server->open(path, dataserver::OpenMode{true, true}, driver); !opened)
        return failed(opened.error());
    if (!index.trimmed().isEmpty()) {
        // Directory and last suffix are dropped before the server is asked: "idx/kunden.alt.cdx"
        // becomes "kunden.alt".
        const QString base = QFileInfo(index.trimmed()).completeBaseName();
        if (Status attached = server->setIndex(base); !attached)
            return makeError(attached.error().code,
                             QStringLiteral("Die Indexdatei »%1« der Datenquelle »%2« wurde nicht gefunden.")
                                 .arg(index, alias)
                                 .toStdString(),
                             index.toStdString());
    }
    // Taken before the move, because the arguments of one call are evaluated in no fixed order and
    // get() could otherwise yield null.
    dataserver::DataServer* raw = server.get();
    return std::unique_ptr<SourceTable>(new SourceTable(alias, std::move(server), raw));
}

// The lent server must outlive the returned source, whose destructor still moves it.
std::unique_ptr<SourceTable> SourceTable::borrow(const QString& alias, dataserver::DataServer& server)
{
    std::unique_ptr<SourceTable> source(new SourceTable(alias, nullptr, &server));
    source->m_restoreRecNo = server.recNo();
    server.suspendNotification();
    return source;
}

SourceTable::~SourceTable()
{
    // The record is restored before notification is reset, so the move back still falls within the
    // suspended span. A failure is dropped because a destructor cannot report it. An owned server
    // is simply destroyed with m_owned.
    if (borrowed()) {
        (void)m_server->goTo(m_restoreRecNo);
        m_server->resetNotification();
    }
}

const dbf::Table& SourceTable::table() const
{
    return *m_server->table();
}

runtime::CodePage SourceTable::codePage() const
{
    return table().header().textCodePage();
}

Status SourceTable::setOrder(const QString& tag)
{
    // A blank tag counts as none and succeeds without touching the current order.
    if (tag.trimmed().isEmpty())
        return success();
    if (Status set = m_server->setOrder(tag.trimmed()); !set)
        return makeError(ErrorCode::NotFound,
                         QStringLiteral("Die Tabelle der Datenquelle »%1« hat keine Sortierung »%2«.")
                             .arg(m_alias, tag.trimmed())
                             .toStdString(),
                         tag.toStdString());
    return success();
}

// A result of false is an answer, not an error. Text keys are read in the table's code page and
// converted to Unicode for the server; a key of a type not listed fails before the server is
// asked.
Result<bool> SourceTable::seek(const runtime::Value& key, bool soft)
{
    using runtime::ValueType;
    dataserver::FieldValue value;
    switch (key.type()) {
    case ValueType::Text:
        value = QString::fromStdString(runtime::toUtf8(key.asText(), codePage()));
        break;
    case ValueType::Number:
        value = key.asNumber();
        break;
    case ValueType::Date:
        value = key.asDate();
        break;
    case ValueType::Logic:
        value = key.asLogic();
        break;
    default:
        return makeError(ErrorCode::Type,
                         QStringLiteral("Der Suchbegriff für »%1« ist leer.").arg(m_alias).toStdString());
    }
    auto found = m_server->seek(value, soft);
    if (!found)
        return makeError(found.error().code, QStringLiteral("Die Suche in der Datenquelle »%1« ist nicht möglich (%2).")
                                                 .arg(m_alias, QString::fromStdString(describe(found.error())))
                                                 .toStdString());
    return found;
}

const std::string& SourceTable::record() const
{
    // This is a reference into the table's record, so copy the bytes if they must survive a move
    // to another record.
    return table().record().bytes();
}

Result<std::string> SourceTable::memo(std::size_t field)
{
    return m_server->table()->getMemo(field);
}

} // namespace platform::report
