// Consistency check of a compound index.
#include "platform/dbf/cdx_checker.h"

#include "platform/dbf/byte_order.h"
#include "platform/dbf/cdx_key_sorter.h"
#include "platform/dbf/file_finder.h"
#include "platform/dbf/index_journal.h"
#include "platform/dbf/key_compiler.h"

#include <cstring>
#include <optional>
#include <set>
#include <vector>

namespace platform::dbf {
namespace {

// Verifies a compound index against its own structure and the table's records. For each tag,
// checkTag computes the keys the records should give, a TreeWalk checks the tree's shape while
// collecting its leaf entries, and the two are then compared. The walks share one set of page
// offsets, so a page reached from two trees is noticed; the same set then serves the check of the
// tag directory, the free list and stray tag headers. The first fault found ends the check. The
// lost tag test uses only the page part, and goes on past damaged trees.
class TreeWalk {
public:
    // `pages`: the pages of the trees walked before, to which this walk adds its own.
    TreeWalk(CdxFile& file, CdxTag& tag, std::uint32_t recordCount, std::set<std::uint32_t>& pages)
        : m_file(file), m_tag(tag), m_codec(tag.tree().codec()), m_recordCount(recordCount), m_seen(pages)
    {
    }

    // Descends depth first, which fills m_levels with the pages of each depth from left to right,
    // then compares the sibling links with that order. Entries, keys and record numbers can be
    // read from the walk only after this has succeeded.
    Status run(std::uint32_t root)
    {
        if (Status s = visit(root, 0, nullptr, 0); !s)
            return s;
        for (const auto& level : m_levels) {
            for (std::size_t i = 0; i < level.size(); ++i) {
                auto n = m_file.node(level[i], m_codec);
                if (!n)
                    return n.error();
                // The outer ends of a level must hold kCdxNoPage. On a level of pages 1536, 2048
                // and 2560, the middle page must name 1536 and 2560, and the last one 2048 and
                // kCdxNoPage.
                const std::uint32_t left = i ? level[i - 1] : kCdxNoPage;
                const std::uint32_t right = i + 1 < level.size() ? level[i + 1] : kCdxNoPage;
                if ((*n)->left != left || (*n)->right != right)
                    return fault(level[i], "sibling links do not match the tree");
            }
        }
        return success();
    }

    std::size_t entries() const { return m_recnos.size(); }
    // Keys of one tag have one length and lie back to back: with length 10, entry 3 is bytes 30 to
    // 39. The view points into m_keys, so it ends with the next append.
    std::string_view key(std::size_t i) const
    {
        return std::string_view(m_keys).substr(i * m_codec.keyLength(), m_codec.keyLength());
    }
    std::uint32_t recno(std::size_t i) const { return m_recnos[i]; }

private:
    Error fault(std::uint32_t offset, const std::string& what) const
    {
        return makeError(ErrorCode::Corruption, "tag " + m_tag.name() + ": " + what,
                         m_file.path() + ", page at byte " + std::to_string(offset));
    }

    // Checks one node, then the subtrees of its children in entry order, so that leaves append
    // their entries in index order. parentKey and parentRecno are the entry that led here;
    // parentKey is null for the root.
    Status visit(std::uint32_t offset, std::size_t depth, const std::string* parentKey, std::uint32_t parentRecno)
    {
        // Bounds the recursion. The page set stops loops, but a damaged chain of different pages
        // could still nest as deep as the file has pages.
        if (depth > 32)
            return fault(offset, "tree too deep");
        // The set also holds the pages of the tags walked before, so a page shared by two trees
        // ends here as well.
        if (!m_seen.insert(offset).second)
            return fault(offset, "page used twice (loop)");
        auto loaded = m_file.node(offset, m_codec);
        if (!loaded)
            return Error{loaded.error().code, "tag " + m_tag.name() + ": " + loaded.error().message,
                         loaded.error().context};
        const CdxNode n = **loaded;  // a copy: visiting children may reload pages
        if (n.root != (depth == 0))
            return fault(offset, depth == 0 ? "root node without root mark" : "root mark on an inner node");
        if (m_levels.size() <= depth)
            m_levels.resize(depth + 1);
        m_levels[depth].push_back(offset);
        // A tag without keys is a lone root leaf with no entries; in every other place a node
        // needs at least one.
        if (n.count() == 0 && !(n.leaf && depth == 0))
            return fault(offset, "empty node");
        // Record numbers start at 1. Inner entries are checked too, and checkTag relies on the
        // upper bound when it uses a record number as an index into its keys by record.
        for (std::size_t i = 0; i < n.count(); ++i) {
            if (n.recnos[i] < 1 || n.recnos[i] > m_recordCount)
                return fault(offset, "record number " + std::to_string(n.recnos[i]) + " out of range");
            if (i > 0) {
                // Order is by key bytes, then by record number, which must rise strictly among
                // equal keys: (A, 3) before (A, 7) passes, (A, 7) twice does not.
                const int c = std::memcmp(n.key(i - 1).data(), n.key(i).data(), n.keyLength);
                if (c > 0 || (c == 0 && n.recnos[i - 1] >= n.recnos[i]))
                    return fault(offset, "keys out of order");
            }
        }
        // An inner entry repeats the last key and record number of its child. A search that picks
        // a child by these entries would miss keys if they differed.
        if (parentKey && n.count() > 0 && (n.lastKey() != *parentKey || n.recnos.back() != parentRecno))
            return fault(offset, "parent entry differs from the last key of its child");
        if (n.leaf) {
            // m_leafDepth is 0 both before the first leaf and for a tree that is a single leaf;
            // m_sawLeaf tells the two apart. The first leaf sets the depth all later ones must
            // have.
            if (m_leafDepth == 0 && !m_sawLeaf) {
                m_leafDepth = depth;
                m_sawLeaf = true;
            } else if (m_leafDepth != depth) {
                return fault(offset, "leaves on different levels");
            }
            for (std::size_t i = 0; i < n.count(); ++i) {
                if (!m_recnos.empty()) {
                    // The loop above compared neighbours within one node; this one also compares
                    // the first entry of a leaf with the last of the leaf before. The view must be
                    // done with before the append below, which may move the buffer.
                    const std::string_view previous = key(m_recnos.size() - 1);
                    const int c = std::memcmp(previous.data(), n.key(i).data(), n.keyLength);
                    if (c > 0 || (c == 0 && m_recnos.back() >= n.recnos[i]))
                        return fault(offset, "keys out of order between leaves");
                }
                m_keys.append(n.key(i));
                m_recnos.push_back(n.recnos[i]);
            }
            return success();
        }
        for (std::size_t i = 0; i < n.count(); ++i) {
            const std::string entryKey(n.key(i));
            if (Status s = visit(n.children[i], depth + 1, &entryKey, n.recnos[i]); !s)
                return s;
        }
        return success();
    }

    CdxFile& m_file;
    CdxTag& m_tag;
    const CdxNodeCodec& m_codec;
    std::uint32_t m_recordCount;
    std::set<std::uint32_t>& m_seen;
    // Page offsets by depth, each level from left to right; level 0 is the root alone.
    std::vector<std::vector<std::uint32_t>> m_levels;
    std::size_t m_leafDepth = 0;
    bool m_sawLeaf = false;
    // Leaf keys without separators. Entry i belongs to m_recnos[i], so both must grow together.
    std::string m_keys;
    std::vector<std::uint32_t> m_recnos;
};

// Requires: locked. The records a table journal names are left out: a writer may have written them
// and wait for the index lock to change their keys. The journals are read after the records, as a
// writer notes a record before it writes it.
Status checkTag(CdxIndex& index, CdxTag& tag, std::uint32_t recordCount, std::set<std::uint32_t>& pages)
{
    TableRecords& records = index.records();
    CdxFile& file = index.file();
    const auto fault = [&](const std::string& what) {
        return Status(makeError(ErrorCode::Corruption, "tag " + tag.name() + ": " + what, file.path()));
    };
    // Keys by record (for UNIQUE tags, whose stored record of a key need not be the first one
    // after changes) and sorted (for the others).
    CdxKeySorter expected(tag.keyLength());
    // Indexed by record number, hence one slot more than there are records, with slot 0 unused. An
    // unset slot means that the record gives no key for this tag.
    std::vector<std::optional<std::string>> byRecord;
    if (tag.unique())
        byRecord.resize(recordCount + 1);
    for (std::uint32_t recno = 1; recno <= recordCount; ++recno) {
        auto record = records.readRecord(recno);
        if (!record)
            return record.error();
        auto key = tag.keyOf(*record);
        if (!key)
            return index.keyError(tag, recno, key.error());
        // A record without a key must not appear in the tree either: its slot stays unset, or the
        // sorter never hears of it.
        if (!*key)
            continue;
        if (tag.unique())
            byRecord[recno] = std::move(**key);
        else
            expected.add(**key, recno);
    }
    const std::set<std::uint32_t> changing =
        IndexJournal::notedRecords(file.env(), FileFinder::withExtension(index.path(), ".dbf"));
    // Brings the expected keys into the order of the leaves, so that one pass over both can
    // compare them.
    expected.sort(false);

    auto header = file.header(tag.headerOffset());
    if (!header)
        return header.error();
    TreeWalk walk(file, tag, recordCount, pages);
    if (Status walked = walk.run((*header)->root); !walked)
        return walked;
    if (tag.unique()) {
        for (std::size_t i = 0; i < walk.entries(); ++i) {
            const std::uint32_t recno = walk.recno(i);
            if (changing.count(recno))
                continue;
            // The record number is within byRecord, as the walk has refused any above recordCount.
            // An entry for a record that gives no key is a fault too.
            if (!byRecord[recno] || *byRecord[recno] != walk.key(i))
                return fault("key of record " + std::to_string(recno) + " does not match the record");
            // Entries come in key order, so equal keys are neighbours and a look at the entry
            // before is enough.
            if (i > 0 && walk.key(i - 1) == walk.key(i))
                return fault("key of record " + std::to_string(recno) + " stored twice in a unique tag");
        }
        return success();
    }
    // Entries and expected keys, each without the records changing.
    std::size_t held = 0, next = 0, wanted = 0;
    for (std::size_t i = 0; i < expected.size(); ++i)
        wanted += changing.count(expected.recno(i)) ? 0 : 1;
    // Say the expected records are 4, 9, 2, with 9 changing, and the tree holds 4 and 2. wanted is
    // 2; entry 4 matches, 9 is stepped over, 2 matches, and held ends at 2.
    for (std::size_t entry = 0; entry < walk.entries(); ++entry) {
        if (changing.count(walk.recno(entry)))
            continue;
        while (next < expected.size() && changing.count(expected.recno(next)))
            ++next;
        // Once the expected keys are used up, further entries are only counted; the comparison of
        // held with wanted below reports them. Expected keys left over at the end show up there as
        // well, as held is then too small.
        if (next < expected.size() &&
            (walk.recno(entry) != expected.recno(next) || walk.key(entry) != expected.key(next)))
            return fault("record " + std::to_string(expected.recno(next)) + " has no matching key (entry " +
                         std::to_string(entry + 1) + " is record " + std::to_string(walk.recno(entry)) + ")");
        ++next;
        ++held;
    }
    if (held != wanted)
        return fault("tag holds " + std::to_string(held) + " keys, the records give " + std::to_string(wanted));
    return success();
}

Error pageFault(const CdxFile& file, std::uint32_t offset, const std::string& what)
{
    return makeError(ErrorCode::Corruption, what, file.path() + ", page at byte " + std::to_string(offset));
}

// A tag header no directory entry names: a tag lost from the directory.
bool looksLikeTagHeader(CdxFile& file, const DbfHeader& layout, std::uint32_t offset)
{
    // The scanning loop only makes sure of one page, while a header takes kCdxHeaderSize bytes.
    if (offset + kCdxHeaderSize > file.fileSize())
        return false;
    std::uint8_t bytes[kCdxHeaderSize];
    if (!file.readRaw(offset, bytes, sizeof bytes))
        return false;
    auto header = CdxTagHeader::decode(bytes, offset);
    // Other bytes may happen to decode as a header, so more is asked: both kind bits, no directory
    // bit, and a key expression that compiles against this table's fields.
    const std::uint8_t kinds = CdxTagHeader::Compact | CdxTagHeader::Compound;
    return header && (header->options & kinds) == kinds && !(header->options & CdxTagHeader::Directory) &&
           !header->keyExpression.empty() && KeyCompiler::compile(header->keyExpression, layout).ok();
}

// Requires: locked. The first page beyond `used` (trees, directory, free pages) that holds a tag
// header, or 0.
std::uint32_t strayTagHeader(CdxFile& file, const DbfHeader& layout, const std::set<std::uint32_t>& used)
{
    // The scan begins behind the directory header, which leaves 0 free to mean that nothing was
    // found. The 64-bit counter keeps the addition from wrapping near 4 GiB.
    for (std::uint64_t page = kCdxHeaderSize; page + kCdxPageSize <= file.fileSize(); page += kCdxPageSize) {
        const auto offset = static_cast<std::uint32_t>(page);
        if (!used.count(offset) && looksLikeTagHeader(file, layout, offset))
            return offset;
    }
    return 0;
}

// Requires: locked. Adds the directory's pages and the named tags' headers to `pages`.
Status collectDirectory(CdxIndex& index, std::set<std::uint32_t>& pages)
{
    // A header is entered as two pages, here for the directory and below for each tag. With only
    // the first one noted, the scan would look at the second as a possible stray header.
    pages.insert({0, kCdxPageSize});
    CdxTree directory(index.file(), 0, CdxFile::kDirectoryKeyLength, ' ');
    if (Status s = directory.collectPages(pages); !s)
        return s;
    for (const auto& tag : index.tagList()) {
        pages.insert(tag->headerOffset());
        pages.insert(tag->headerOffset() + kCdxPageSize);
    }
    return success();
}

// Requires: locked. The pages outside the trees (`pages` holds those of the tag trees).
Status checkOtherPages(CdxIndex& index, std::set<std::uint32_t>& pages)
{
    // The directory's pages go in before the free list is followed, so that a free page which the
    // directory uses is found too.
    CdxFile& file = index.file();
    if (Status s = collectDirectory(index, pages); !s)
        return s;
    std::set<std::uint32_t> free;
    // The first four bytes of a free page name the next one; 0 or kCdxNoPage ends the list. Each
    // offset is checked for alignment and range before it is read.
    for (std::uint32_t page = file.freeListHead(); page != 0 && page != kCdxNoPage;) {
        if (page % kCdxPageSize != 0 || page < kCdxHeaderSize || std::uint64_t(page) + kCdxPageSize > file.fileSize())
            return pageFault(file, page, "free page list points out of the file");
        // A set of its own tells a list that returns to itself from one that runs into a page in
        // use.
        if (!free.insert(page).second)
            return pageFault(file, page, "free page list loops");
        if (pages.count(page))
            return pageFault(file, page, "page is on the free list and in use");
        std::uint8_t next[4];
        if (Status s = file.readRaw(page, next, sizeof next); !s)
            return s;
        page = bytes::le32(next);
    }
    // Free pages join the used ones only now: added earlier, each would have been taken for a page
    // in use.
    pages.insert(free.begin(), free.end());
    if (const std::uint32_t stray = strayTagHeader(file, index.records().layout(), pages))
        return pageFault(file, stray, "tag header outside the tag directory");
    return success();
}

// Requires: locked.
Status checkLocked(CdxIndex& index)
{
    // Read once under the lock, so that all tags are measured against the same number of records
    // while appends go on.
    auto count = index.records().recordCount();
    if (!count)
        return count.error();
    std::set<std::uint32_t> pages;
    for (const auto& tag : index.tagList())
        if (Status s = checkTag(index, *tag, *count, pages); !s)
            return s;
    return checkOtherPages(index, pages);
}

} // namespace

// Takes lockForRepair, as lock would refuse an index that carries the repair mark, which is one a
// rebuild has to deal with.
Status CdxChecker::lostTags(CdxIndex& index)
{
    CdxFile& file = index.file();
    if (Status s = file.lockForRepair(); !s)
        return s;
    std::set<std::uint32_t> used;
    // Kept and not returned at once: from here on every path must reach the discard below, which
    // gives the lock back.
    Status found = collectDirectory(index, used);
    // Pages of trees and of the free list as far as they can be followed: a damaged tree or list
    // is for the rebuild to mend, not a reason to refuse it.
    for (const auto& tag : index.tagList())
        (void)tag->tree().collectPages(used);
    std::set<std::uint32_t> free;
    // Ends without an error at an offset outside the file, at a repeated page, or at 0, which is
    // no valid node offset.
    for (std::uint32_t page = file.freeListHead(); found && file.validNodeOffset(page) && free.insert(page).second;) {
        std::uint8_t next[4];
        if (!file.readRaw(page, next, sizeof next))
            break;
        page = bytes::le32(next);
    }
    used.insert(free.begin(), free.end());
    // Only with a directory that could be read: otherwise the headers of its tags might be absent
    // from the used pages and look lost.
    if (found)
        if (const std::uint32_t stray = strayTagHeader(file, index.records().layout(), used))
            found = pageFault(file, stray, "tag header outside the tag directory: the directory lost a tag");
    file.discard();
    return found;
}

Status CdxChecker::check(CdxIndex& index)
{
    if (index.damage())
        return *index.damage();
    // One index lock over the whole check: no key changes between the records read and the trees
    // walked, and no page moves from one tree to another (writers wait; appends go on, their keys
    // wait for the lock).
    if (Status s = index.lock(); !s)
        return index.noteDamage(s);
    Status checked = checkLocked(index);
    // Nothing was changed, so the hold ends without a flush. This also drops the nodes the walks
    // loaded; the next lock reads the file's bookkeeping anew.
    index.file().discard();
    return index.noteDamage(checked);
}

} // namespace platform::dbf
