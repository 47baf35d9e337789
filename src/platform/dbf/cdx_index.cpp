// The compound index of a table.
#include "platform/dbf/cdx_index.h"

#include "platform/dbf/cdx_key_sorter.h"
#include "platform/dbf/cdx_table_records.h"
#include "platform/dbf/cdx_tree_builder.h"
#include "platform/dbf/key_expression_compiler.h"

#include <algorithm>
#include <cctype>

namespace platform::dbf {
namespace {

std::string upperAscii(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string trimName(std::string_view key)
{
    std::size_t end = key.size();
    while (end > 0 && (key[end - 1] == ' ' || key[end - 1] == '\0'))
        --end;
    return std::string(key.substr(0, end));
}

constexpr std::size_t kMaxTagName = 10;

} // namespace

CdxIndex::CdxIndex(std::unique_ptr<CdxFile> file, const DbfHeader& layout, KeyCompiler& compiler, bool shared)
    : m_file(std::move(file)), m_layout(&layout), m_compiler(&compiler), m_shared(shared)
{
}

CdxIndex::~CdxIndex() = default;

Status CdxIndex::attachStructural(Table& table)
{
    if (table.structuralIndexPath().empty())
        return success();
    static KeyExpressionCompiler compiler;
    auto index = open(table.structuralIndexPath(), table.header(), compiler, table.readOnly(), !table.exclusive());
    if (!index)
        return index.error();
    table.attachIndex(std::move(index.value()));
    return success();
}

std::string CdxIndex::structuralPathFor(const std::string& tablePath)
{
    const std::size_t slash = tablePath.find_last_of('/');
    const std::size_t dot = tablePath.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return tablePath + ".cdx";
    const bool upper = dot + 1 < tablePath.size() && std::isupper(static_cast<unsigned char>(tablePath[dot + 1]));
    return tablePath.substr(0, dot) + (upper ? ".CDX" : ".cdx");
}

Result<std::unique_ptr<CdxIndex>> CdxIndex::open(const std::string& path, const DbfHeader& layout,
                                                 KeyCompiler& compiler, bool readOnly, bool shared)
{
    auto file = CdxFile::open(path, readOnly, shared);
    if (!file)
        return file.error();
    std::unique_ptr<CdxIndex> index(new CdxIndex(std::move(file.value()), layout, compiler, shared));
    if (Status s = index->loadDirectory(); !s)
        return s.error();
    return index;
}

Result<std::unique_ptr<CdxIndex>> CdxIndex::create(const std::string& path, const DbfHeader& layout,
                                                   KeyCompiler& compiler, bool shared)
{
    auto file = CdxFile::create(path, shared);
    if (!file)
        return file.error();
    return std::unique_ptr<CdxIndex>(new CdxIndex(std::move(file.value()), layout, compiler, shared));
}

Status CdxIndex::loadDirectory()
{
    m_tags.clear();
    m_orders.clear();
    if (Status s = m_file->lock(); !s)
        return s;
    CdxTree directory(*m_file, 0, CdxFile::kDirectoryKeyLength, ' ');
    std::vector<std::pair<std::string, std::uint32_t>> entries;
    Status status = success();
    auto p = directory.first();
    std::size_t guard = 0;
    while (p && !p->atEnd() && ++guard < 100000) {
        entries.emplace_back(trimName(p->key), p->recno);
        p = directory.next(*p);
    }
    if (!p)
        status = p.error();
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    for (const auto& [name, offset] : entries) {
        if (!status)
            break;
        auto header = m_file->header(offset);
        if (!header) {
            status = header.error();
            break;
        }
        auto tag = makeTag(name, offset, **header);
        if (!tag) {
            status = tag.error();
            break;
        }
        m_tags.push_back(std::move(tag.value()));
    }
    if (!status) {
        m_file->discard();
        m_tags.clear();
        return status;
    }
    return m_file->unlock();
}

Result<std::unique_ptr<CdxTag>> CdxIndex::makeTag(const std::string& name, std::uint32_t headerOffset,
                                                  const CdxTagHeader& header)
{
    const std::string context = path() + ", tag " + name;
    if (!header.machineCollation)
        return makeError(ErrorCode::Unsupported, "tag uses a collation other than machine order", context);
    if (header.options & CdxTagHeader::NullPrefix)
        return makeError(ErrorCode::Unsupported, "tag keys carry a null prefix byte", context);
    auto key = m_compiler->compile(header.keyExpression, *m_layout);
    if (!key)
        return Error{key.error().code, key.error().message, context + ": " + header.keyExpression};
    std::unique_ptr<KeySource> forCondition;
    if (!header.forExpression.empty()) {
        auto compiled = m_compiler->compile(header.forExpression, *m_layout);
        if (!compiled)
            return Error{compiled.error().code, compiled.error().message, context + ": " + header.forExpression};
        forCondition = std::move(compiled.value());
    }
    RecordBuffer blank(*m_layout);
    auto sample = (*key)->evaluate(blank);
    if (!sample)
        return Error{sample.error().code, sample.error().message, context};
    auto type = KeyEncoder::typeOf(*sample);
    if (!type)
        return Error{type.error().code, type.error().message, context};
    const std::size_t expected = *type == KeyType::Character ? header.keyLength : KeyEncoder::lengthFor(*sample);
    if (header.keyLength != expected)
        return makeError(ErrorCode::Unsupported, "key length does not fit the key expression's type", context);
    return std::make_unique<CdxTag>(*m_file, name, headerOffset, header, *type, std::move(key.value()),
                                    std::move(forCondition));
}

CdxTag* CdxIndex::findTag(std::string_view name) const
{
    const std::string wanted = upperAscii(name);
    for (const auto& tag : m_tags)
        if (upperAscii(tag->name()) == wanted)
            return tag.get();
    return nullptr;
}

CdxTag* CdxIndex::tagAt(std::size_t number) const
{
    return number >= 1 && number <= m_tags.size() ? m_tags[number - 1].get() : nullptr;
}

CdxOrder* CdxIndex::orderOf(CdxTag& tag)
{
    for (const auto& order : m_orders)
        if (order->tag() == &tag)
            return order.get();
    m_orders.push_back(std::make_unique<CdxOrder>(tag, *m_file, [this](Status s) { return noteDamage(std::move(s)); }));
    return m_orders.back().get();
}

Status CdxIndex::noteDamage(Status status)
{
    if (!status && status.error().code == ErrorCode::Corruption && !m_damage)
        m_damage = status.error();
    return status;
}

Status CdxIndex::usable() const
{
    if (m_damage)
        return *m_damage;
    return success();
}

Status CdxIndex::createTag(const CdxTagDefinition& definition, CdxRecords& records)
{
    if (Status s = usable(); !s)
        return s;
    const std::string name = upperAscii(definition.name);
    if (name.empty() || name.size() > kMaxTagName || name.find(' ') != std::string::npos)
        return makeError(ErrorCode::InvalidArgument, "tag name must have 1 to 10 characters", name);
    if (findTag(name))
        return makeError(ErrorCode::InvalidArgument, "tag exists already", name);
    if (definition.key.size() + definition.forExpr.size() + 2 > 512)
        return makeError(ErrorCode::InvalidArgument, "key and FOR expressions too long", name);

    CdxTagHeader header;
    header.keyExpression = definition.key;
    header.forExpression = definition.forExpr;
    header.descending = definition.descending;
    header.options = CdxTagHeader::Compact | CdxTagHeader::Compound;
    if (definition.unique)
        header.options |= CdxTagHeader::Unique;
    if (!definition.forExpr.empty())
        header.options |= CdxTagHeader::HasFor;
    // Key length from the key's value on a blank record.
    auto key = m_compiler->compile(definition.key, *m_layout);
    if (!key)
        return key.error();
    RecordBuffer blank(*m_layout);
    auto sample = (*key)->evaluate(blank);
    if (!sample)
        return sample.error();
    const std::size_t length = KeyEncoder::lengthFor(*sample);
    if (length == 0 || length > KeyEncoder::kMaxKeyLength)
        return makeError(ErrorCode::InvalidArgument, "invalid key length", name + ": " + std::to_string(length));
    header.keyLength = static_cast<std::uint16_t>(length);
    if (!definition.forExpr.empty()) {
        auto condition = m_compiler->compile(definition.forExpr, *m_layout);
        if (!condition)
            return condition.error();
        auto value = (*condition)->evaluate(blank);
        if (!value)
            return value.error();
        if (value->type() != runtime::ValueType::Logic)
            return makeError(ErrorCode::Type, "FOR condition is not logical", name);
    }
    auto made = makeTag(name, 0, header);
    if (!made)
        return made.error();
    CdxTag& probe = **made;

    auto count = records.recordCount();
    if (!count)
        return count.error();
    CdxKeySorter sorter(header.keyLength);
    sorter.reserve(*count);
    for (std::uint32_t recno = 1; recno <= *count; ++recno) {
        auto record = records.readRecord(recno);
        if (!record)
            return record.error();
        auto k = probe.keyOf(*record);
        if (!k)
            return k.error();
        if (*k)
            sorter.add(**k, recno);
    }
    sorter.sort(definition.unique);

    if (Status s = noteDamage(m_file->lock()); !s)
        return s;
    const std::uint32_t headerOffset = m_file->allocateRun(kCdxHeaderSize / kCdxPageSize);
    auto root = CdxTreeBuilder::build(*m_file, probe.tree().codec(), sorter);
    Status status = root ? Status(success()) : Status(root.error());
    if (status) {
        header.root = *root;
        std::uint8_t bytes[kCdxHeaderSize];
        header.encode(bytes);
        status = m_file->writePages(headerOffset, bytes, sizeof bytes);
    }
    if (status) {
        CdxTree directory(*m_file, 0, CdxFile::kDirectoryKeyLength, ' ');
        status = directory.insert(KeyEncoder::characterKey(name, CdxFile::kDirectoryKeyLength), headerOffset);
    }
    if (!status) {
        m_file->discard();
        return noteDamage(status);
    }
    if (Status s = noteDamage(m_file->unlock()); !s)
        return s;
    auto tag = makeTag(name, headerOffset, header);
    if (!tag)
        return tag.error();
    m_tags.push_back(std::move(tag.value()));
    return success();
}

Status CdxIndex::deleteAllTags()
{
    for (const auto& order : m_orders)
        order->rebind(nullptr, nullptr);
    m_tags.clear();
    const std::string filePath = path();
    m_file.reset();
    auto file = CdxFile::create(filePath, m_shared);
    if (!file)
        return file.error();
    m_file = std::move(file.value());
    m_damage.reset();
    return success();
}

Status CdxIndex::reindex(CdxRecords& records)
{
    std::vector<CdxTagDefinition> definitions;
    for (const auto& tag : m_tags)
        definitions.push_back(
            {tag->name(), tag->keyExpression(), tag->forExpression(), tag->descending(), tag->unique()});
    std::vector<std::pair<CdxOrder*, std::string>> bound;
    for (const auto& order : m_orders)
        if (order->tag())
            bound.emplace_back(order.get(), order->tag()->name());
    if (Status s = deleteAllTags(); !s)
        return s;
    for (const auto& definition : definitions)
        if (Status s = createTag(definition, records); !s)
            return s;
    for (const auto& [order, name] : bound)
        order->rebind(findTag(name), m_file.get());
    return success();
}

Status CdxIndex::insertKey(CdxTag& tag, const std::string& key, std::uint32_t recno)
{
    if (tag.unique()) {
        auto present = tag.tree().containsKey(key);
        if (!present)
            return present.error();
        if (*present)
            return success();
    }
    return tag.tree().insert(key, recno);
}

Status CdxIndex::recordAppended(std::uint32_t recno, const RecordBuffer& record)
{
    if (Status s = usable(); !s)
        return s;
    if (Status s = noteDamage(m_file->lock()); !s)
        return s;
    for (const auto& tag : m_tags) {
        auto key = tag->keyOf(record);
        Status s = key ? Status(success()) : Status(key.error());
        if (s && *key)
            s = insertKey(*tag, **key, recno);
        if (!s) {
            m_file->discard();
            return noteDamage(s);
        }
    }
    return noteDamage(m_file->unlock());
}

Status CdxIndex::recordChanged(std::uint32_t recno, const RecordBuffer& before, const RecordBuffer& after)
{
    if (Status s = usable(); !s)
        return s;
    if (Status s = noteDamage(m_file->lock()); !s)
        return s;
    for (const auto& tag : m_tags) {
        auto oldKey = tag->keyOf(before);
        auto newKey = tag->keyOf(after);
        Status s = !oldKey ? Status(oldKey.error()) : !newKey ? Status(newKey.error()) : Status(success());
        if (s && *oldKey != *newKey) {
            if (*oldKey) {
                auto removed = tag->tree().remove(**oldKey, recno);
                if (!removed)
                    s = removed.error();
            }
            if (s && *newKey)
                s = insertKey(*tag, **newKey, recno);
        }
        if (!s) {
            m_file->discard();
            return noteDamage(s);
        }
    }
    for (const auto& order : m_orders)
        order->forget(recno);
    return noteDamage(m_file->unlock());
}

Status CdxIndex::tableRewritten(Table& table)
{
    CdxTableRecords records(table);
    return reindex(records);
}

Result<std::vector<TagInfo>> CdxIndex::tags()
{
    std::vector<TagInfo> infos;
    if (Status s = usable(); !s)
        return s.error();
    if (Status s = noteDamage(m_file->lock()); !s)
        return s.error();
    for (const auto& tag : m_tags) {
        auto count = tag->tree().count();
        if (!count) {
            m_file->discard();
            return noteDamage(Status(count.error())).error();
        }
        infos.push_back({tag->name(), tag->keyExpression(), tag->forExpression(), tag->descending(), tag->unique(),
                         static_cast<std::uint32_t>(*count)});
    }
    if (Status s = noteDamage(m_file->unlock()); !s)
        return s.error();
    return infos;
}

Result<TableOrder*> CdxIndex::order(std::string_view tagName)
{
    if (Status s = usable(); !s)
        return s.error();
    CdxTag* tag = findTag(tagName);
    if (!tag)
        return makeError(ErrorCode::NotFound, "no such tag", std::string(tagName));
    return static_cast<TableOrder*>(orderOf(*tag));
}

} // namespace platform::dbf
