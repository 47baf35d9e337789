// The compound index of a table.
#include "platform/dbf/cdx_index.h"

#include "platform/dbf/cdx_tag_loader.h"
#include "platform/runtime/ascii_case.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace platform::dbf {
namespace {

using runtime::upperAscii;

// Directory keys are padded to a fixed length, so "CUSTNO" comes back as "CUSTNO" and four blanks.
// Trailing blanks and zero bytes are both cut; a key of padding alone gives an empty name.
std::string trimName(std::string_view key)
{
    std::size_t end = key.size();
    while (end > 0 && (key[end - 1] == ' ' || key[end - 1] == '\0'))
        --end;
    return std::string(key.substr(0, end));
}

// Equals CdxFile::kDirectoryKeyLength: a longer name would not fit into a directory key.
constexpr std::size_t kMaxTagName = 10;

} // namespace

// Keeps a pointer to `records`, so the table must outlive the index. The path is held apart from
// the file because reopen() replaces the file object.
CdxIndex::CdxIndex(std::unique_ptr<CdxFile> file, TableRecords& records, const CdxFileOptions& options)
    : m_path(file->path()),
      m_options(options),
      m_file(std::move(file)),
      m_records(&records),
      m_buildMemory(CdxTagLoader::kMemoryBytes)
{
}

CdxIndex::~CdxIndex() = default;

// Succeeds only when every tag in the directory could be made; otherwise the half-made index is
// destroyed here and the caller gets the first error.
Result<std::unique_ptr<CdxIndex>> CdxIndex::open(Env& env, const std::string& path, TableRecords& records,
                                                 const CdxFileOptions& options)
{
    auto file = CdxFile::open(env, path, options);
    if (!file)
        return file.error();
    std::unique_ptr<CdxIndex> index(new CdxIndex(std::move(file.value()), records, options));
    if (Status s = index->loadDirectory(); !s)
        return s.error();
    return index;
}

// Builds a complete file at `path`, which must not exist yet, and syncs it. When create() itself
// fails nothing is removed, since a file at that path is then not one made here. Any later failure
// removes the unfinished file.
Status CdxIndex::build(Env& env, const std::string& path, TableRecords& records, const std::vector<TagDefinition>& tags,
                       const WorkProgress& progress)
{
    auto file = CdxFile::create(env, path);
    if (!file)
        return file.error();
    std::unique_ptr<CdxIndex> index(new CdxIndex(std::move(file.value()), records, CdxFileOptions{false, false, 0}));
    Status built = index->createTags(tags, progress);
    if (built)
        built = index->m_file->sync();
    // Destroys the index, and the file object it owns, before the path is removed below.
    index.reset();
    if (!built)
        (void)env.remove(path);
    return built;
}

// The file at `path` stays untouched until the new one is complete and synced; see builtInPlace().
Status CdxIndex::replace(Env& env, const std::string& path, TableRecords& records, const std::vector<TagDefinition>& tags,
                         const WorkProgress& progress)
{
    return builtInPlace(env, path, [&](const std::string& temporary) {
        return build(env, temporary, records, tags, progress);
    });
}

// Like replace(), but a tag that cannot be made does not fail the whole build: it is left out and
// returned with its error. An empty result means that every tag was built. Errors that belong to
// no single tag still fail the call and leave the old file in place.
Result<std::vector<CdxIndex::TagFailure>> CdxIndex::replacePossible(Env& env, const std::string& path,
                                                                    TableRecords& records,
                                                                    const std::vector<TagDefinition>& tags,
                                                                    const WorkProgress& progress)
{
    std::vector<TagFailure> leftOut;
    Status built = builtInPlace(env, path, [&](const std::string& temporary) {
        auto file = CdxFile::create(env, temporary);
        if (!file)
            return Status(file.error());
        std::unique_ptr<CdxIndex> index(new CdxIndex(std::move(file.value()), records, CdxFileOptions{false, false, 0}));
        Status added = index->addTags(tags, progress, &leftOut);
        if (added)
            added = index->m_file->sync();
        index.reset();
        if (!added)
            (void)env.remove(temporary);
        return added;
    });
    if (!built)
        return built.error();
    return leftOut;
}

// Runs `build` on a temporary name in the target's own folder, then renames the result over the
// target: for data/orders.cdx the temporary is data/~new.orders.cdx. Staying in one folder keeps
// the rename within one file system. `build` has to remove its own temporary when it fails; here
// it is removed only after a failed rename.
Status CdxIndex::builtInPlace(Env& env, const std::string& path, const std::function<Status(const std::string&)>& build)
{
    const std::filesystem::path target(path);
    const std::string temporary = (target.parent_path() / ("~new." + target.filename().string())).string();
    // An interrupted earlier run may have left its temporary behind, and CdxFile::create() needs a
    // path that does not exist.
    if (Status s = env.remove(temporary); !s)
        return s;
    if (Status s = build(temporary); !s)
        return s;
    if (Status s = env.rename(temporary, path); !s) {
        (void)env.remove(temporary);
        return s;
    }
    // Every opener has the new file from here on: a failing sync of the folder cannot undo that.
    (void)env.syncFolderOf(path);
    return success();
}

// An empty tag list makes a file with nothing but its directory, which takes the place of any file
// at `path`. It is then opened again with the caller's options, as the build itself works on an
// exclusive file.
Result<std::unique_ptr<CdxIndex>> CdxIndex::create(Env& env, const std::string& path, TableRecords& records,
                                                   const CdxFileOptions& options)
{
    if (Status s = replace(env, path, records, {}); !s)
        return s.error();
    return open(env, path, records, options);
}

// Reads the directory, a tree whose header is at offset 0: each key is a tag name and each record
// number is the offset of that tag's header. The entries are collected first and the headers read
// afterwards, all under one lock.
Status CdxIndex::loadDirectory()
{
    m_tags.clear();
    // The directory and the tag headers are whole even in a file marked for repair.
    if (Status s = m_file->lockForRepair(); !s)
        return s;
    CdxTree directory(*m_file, 0, CdxFile::kDirectoryKeyLength, ' ');
    std::vector<std::pair<std::string, std::uint32_t>> entries;
    Status status = success();
    auto p = directory.first();
    std::size_t guard = 0;
    // A damaged leaf chain that runs in a circle would never reach its end, so the walk stops
    // after at most 99,999 entries.
    while (p && !p->atEnd() && ++guard < 100000) {
        entries.emplace_back(trimName(p->key), p->recno);
        p = directory.next(*p);
    }
    // The walk stops on an error as well as at the end; only a failed position carries an error to
    // report.
    if (!p)
        status = p.error();
    // The directory yields names in key order, but tags are numbered by header offset. With B at
    // 1536 and A at 5120, B becomes tag 1 and A tag 2, whatever their names.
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
    // One tag that cannot be made fails the whole load. A partial list would let changes through
    // that leave the missing tag's tree out of date.
    if (!status) {
        m_file->discard();
        m_tags.clear();
        return status;
    }
    return m_file->unlock();
}

// Turns a header into a usable tag, or refuses it when the keys made here would not match those in
// the tree. Only the header's contents are checked and no tree is read, so addTags() can call this
// with offset 0 for a tag that has no place in the file yet.
Result<std::unique_ptr<CdxTag>> CdxIndex::makeTag(const std::string& name, std::uint32_t headerOffset,
                                                  const CdxTagHeader& header)
{
    const std::string context = path() + ", tag " + name;
    if (!header.machineCollation)
        return makeError(ErrorCode::Unsupported, "tag uses a collation other than machine order", context);
    if (header.options & CdxTagHeader::NullPrefix)
        return makeError(ErrorCode::Unsupported, "tag keys carry a null prefix byte", context);
    const DbfHeader& layout = m_records->layout();
    auto key = KeyCompiler::compile(header.keyExpression, layout);
    if (!key)
        return Error{key.error().code, key.error().message, context + ": " + header.keyExpression};
    std::optional<CompiledKey> forCondition;
    if (!header.forExpression.empty()) {
        auto compiled = KeyCompiler::compile(header.forExpression, layout);
        if (!compiled)
            return Error{compiled.error().code, compiled.error().message, context + ": " + header.forExpression};
        forCondition = std::move(compiled.value());
    }
    // The key's type is found by evaluating the expression on a blank record, which works for an
    // empty table too.
    RecordBuffer blank(layout);
    auto sample = key->evaluate(blank);
    if (!sample)
        return Error{sample.error().code, sample.error().message, context};
    auto type = KeyEncoder::typeOf(*sample);
    if (!type)
        return Error{type.error().code, type.error().message, context};
    // A character key may have whatever length the header states, so the comparison below cannot
    // fail for it. Other types have a length given by the encoder: if that is 8 and the header
    // says 10, the tag is refused.
    const std::size_t expected = *type == KeyType::Character ? header.keyLength : KeyEncoder::lengthFor(*sample);
    if (header.keyLength != expected)
        return makeError(ErrorCode::Unsupported, "key length does not fit the key expression's type", context);
    return std::make_unique<CdxTag>(*m_file, name, headerOffset, header, *type, std::move(key.value()),
                                    std::move(forCondition));
}

// Ignores ASCII case on both sides, because names read from a file need not be in upper case.
// Gives null when no tag matches.
CdxTag* CdxIndex::findTag(std::string_view name) const
{
    const std::string wanted = upperAscii(name);
    for (const auto& tag : m_tags)
        if (upperAscii(tag->name()) == wanted)
            return tag.get();
    return nullptr;
}

// Numbers start at 1: with three tags, 3 gives m_tags[2], while 0 and 4 give null.
CdxTag* CdxIndex::tagAt(std::size_t number) const
{
    return number >= 1 && number <= m_tags.size() ? m_tags[number - 1].get() : nullptr;
}

// Creates the order on first use and keeps it, so a tag has one order however often it is asked
// for. The index owns it; writeKeys() and reopen() rely on m_orders to reach every order handed
// out.
CdxOrder* CdxIndex::orderOf(CdxTag& tag)
{
    for (const auto& order : m_orders)
        if (order->tag() == &tag)
            return order.get();
    m_orders.push_back(std::make_unique<CdxOrder>(tag, *this));
    return m_orders.back().get();
}

// In tag-number order, and in the form that build(), replace() and createTags() take, so the same
// tags can be made again.
std::vector<TagDefinition> CdxIndex::definitions() const
{
    std::vector<TagDefinition> out;
    for (const auto& tag : m_tags)
        out.push_back({tag->name(), tag->keyExpression(), tag->forExpression(), tag->descending(), tag->unique()});
    return out;
}

// Remembers the first corruption error, after which usable() refuses further work with that same
// error. Other failures, such as a lock that timed out, leave no trace and may be tried again. The
// status is passed through unchanged, so calls can be wrapped in place.
Status CdxIndex::noteDamage(Status status)
{
    // A file marked for repair is not damage: a writer rebuilds it.
    if (!status && status.error().code == ErrorCode::Corruption && !m_damage && !m_file->repairNeeded())
        m_damage = status.error();
    return status;
}

// Checked at the start of public operations, before any lock is taken. A successful reopen() lifts
// the refusal.
Status CdxIndex::usable() const
{
    if (m_damage)
        return *m_damage;
    return success();
}

// Keeps the code and message of the original error and adds which record and which tag it came
// from.
Error CdxIndex::keyError(const CdxTag& tag, std::uint32_t recno, const Error& error) const
{
    return makeError(error.code, error.message, m_records->recordContext(recno) + ", tag " + tag.name());
}

// Writes a held-back append before locking, so that walks and changes under this lock find the
// entries of the appended record. writeHeldBackAs() locks m_file directly, as calling this method
// from there would never end.
Status CdxIndex::lock()
{
    if (Status s = writeHeldBack(); !s)
        return s;
    return repairedIfNeeded(m_file->lock());
}

// Takes the outer lock that stays until endBatch(). The hold is set only once the lock is there;
// from then on each nested lock and unlock writes its own change to disk.
Status CdxIndex::beginBatch()
{
    if (Status s = usable(); !s)
        return s;
    if (Status s = noteDamage(lock()); !s)
        return s;
    m_file->setHeld(true);
    return success();
}

// Gives up the outer lock. An append still held back is not written here but by the next lock(),
// the next append or a change of that record.
Status CdxIndex::endBatch()
{
    // A change that failed in the batch ended the hold already (cdx_file.h, rules 4 and 7).
    if (!m_file->locked())
        return success();
    return noteDamage(m_file->unlock());
}

Status CdxIndex::writeHeldBack()
{
    if (!m_heldBack)
        return success();
    if (m_damage) {
        m_heldBack.reset();  // nothing more is written to a damaged file; a re-index builds it anew
        return success();
    }
    // The record has not changed since it was appended, so its contents serve as both the old and
    // the new state.
    return writeHeldBackAs(m_heldBack->record);
}

// The held-back record's entries for `contents`, in a lock of its own: held back until that lock's
// flush succeeded. Ensured from the blank keys, as a repair meanwhile may have indexed the blank
// record.
Status CdxIndex::writeHeldBackAs(const RecordBuffer& contents)
{
    if (Status s = noteDamage(repairedIfNeeded(m_file->lock())); !s)
        return s;
    // The appended contents are the "before" state. If they gave the key "AAA" and `contents`
    // gives "BBB", an "AAA" entry left by a repair is removed and "BBB" is added. With equal
    // contents nothing is removed and each key is ensured.
    if (Status s = writeKeys(m_heldBack->recno, &m_heldBack->record, contents, true); !s) {
        m_file->discard();
        return noteDamage(s);
    }
    if (Status s = noteDamage(m_file->unlock()); !s)
        return s;
    // Must come last: `contents` may be m_heldBack->record itself, which ends here. Each failure
    // above returns before this line, so the record stays held back and a later lock() tries
    // again.
    m_heldBack.reset();
    return success();
}

// Takes the result of a lock() and, when it failed because of the repair mark, rebuilds the trees
// and locks again. Success means the index is locked, whether or not a repair was needed.
Status CdxIndex::repairedIfNeeded(Status locked)
{
    // Between the repair's lock and the next one another writer may stop half-way and mark the
    // file again: it is repaired again (a few times at most; each time a writer died meanwhile).
    constexpr int kRepairs = 8;
    // A lock that failed for another reason, such as a timeout, is returned as it is. So is the
    // refusal on a read-only file, which cannot be rebuilt. After eight repairs the error of the
    // last lock() stands.
    for (int repairs = 0; !locked && m_file->repairNeeded() && !m_file->readOnly() && repairs < kRepairs; ++repairs) {
        if (Status repaired = repair(); !repaired)
            return repaired;
        locked = m_file->lock();
    }
    return locked;
}

// Makes the header of a new tag from its definition. The root is still missing; writeNewTags()
// fills it in once the tree has its place. Both expressions are compiled and evaluated on a blank
// record, so a faulty one is refused before any record is read.
Result<CdxTagHeader> CdxIndex::headerFor(const TagDefinition& definition)
{
    const std::string name = upperAscii(definition.name);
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
    const DbfHeader& layout = m_records->layout();
    auto key = KeyCompiler::compile(definition.key, layout);
    if (!key)
        return key.error();
    RecordBuffer blank(layout);
    auto sample = key->evaluate(blank);
    if (!sample)
        return sample.error();
    // The length is fixed for the life of the tag, so a key expression that gives nothing on a
    // blank record cannot be used.
    const std::size_t length = KeyEncoder::lengthFor(*sample);
    if (length == 0 || length > KeyEncoder::kMaxKeyLength)
        return makeError(ErrorCode::InvalidArgument, "invalid key length", name + ": " + std::to_string(length));
    header.keyLength = static_cast<std::uint16_t>(length);
    if (!definition.forExpr.empty()) {
        auto condition = KeyCompiler::compile(definition.forExpr, layout);
        if (!condition)
            return condition.error();
        // A condition can compile and still give a number or a text; only its value shows the
        // type.
        auto value = condition->evaluate(blank);
        if (!value)
            return value.error();
        if (value->type() != runtime::ValueType::Logic)
            return makeError(ErrorCode::Type, "FOR condition is not logical", name);
    }
    return header;
}

// The sorted keys of the loader's `tags`; a key that cannot be made is reported with its record and tag.
Status CdxIndex::sortKeys(CdxTagLoader& loader, const std::vector<CdxTag*>& tags, const WorkProgress& progress)
{
    // The loader reports a failing tag by its position, so `tags` must be the list the loader was
    // made with, in the same order.
    Status sorted = loader.sortKeys(progress);
    if (const auto& failed = loader.failure())
        return keyError(*tags[failed->tag], failed->recno, failed->error);
    return sorted;
}

Status CdxIndex::createTag(const TagDefinition& definition)
{
    return createTags({definition});
}

// Without a list for left-out tags, the first tag that cannot be made fails the call and none of
// them is added.
Status CdxIndex::createTags(const std::vector<TagDefinition>& definitions, const WorkProgress& progress)
{
    return addTags(definitions, progress, nullptr);
}

// Checks a definition against the tags in the file and those accepted earlier in the same call,
// which are not in m_tags yet. Without `adding`, two equal names in one call would both pass.
Result<CdxTagHeader> CdxIndex::newTagHeader(const TagDefinition& definition,
                                            const std::vector<std::unique_ptr<CdxTag>>& adding)
{
    const std::string name = upperAscii(definition.name);
    if (name.empty() || name.size() > kMaxTagName || name.find(' ') != std::string::npos)
        return makeError(ErrorCode::InvalidArgument, "tag name must have 1 to 10 characters", name);
    if (findTag(name) || std::any_of(adding.begin(), adding.end(), [&](const auto& tag) { return tag->name() == name; }))
        return makeError(ErrorCode::InvalidArgument, "tag exists already", name);
    // Both expressions share 512 bytes, two of which are not available to them: 400 and 110
    // characters just fit (512), 400 and 111 do not (513).
    if (definition.key.size() + definition.forExpr.size() + 2 > 512)
        return makeError(ErrorCode::InvalidArgument, "key and FOR expressions too long", name);
    return headerFor(definition);
}

// Works in three steps: check every definition, sort the keys of all tags, then write. The index
// lock is taken only for the last step, so a bad definition or a record without a valid key leaves
// the file unchanged. `headers` and `tags` run in parallel, and `probes` owns the tags that `tags`
// points to.
Status CdxIndex::addTags(const std::vector<TagDefinition>& definitions, const WorkProgress& progress,
                         std::vector<TagFailure>* leftOut)
{
    if (Status s = usable(); !s)
        return s;
    std::vector<CdxTagHeader> headers;
    std::vector<std::unique_ptr<CdxTag>> probes;
    std::vector<CdxTag*> tags;
    for (const TagDefinition& definition : definitions) {
        auto header = newTagHeader(definition, probes);
        // This tag only serves to compute keys while sorting. Its offset 0 is a placeholder, and
        // writeNewTags() makes the lasting tag once the real offset is known.
        auto probe = header ? makeTag(upperAscii(definition.name), 0, *header)
                            : Result<std::unique_ptr<CdxTag>>(header.error());
        if (!probe) {
            if (!leftOut)
                return probe.error();
            leftOut->push_back({definition.name, probe.error()});
            continue;
        }
        headers.push_back(std::move(header.value()));
        tags.push_back(probe->get());
        probes.push_back(std::move(probe.value()));
    }
    // A tag for a record of which no key can be made is left out, and the pass made again.
    std::vector<std::size_t> order(tags.size());
    for (std::size_t t = 0; t < order.size(); ++t)
        order[t] = t;
    // Every round sorts with a new loader. A round that does not return drops one tag, so the loop
    // ends after at most one round per tag and a last one.
    while (true) {
        CdxTagLoader loader(m_file->env(), *m_records, tags, m_buildMemory);
        Status sorted = sortKeys(loader, tags, progress);
        if (sorted)
            return writeNewTags(loader, tags, headers);
        // When the loader blames no tag, the error concerns the pass as a whole and leaving a tag
        // out would not help.
        if (!leftOut || !loader.failure())
            return sorted;
        const std::size_t failed = loader.failure()->tag;
        leftOut->push_back({definitions[order[failed]].name, sorted.error()});
        tags.erase(tags.begin() + std::ptrdiff_t(failed));
        // Has to follow the change to `tags`, because writeNewTags() pairs headers[t] with
        // tags[t].
        headers.erase(headers.begin() + std::ptrdiff_t(failed));
        order.erase(order.begin() + std::ptrdiff_t(failed));
    }
}

// Places trees first, then headers, then directory entries. The header pages are written at once,
// but the directory change waits in the cache for unlock(). A failure before that discards it, so
// the directory never names a tag that is only partly there.
Status CdxIndex::writeNewTags(CdxTagLoader& loader, const std::vector<CdxTag*>& tags, std::vector<CdxTagHeader>& headers)
{
    if (Status s = noteDamage(lock()); !s)
        return s;
    // Each tag's header right before its tree.
    auto placed = loader.writeTrees(*m_file, kCdxHeaderSize / kCdxPageSize);
    Status status = placed ? Status(success()) : Status(placed.error());
    std::vector<std::uint32_t> headerOffsets;
    CdxTree directory(*m_file, 0, CdxFile::kDirectoryKeyLength, ' ');
    for (std::size_t t = 0; status && t < tags.size(); ++t) {
        // `reserved` is where the pages set aside in front of this tree begin; they take the
        // header, which can be encoded only now that the root is known.
        headerOffsets.push_back((*placed)[t].reserved);
        headers[t].root = (*placed)[t].root;
        std::uint8_t bytes[kCdxHeaderSize];
        headers[t].encode(bytes);
        status = m_file->writePages(headerOffsets[t], bytes, sizeof bytes);
        // The entry loadDirectory() reads back: the name padded to 10 characters as the key, the
        // header offset in place of a record number.
        if (status)
            status = directory.insert(KeyEncoder::characterKey(tags[t]->name(), CdxFile::kDirectoryKeyLength),
                                      headerOffsets[t]);
    }
    if (!status) {
        m_file->discard();
        return noteDamage(status);
    }
    if (Status s = noteDamage(m_file->unlock()); !s)
        return s;
    // Tags join m_tags only after the unlock has written the directory. They are made anew because
    // those in `tags` carry offset 0 and belong to addTags().
    for (std::size_t t = 0; t < tags.size(); ++t) {
        auto tag = makeTag(tags[t]->name(), headerOffsets[t], headers[t]);
        if (!tag)
            return tag.error();
        m_tags.push_back(std::move(tag.value()));
    }
    return success();
}

// Rebuilds all trees from the table's records. A failure discards the changes, so the file stays
// marked and a later lock() can start the repair again; the successful unlock() is what clears the
// mark.
Status CdxIndex::repair()
{
    if (Status s = m_file->lockForRepair(); !s)
        return s;
    // Another station may have finished the repair while this one waited for the lock.
    if (!m_file->repairNeeded())
        return m_file->unlock();
    Status rebuilt = rebuildTrees();
    if (!rebuilt) {
        m_file->discard();
        return rebuilt;
    }
    // Orders keep the entry they last reached: a walk goes on from there in the new trees, not
    // from the key its record has now (another station may have changed it, then died).
    return m_file->unlock();
}

// Requires: locked for repair. New trees at the end; every page before them that is neither a tag
// header nor part of the directory goes onto the free list (a torn tree's pages among them).
Status CdxIndex::rebuildTrees()
{
    // Taken before the new trees are written: pages from here on belong to them and must not be
    // freed below.
    const std::uint64_t oldEnd = m_file->fileSize();
    // The directory's own header, which takes two pages from offset 0. The headers of the other
    // tags take two pages each as well.
    std::set<std::uint32_t> keep{0, kCdxPageSize};
    CdxTree directory(*m_file, 0, CdxFile::kDirectoryKeyLength, ' ');
    if (Status s = directory.collectPages(keep); !s)
        return s;
    for (const auto& tag : m_tags) {
        keep.insert(tag->headerOffset());
        keep.insert(tag->headerOffset() + kCdxPageSize);
    }
    std::vector<CdxTag*> tags;
    for (const auto& tag : m_tags)
        tags.push_back(tag.get());
    // Keys come from the records, not from the old trees, so torn nodes do no harm.
    CdxTagLoader loader(m_file->env(), *m_records, tags, m_buildMemory);
    if (Status s = sortKeys(loader, tags); !s)
        return s;
    // No pages are set aside this time: the headers stay where they are, so the offsets in the
    // directory remain valid and only the roots change.
    auto placed = loader.writeTrees(*m_file, 0);
    if (!placed)
        return placed.error();
    for (std::size_t t = 0; t < tags.size(); ++t) {
        auto header = m_file->header(tags[t]->headerOffset());
        if (!header)
            return header.error();
        (*header)->root = (*placed)[t].root;
        m_file->markHeaderDirty(tags[t]->headerOffset());
    }
    std::vector<std::uint32_t> free;
    // With 512-byte pages, an old end of 4096, the directory's node at 1024 and a tag header at
    // 1536 and 2048, the free pages are 2560, 3072 and 3584. They come out ascending, as
    // replaceFreeList() requires. The 64-bit counter cannot wrap near 4 GiB, and an incomplete
    // last page is passed over.
    for (std::uint64_t page = kCdxHeaderSize; page + kCdxPageSize <= oldEnd; page += kCdxPageSize)
        if (!keep.count(static_cast<std::uint32_t>(page)))
            free.push_back(static_cast<std::uint32_t>(page));
    return m_file->replaceFreeList(free);
}

// In a unique tag the first record to bring a key keeps it: if record 3 has entered "AB", record 8
// with the same key gets no entry and the call still succeeds.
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

// The entries of record `recno` for its contents `after`: the entries of `before` (when given)
// that differ are removed and the new ones added; with `ensure`, also keys that did not change are
// added when missing. With the index locked; on failure nothing is kept.
Status CdxIndex::writeKeys(std::uint32_t recno, const RecordBuffer* before, const RecordBuffer& after, bool ensure)
{
    // A record may have no key in a tag, and then no entry there. From "A" to "B" removes one
    // entry and adds one; from "A" to no key only removes; from no key to "B" only adds. Tags are
    // changed one after another, so a failure at the third leaves two changed in the cache, which
    // the caller must discard.
    for (const auto& tag : m_tags) {
        auto newKey = tag->keyOf(after);
        if (!newKey)
            return keyError(*tag, recno, newKey.error());
        if (before) {
            auto oldKey = tag->keyOf(*before);
            if (!oldKey)
                return keyError(*tag, recno, oldKey.error());
            // An unchanged key costs no tree access, unless the caller cannot be sure that its
            // entry exists.
            if (*oldKey == *newKey && !ensure)
                continue;
            if (*oldKey && *oldKey != *newKey) {
                auto removed = tag->tree().remove(**oldKey, recno);
                if (!removed)
                    return removed.error();
            }
        }
        if (*newKey)
            if (Status s = insertKey(*tag, **newKey, recno); !s)
                return s;
    }
    // Orders are told even when no key changed, so that none goes on using what it kept about this
    // record.
    for (const auto& order : m_orders)
        order->forget(recno);
    return success();
}

// Does not touch the index yet: the record is kept in memory until the next lock(), the next
// append or its own first change. An append followed by a change therefore enters the changed keys
// in one go. There is room for one such record, so an earlier one is written first.
Status CdxIndex::recordAppended(std::uint32_t recno, const RecordBuffer& record)
{
    if (Status s = usable(); !s)
        return s;
    if (Status s = writeHeldBack(); !s)
        return s;
    // A key that cannot be made refuses the append now, not at the record's first change.
    for (const auto& tag : m_tags)
        if (auto key = tag->keyOf(record); !key)
            return keyError(*tag, recno, key.error());
    m_heldBack.emplace(HeldBack{recno, record});
    return success();
}

// Brings the entries of one record from `before` to `after` under a lock of its own; inside a
// batch that lock is nested in the held one.
Status CdxIndex::recordChanged(std::uint32_t recno, const RecordBuffer& before, const RecordBuffer& after)
{
    if (Status s = usable(); !s)
        return s;
    // Has to precede the comparison below: a held-back record needs its entries written even when
    // the change altered nothing. The contents kept at the append take the place of `before`.
    if (m_heldBack && m_heldBack->recno == recno)
        return writeHeldBackAs(after);
    if (before.bytes() == after.bytes())
        return success();
    if (Status s = noteDamage(lock()); !s)
        return s;
    if (Status s = writeKeys(recno, &before, after, false); !s) {
        m_file->discard();
        return noteDamage(s);
    }
    return noteDamage(m_file->unlock());
}

// Makes the entries fit the record as the table now holds it, whatever state the index is in:
// missing entries are added even for unchanged keys. The entries of the old contents are removed
// only when `before` is given and usable.
Status CdxIndex::rekey(std::uint32_t recno, const std::optional<std::string>& before)
{
    if (Status s = usable(); !s)
        return s;
    auto count = m_records->recordCount();
    if (!count)
        return count.error();
    if (recno == 0 || recno > *count)
        return success();  // the record was never counted
    auto current = m_records->readRecord(recno);
    if (!current)
        return current.error();
    std::optional<RecordBuffer> old;
    // Bytes of another length cannot be a record of this layout. They are ignored, and the call
    // then only adds entries.
    if (before && before->size() == current->bytes().size()) {
        old.emplace(m_records->layout());
        old->bytes() = *before;
    }
    if (Status s = noteDamage(lock()); !s)
        return s;
    if (Status s = writeKeys(recno, old ? &*old : nullptr, *current, true); !s) {
        m_file->discard();
        return noteDamage(s);
    }
    return noteDamage(m_file->unlock());
}

// Opens the file at the same path again and reads its tags anew. Orders handed out earlier stay
// valid objects: their tag names are noted, and each is bound to the new tag of that name.
Status CdxIndex::reopen()
{
    std::vector<std::pair<CdxOrder*, std::string>> bound;
    for (const auto& order : m_orders) {
        if (order->tag())
            bound.emplace_back(order.get(), order->tag()->name());
        // Orders point into m_tags, so they must let go before the tags are destroyed. The tags in
        // turn refer to the file object and have to go before it is replaced.
        order->rebind(nullptr);
    }
    m_tags.clear();
    // An index that cannot be read again has no tags to keep up to date: it refuses every change.
    auto file = CdxFile::open(m_file->env(), m_path, m_options);
    if (!file) {
        m_damage = file.error();
        return file.error();
    }
    m_file = std::move(file.value());
    m_damage.reset();
    if (Status s = loadDirectory(); !s) {
        m_damage = s.error();
        return s;
    }
    // An order whose tag is no longer in the file gets null and stays unbound.
    for (const auto& [order, name] : bound)
        order->rebind(findTag(name));
    return success();
}

// All entries are counted under one lock, so the numbers belong to the same state of the file.
// Taking the lock also writes a held-back append, which is then counted.
Result<std::vector<TagInfo>> CdxIndex::tags()
{
    std::vector<TagInfo> infos;
    if (Status s = usable(); !s)
        return s.error();
    if (Status s = noteDamage(lock()); !s)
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

// The index keeps ownership of the order, and asking again for the same tag gives the same
// pointer. No lock is taken, as nothing is read from the file here.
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
