/*
 * Puts one DBF table and its CDX index behind an interface of field values, record moves, locks
 * and notifications. open prepares the name lookup and one slot per field for a presentation spec;
 * field access then turns a name or position into the table's index and converts between stored
 * bytes and FieldValue. Orders, scopes and seeks share m_order, whose tag decides how a key is
 * encoded. Successful moves, writes and order changes are passed on to the attached views unless
 * notification is suspended. m_index and m_order point into objects the table owns, so they are
 * cleared whenever the table goes.
 */
#include "platform/dataserver/dataserver.h"

#include "platform/dbf/cdx_index.h"
#include "platform/dbf/cdx_order.h"
#include "platform/dbf/file_finder.h"
#include "platform/dbf/key_encoder.h"
#include "platform/dbf/table.h"
#include "platform/runtime/codepage.h"

#include <algorithm>
#include <filesystem>

namespace platform::dataserver {
namespace {

// The common answer of the operations that need a table when none is open.
Error notOpen()
{
    return makeError(ErrorCode::InvalidArgument, "the table is not open");
}

} // namespace

DataServer::DataServer() = default;
DataServer::~DataServer() = default;

Status DataServer::open(const QString& path, OpenMode mode, const QString& driver)
{
    // The former table is given up before anything is checked, so an open that fails leaves the
    // server closed and not on the old table.
    m_table.reset();
    m_names.clear();
    m_specs.clear();
    m_index = nullptr;
    m_order = nullptr;
    // An empty driver name is accepted; any other has to match kDriver, upper and lower case being
    // equal.
    if (!driver.isEmpty() && driver.compare(QLatin1String(kDriver), Qt::CaseInsensitive) != 0) {
        m_status = makeError(ErrorCode::Unsupported, "unknown table driver", driver.toStdString());
        return *m_status;
    }
    dbf::OpenOptions options;
    options.exclusive = !mode.shared;
    options.readOnly = mode.readOnly;
    // Deleted records are skipped over by the table itself, so callers don't have to test for them
    // while moving.
    options.deletedHidden = true;
    options.indexLockTimeoutMs = mode.indexLockTimeoutMs;
    auto table = dbf::Table::open(path.toStdString(), options);
    if (!table) {
        m_status = table.error();
        return *m_status;
    }
    m_table = std::move(*table);
    m_status.reset();
    // One empty slot per field. fieldSpec and setFieldSpec index this list with the table's field
    // index, so its size has to match the field count.
    m_specs.assign(m_table->fields().size(), std::nullopt);
    std::vector<std::string> names;
    for (const dbf::FieldInfo& field : m_table->fields())
        names.push_back(field.name);
    m_names.assign(names);
    // The table opened its own index; a damaged one leaves it read-only in record order until the
    // table check rebuilds it.
    m_index = dynamic_cast<dbf::CdxIndex*>(m_table->index());
    // Starts on the first record in record order, as no tag is active yet; views attached before
    // the open hear of it as a move.
    return goTop();
}

bool DataServer::isOpen() const
{
    return m_table != nullptr;
}

// Points into the server itself: the next open or close changes or clears what it refers to, so
// copy the error if it is to be kept.
const Error* DataServer::status() const
{
    return m_status ? &*m_status : nullptr;
}

Status DataServer::close()
{
    if (!m_table)
        return notOpen();
    // The locks are released while the table still exists, and the result of that is what the
    // caller gets; the table is closed even if it failed.
    Status committed = m_table->unlockAll();
    m_table.reset();
    m_index = nullptr;
    m_order = nullptr;
    m_status = notOpen();
    // Sent when the table is already gone: a view that asks now gets record 0, eof and bof both
    // true, and no fields.
    notify(Notification::Closed);
    return committed;
}

int DataServer::fieldCount() const
{
    return m_table ? static_cast<int>(m_table->fields().size()) : 0;
}

// Positions count from 1, so 0 can mean that the field is unknown or the table closed.
int DataServer::fieldPosition(QAnyStringView name) const
{
    if (!m_table)
        return 0;
    const auto index = m_names.find(name);
    return index ? static_cast<int>(*index) + 1 : 0;
}

QString DataServer::fieldName(int position) const
{
    if (!m_table || position < 1 || position > fieldCount())
        return {};
    return QString::fromStdString(m_table->fields()[static_cast<std::size_t>(position - 1)].name);
}

// Every field access passes through here. A reference with a position, or without a name, goes by
// position: 1 gives index 0, and 0 or a number above the field count is an error. Otherwise the
// name decides.
Result<std::size_t> DataServer::fieldIndex(const FieldRef& field) const
{
    if (!m_table)
        return notOpen();
    if (field.position() > 0 || !field.named()) {
        if (field.position() < 1 || field.position() > fieldCount())
            return makeError(ErrorCode::NotFound, "no field at this position", std::to_string(field.position()));
        return static_cast<std::size_t>(field.position() - 1);
    }
    const auto index = m_names.find(field.nameView());
    if (!index)
        return makeError(ErrorCode::NotFound, "no such field", field.name().toStdString());
    return *index;
}

// Gives the length in the file, whatever length a spec set with setFieldSpec may state.
int DataServer::fieldLength(const FieldRef& field) const
{
    const auto index = fieldIndex(field);
    return index ? static_cast<int>(m_table->fields()[*index].length) : 0;
}

// A spec set for the field wins; otherwise one is made from the file's field description, with the
// field name as caption. An unknown field gives an empty spec.
FieldSpec DataServer::fieldSpec(const FieldRef& field) const
{
    const auto index = fieldIndex(field);
    if (!index)
        return {};
    if (m_specs[*index])
        return *m_specs[*index];
    const dbf::FieldInfo& info = m_table->fields()[*index];
    FieldSpec spec;
    spec.label.name = QString::fromStdString(info.name);
    spec.label.caption = spec.label.name;
    spec.type = info.type;
    spec.length = static_cast<int>(info.length);
    spec.decimals = info.decimals;
    return spec;
}

// Replaces what fieldSpec reports and nothing more: reading and writing still follow the type
// stored in the file. The specs are dropped at the next open.
Status DataServer::setFieldSpec(int position, const FieldSpec& spec)
{
    auto index = fieldIndex(FieldRef(position));
    if (!index)
        return index.error();
    m_specs[*index] = spec;
    return success();
}

// All four plain moves end here, so views hear of a move only if it succeeded, and the status is
// passed on unchanged.
Status DataServer::moved(Status status)
{
    if (status)
        notify(Notification::RecordMoved);
    return status;
}

Status DataServer::goTop()
{
    return m_table ? moved(m_table->goTop()) : Status(notOpen());
}

Status DataServer::goBottom()
{
    return m_table ? moved(m_table->goBottom()) : Status(notOpen());
}

Status DataServer::goTo(std::uint32_t recno)
{
    return m_table ? moved(m_table->goTo(recno)) : Status(notOpen());
}

Status DataServer::skip(std::int64_t count)
{
    return m_table ? moved(m_table->skip(count)) : Status(notOpen());
}

std::uint32_t DataServer::recNo() const
{
    return m_table ? m_table->recno() : 0;
}

// A closed table counts as being at its end, so a loop that runs until eof stops at once.
bool DataServer::eof() const
{
    return !m_table || m_table->eof();
}

bool DataServer::bof() const
{
    return !m_table || m_table->bof();
}

// Can fail, unlike recNo, which answers 0 on a closed table.
Result<std::uint32_t> DataServer::recCount()
{
    if (!m_table)
        return notOpen();
    return m_table->recordCount();
}

bool DataServer::readOnly() const
{
    return m_table && m_table->readOnly();
}

// The error belongs to the table, so the pointer is valid no longer than the table is open.
const Error* DataServer::indexError() const
{
    return m_table && m_table->indexError() ? &*m_table->indexError() : nullptr;
}

bool DataServer::deleted() const
{
    return m_table && m_table->deleted();
}

Result<FieldValue> DataServer::fieldGet(const FieldRef& field)
{
    auto index = fieldIndex(field);
    if (!index)
        return index.error();
    return readField(*index);
}

// The caller has checked the index and that the table is open. Text is converted from the code
// page named in the table's header, so the same bytes can read differently in two tables.
Result<FieldValue> DataServer::readField(std::size_t index)
{
    const dbf::FieldInfo& info = m_table->fields()[index];
    const runtime::CodePage codePage = m_table->header().textCodePage();
    switch (info.type) {
    case 'C': {
        auto bytes = m_table->getText(index);
        if (!bytes)
            return bytes.error();
        return FieldValue(QString::fromStdString(runtime::toUtf8(*bytes, codePage)));
    }
    case 'M': {
        auto bytes = m_table->getMemo(index);
        if (!bytes)
            return bytes.error();
        return FieldValue(QString::fromStdString(runtime::toUtf8(*bytes, codePage)));
    }
    case 'N':
    case 'F': {
        auto number = m_table->getNumber(index);
        if (!number)
            return number.error();
        // A number field without a value reads as 0, so callers can't tell it from a stored 0; a
        // logical field without one reads as false below.
        return FieldValue(number->value_or(0.0));
    }
    case 'D': {
        auto key = m_table->getDate(index);
        if (!key)
            return key.error();
        auto date = runtime::Date::fromKey(*key);
        if (!date)
            return date.error();
        return FieldValue(*date);
    }
    case 'L': {
        auto logical = m_table->getLogical(index);
        if (!logical)
            return logical.error();
        return FieldValue(logical->value_or(false));
    }
    default:
        return makeError(ErrorCode::Unsupported, "field type not supported", info.name);
    }
}

// Returns the value as it was passed in, not as the field now holds it. Whoever needs the stored
// form, for instance after a text longer than the field, has to call fieldGet.
Result<FieldValue> DataServer::fieldPut(const FieldRef& field, const FieldValue& value)
{
    auto index = fieldIndex(field);
    if (!index)
        return index.error();
    if (m_table->readOnly())
        return makeError(ErrorCode::ReadOnly, "the table is open read-only", m_table->path());
    if (Status written = writeField(*index, value); !written)
        return written.error();
    // Views hear of the change after the write has succeeded, so they read the new value.
    notify(Notification::FieldChanged);
    return value;
}

// The kind of the value has to fit the field type; nothing is converted from one kind to another,
// so the text "5" is refused by a number field.
Status DataServer::writeField(std::size_t index, const FieldValue& value)
{
    const dbf::FieldInfo& info = m_table->fields()[index];
    const auto wrongKind = [&] {
        return makeError(ErrorCode::Type, "value of the wrong kind for the field", info.name);
    };
    switch (info.type) {
    case 'C':
    case 'M': {
        if (value.kind() != FieldValue::Kind::Text)
            return wrongKind();
        // Characters the table's code page can't hold make the write fail before the field is
        // touched, and the error then names the field.
        auto bytes = runtime::fromUtf8(value.toText().toStdString(), m_table->header().textCodePage());
        if (!bytes)
            return makeError(ErrorCode::InvalidArgument, bytes.error().message, info.name);
        return info.type == 'C' ? m_table->putText(index, *bytes) : m_table->putMemo(index, *bytes);
    }
    case 'N':
    case 'F':
        if (value.kind() != FieldValue::Kind::Number)
            return wrongKind();
        return m_table->putNumber(index, value.toNumber());
    case 'D':
        if (value.kind() != FieldValue::Kind::Date)
            return wrongKind();
        // An empty date is passed to the table as an empty string and not as a day.
        return m_table->putDate(index, value.toDate().isEmpty() ? std::string() : value.toDate().toKey());
    case 'L':
        if (value.kind() != FieldValue::Kind::Logic)
            return wrongKind();
        return m_table->putLogical(index, value.toLogic());
    default:
        return makeError(ErrorCode::Unsupported, "field type not supported", info.name);
    }
}

// Views are not told, since a commit changes neither the position nor the values they show.
Status DataServer::commit()
{
    if (!m_table)
        return notOpen();
    return m_table->commit();
}

Status DataServer::append()
{
    if (!m_table)
        return notOpen();
    Status appended = m_table->append();
    if (appended)
        notify(Notification::RecordAppended);
    return appended;
}

Status DataServer::deleteRecord()
{
    if (!m_table)
        return notOpen();
    Status marked = m_table->deleteRecord();
    if (marked)
        notify(Notification::RecordDeleted);
    return marked;
}

// All locks are released first, including a file lock taken with flock, so at most the current
// record is locked afterwards. If the release fails, no new lock is tried.
Status DataServer::rlock()
{
    if (!m_table)
        return notOpen();
    if (Status released = m_table->unlockAll(); !released)
        return released;
    return m_table->lockRecord();
}

// Releases nothing beforehand, unlike rlock.
Status DataServer::flock()
{
    if (!m_table)
        return notOpen();
    return m_table->lockFile();
}

Status DataServer::unlock()
{
    if (!m_table)
        return notOpen();
    return m_table->unlockAll();
}

// Expects an open table. The index is opened with the table's own read-only and sharing mode and
// the same lock timeout, so both files follow the same rules.
Status DataServer::attachIndexFile(const std::string& path)
{
    const dbf::CdxFileOptions options{m_table->readOnly(), !m_table->exclusive(),
                                      m_table->options().indexLockTimeoutMs};
    auto index = dbf::CdxIndex::open(m_table->env(), path, m_table->records(), options);
    if (!index)
        return index.error();
    // The plain pointer has to be taken before the move, which hands ownership to the table and
    // leaves index empty.
    m_index = index->get();
    m_table->attachIndex(std::move(*index));
    return success();
}

Status DataServer::setIndex(const QString& baseName)
{
    if (!m_table)
        return notOpen();
    // The name is looked for in the table's own directory with the extension .cdx, not in the
    // working directory.
    const std::string wanted = dbf::FileFinder::withExtension(
        (std::filesystem::path(m_table->path()).parent_path() / baseName.toStdString()).string(), ".cdx");
    const auto found = dbf::FileFinder::find(wanted);
    if (!found)
        return makeError(ErrorCode::NotFound, "no index file", wanted);
    if (m_index) {
        // Compares the files and not the spelling of the paths, so asking again for the index
        // already open succeeds. A different file is refused, because the server keeps one index
        // per table.
        if (std::filesystem::equivalent(m_index->path(), *found))
            return success();
        return makeError(ErrorCode::Unsupported, "the table has another index file open", *found);
    }
    return attachIndexFile(*found);
}

// m_order and the table's order have to change together: scopes and keys go by m_order, moves by
// the table. Null means record order. The current record isn't moved here.
Status DataServer::activate(dbf::CdxOrder* order)
{
    m_order = order;
    m_table->setOrder(order);
    notify(Notification::OrderChanged);
    return success();
}

Status DataServer::setOrder(const QString& tagName)
{
    if (!m_table)
        return notOpen();
    if (tagName.isEmpty())
        return activate(nullptr);
    // An empty name was dealt with above and selects record order; a name that isn't found leaves
    // the former order active.
    dbf::CdxTag* tag = m_index ? m_index->findTag(tagName.toStdString()) : nullptr;
    if (!tag)
        return makeError(ErrorCode::NotFound, "no such tag", tagName.toStdString());
    return activate(m_index->orderOf(*tag));
}

Status DataServer::setOrder(int number)
{
    if (!m_table)
        return notOpen();
    if (number == 0)
        return activate(nullptr);
    // Tag numbers are passed on as they are, 0 having been used for record order; a negative
    // number ends as a missing tag before the conversion to an unsigned type could turn it into a
    // huge one.
    dbf::CdxTag* tag = m_index && number > 0 ? m_index->tagAt(static_cast<std::size_t>(number)) : nullptr;
    if (!tag)
        return makeError(ErrorCode::NotFound, "no tag of that number", std::to_string(number));
    return activate(m_index->orderOf(*tag));
}

// Null in record order, which is how the functions below recognise that no key can be formed.
const dbf::CdxTag* DataServer::activeTag() const
{
    return m_order ? m_order->tag() : nullptr;
}

QString DataServer::orderName() const
{
    const dbf::CdxTag* tag = activeTag();
    return tag ? QString::fromStdString(tag->name()) : QString();
}

QString DataServer::orderKey() const
{
    const dbf::CdxTag* tag = activeTag();
    return tag ? QString::fromStdString(tag->keyExpression()) : QString();
}

// Turns a value into the bytes the active tag compares. The result depends on that tag, so a key
// made under one order must not be used under another. Text is converted to the table's code page
// but neither padded nor cut here.
Result<std::string> DataServer::keyBytes(const FieldValue& value) const
{
    const dbf::CdxTag* tag = activeTag();
    if (!tag)
        return makeError(ErrorCode::NotFound, "no active order");
    const dbf::KeyType type = tag->keyType();
    const auto wrongKind = [&] {
        return makeError(ErrorCode::Type, "key of the wrong kind for the order", tag->name());
    };
    switch (type) {
    case dbf::KeyType::Character: {
        if (value.kind() != FieldValue::Kind::Text)
            return wrongKind();
        auto bytes = runtime::fromUtf8(value.toText().toStdString(), m_table->header().textCodePage());
        if (!bytes)
            return makeError(ErrorCode::InvalidArgument, bytes.error().message, tag->name());
        return *bytes;
    }
    case dbf::KeyType::Numeric:
        // A numeric tag takes numbers and dates, a date tag just dates; both kinds of date end as
        // a day number in the same number encoding.
        if (value.kind() == FieldValue::Kind::Number)
            return dbf::KeyEncoder::numberKey(value.toNumber());
        if (value.kind() == FieldValue::Kind::Date)  // date keys are Julian day numbers
            return dbf::KeyEncoder::numberKey(value.toDate().julianDay());
        return wrongKind();
    case dbf::KeyType::Date:
        if (value.kind() != FieldValue::Kind::Date)
            return wrongKind();
        return dbf::KeyEncoder::numberKey(value.toDate().julianDay());
    case dbf::KeyType::Logical:
        if (value.kind() != FieldValue::Kind::Logic)
            return wrongKind();
        return std::string(value.toLogic() ? "T" : "F");
    }
    return wrongKind();
}

// The reverse of keyBytes, again by the active tag's key type. A date given to a numeric tag comes
// back as a number, because the bytes no longer show that it was a date.
FieldValue DataServer::keyValue(const std::string& bytes) const
{
    const dbf::CdxTag* tag = activeTag();
    if (!tag)
        return {};
    switch (tag->keyType()) {
    case dbf::KeyType::Character:
        return QString::fromStdString(runtime::toUtf8(bytes, m_table->header().textCodePage()));
    case dbf::KeyType::Numeric:
        return dbf::KeyEncoder::numberFromKey(bytes);
    case dbf::KeyType::Date:
        return runtime::Date::fromJulianDay(static_cast<std::int32_t>(dbf::KeyEncoder::numberFromKey(bytes)));
    case dbf::KeyType::Logical:
        return bytes == "T";
    }
    return {};
}

// No value means that there is no active order or that this end has no limit.
std::optional<FieldValue> DataServer::orderScope(ScopeEnd end) const
{
    if (!m_order)
        return std::nullopt;
    const auto& bytes = m_order->scope(end == ScopeEnd::Top ? dbf::CdxOrder::Scope::Top : dbf::CdxOrder::Scope::Bottom);
    if (!bytes)
        return std::nullopt;
    return keyValue(*bytes);
}

Status DataServer::setOrderScope(ScopeEnd end, const std::optional<FieldValue>& value)
{
    // Clearing a limit without an order succeeds because there is nothing to clear; setting one
    // fails.
    if (!m_order)
        return value ? Status(makeError(ErrorCode::NotFound, "no active order")) : success();
    std::optional<std::string> bytes;
    if (value) {
        // The key is encoded before the scope is touched, so a value of the wrong kind leaves the
        // old limit in force.
        auto key = keyBytes(*value);
        if (!key)
            return key.error();
        bytes = std::move(*key);
    }
    // An empty optional removes the limit at this end; the other end keeps its own.
    m_order->setScope(end == ScopeEnd::Top ? dbf::CdxOrder::Scope::Top : dbf::CdxOrder::Scope::Bottom, std::move(bytes));
    notify(Notification::OrderChanged);
    return success();
}

// Needs an active order, whose tag encodes the key. The result tells whether the key was found; an
// error means that the search couldn't be carried out.
Result<bool> DataServer::seek(const FieldValue& key, bool soft)
{
    if (!m_table)
        return notOpen();
    if (!m_order)
        return makeError(ErrorCode::NotFound, "no active order");
    auto bytes = keyBytes(key);
    if (!bytes)
        return bytes.error();
    auto found = m_table->seek(*m_order, *bytes, soft, false);
    // This tests for an error, not for a hit: views are told after an unsuccessful search as well,
    // as the position may have changed.
    if (found)
        notify(Notification::RecordMoved);
    return found;
}

// A view attached twice is kept once, so it gets each notification once and a single detach
// removes it. The server doesn't own its views.
void DataServer::attach(ServerObserver* view)
{
    if (std::find(m_views.begin(), m_views.end(), view) == m_views.end())
        m_views.push_back(view);
}

void DataServer::detach(ServerObserver* view)
{
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
}

// Calls are counted and may be nested: after two suspends and one reset the server is still
// silent. Each suspend needs its reset.
void DataServer::suspendNotification()
{
    ++m_suspended;
}

void DataServer::resetNotification()
{
    // A reset too many is ignored, so the count can't fall below zero and upset a later suspend.
    if (m_suspended > 0)
        --m_suspended;
}

void DataServer::notify(Notification what)
{
    // What happens while suspended is lost and not sent later, so whoever suspends has to notify
    // once afterwards if the views are to catch up, as PositionDialog::openEmpty does.
    if (m_suspended > 0)
        return;
    const std::vector<ServerObserver*> views = m_views;  // a view may detach while notified
    for (ServerObserver* view : views)
        view->serverNotified(*this, what);
}

} // namespace platform::dataserver
