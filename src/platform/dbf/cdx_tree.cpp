// B-tree operations of one CDX tag.
#include "platform/dbf/cdx_tree.h"

#include <algorithm>
#include <cstring>

namespace platform::dbf {
namespace {

// Bounds both descend and collectPages: levels 0 to 31 are accepted. A damaged child link that
// points back up the tree would otherwise keep descend going round without end.
constexpr std::size_t kMaxDepth = 32;

// Compares an entry with a search target of target.size() key bytes and a record number.
int compareEntry(std::string_view key, std::uint32_t recno, std::string_view target, std::uint64_t targetRecno)
{
    // Only the bytes both keys have are compared, so a short target equals each key that begins
    // with it and the record number decides. Key "SMITH" with record 7 against target "SM" with
    // record 0 gives 1, which lets a search for ("SM", 0) stop at the first key starting with
    // "SM".
    const std::size_t n = std::min(key.size(), target.size());
    // An empty view may hold a null pointer, which memcmp must not be given even for zero bytes.
    // With n at 0 the keys count as equal.
    if (const int c = n ? std::memcmp(key.data(), target.data(), n) : 0; c != 0)
        return c;
    if (recno < targetRecno)
        return -1;
    return recno > targetRecno ? 1 : 0;
}

// First entry of the node that is >= the target.
std::size_t lowerIndex(const CdxNode& n, std::string_view target, std::uint64_t recno)
{
    // Entries before lo sort below the target, entries from hi on do not. When the whole node
    // sorts below the target the result is count(), one past the last entry, and callers must
    // handle that.
    std::size_t lo = 0, hi = n.count();
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (compareEntry(n.key(mid), n.recnos[mid], target, recno) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

Error damaged(const CdxFile& file, std::uint32_t offset, const char* what)
{
    return makeError(ErrorCode::Corruption, std::string("index damaged: ") + what,
                     file.path() + ", page at byte " + std::to_string(offset));
}

} // namespace

CdxTree::CdxTree(CdxFile& file, std::uint32_t headerOffset, std::uint16_t keyLength, char padByte)
    : m_file(file), m_headerOffset(headerOffset), m_codec(keyLength, padByte)
{
}

// The root is looked up in the tag header for each descent, because a root split moves it to
// another page.
Result<std::uint32_t> CdxTree::rootOffset()
{
    auto header = m_file.header(m_headerOffset);
    if (!header)
        return header.error();
    return (*header)->root;
}

// An interior entry equals the last entry of its child, so the first entry >= the target names the
// first child that can hold it. Each step taken is recorded in path, which insert and remove later
// climb again to correct the parents. In the leaf the recorded index may be count(), meaning that
// the target belongs after its last entry.
Result<CdxNode*> CdxTree::descend(std::string_view key, std::uint64_t recno, std::vector<Step>& path)
{
    path.clear();
    auto root = rootOffset();
    if (!root)
        return root.error();
    std::uint32_t offset = *root;
    for (std::size_t depth = 0;; ++depth) {
        if (depth >= kMaxDepth)
            return damaged(m_file, offset, "tree too deep or looping");
        auto n = node(offset);
        if (!n)
            return n.error();
        CdxNode& current = **n;
        if (depth == 0 && !current.root)
            return damaged(m_file, offset, "root node without root mark");
        if (current.leaf) {
            path.push_back({&current, offset, lowerIndex(current, key, recno)});
            return &current;
        }
        // Without this check count() - 1 below would wrap around and index far outside the
        // children.
        if (current.count() == 0)
            return damaged(m_file, offset, "empty interior node");
        // A target beyond every entry goes to the last child: with 3 entries lowerIndex gives 3
        // and min(3, 2) takes child 2. A new largest entry thus lands in the last leaf, and
        // fixParents raises the parent entries afterwards.
        const std::size_t index = std::min(lowerIndex(current, key, recno), current.count() - 1);
        path.push_back({&current, offset, index});
        offset = current.children[index];
    }
}

Result<CdxPosition> CdxTree::positionAt(CdxNode* leaf, std::size_t index)
{
    // An index at or past the end means the first entry of the next leaf. sibling never returns an
    // empty node, so one step to the right is enough; after the last leaf it returns null and the
    // result is the end position.
    while (leaf && index >= leaf->count()) {
        auto right = sibling(*leaf, true);
        if (!right)
            return right.error();
        leaf = *right;
        index = 0;
    }
    if (!leaf)
        return CdxPosition{};
    // The key is copied into the position, so the caller can keep it after the leaf changes and
    // use it to search again.
    return CdxPosition{std::string(leaf->key(index)), leaf->recnos[index], leaf->offset, index};
}

// Null means that there is no neighbour on that side, which is not an error. A neighbour is
// returned only if it is on the same kind of level, holds entries and links back to from, so
// callers may read its first or last entry without checking the count.
Result<CdxNode*> CdxTree::sibling(const CdxNode& from, bool right)
{
    const std::uint32_t offset = right ? from.right : from.left;
    if (offset == kCdxNoPage)
        return nullptr;
    auto n = node(offset);
    if (!n)
        return n.error();
    const CdxNode& s = **n;
    if (s.leaf != from.leaf || s.count() == 0 || (right ? s.left : s.right) != from.offset)
        return damaged(m_file, offset, "sibling links do not match");
    if (from.count() > 0) {
        // The order across the border must be strict: the same key and record number on both sides
        // is reported as damage too.
        const bool ordered = right ? compareEntry(s.key(0), s.recnos[0], from.lastKey(), from.recnos.back()) > 0
                                   : compareEntry(s.lastKey(), s.recnos.back(), from.key(0), from.recnos[0]) < 0;
        if (!ordered)
            return damaged(m_file, offset, "keys out of order between siblings");
    }
    return *n;
}

Result<CdxPosition> CdxTree::lowerBound(std::string_view key, std::uint64_t recno)
{
    // Stored keys have keyLength() bytes, so what lies beyond that in a longer search key cannot
    // take part in the comparison.
    if (key.size() > m_codec.keyLength())
        key = key.substr(0, m_codec.keyLength());
    auto leaf = descend(key, recno, m_path);
    if (!leaf)
        return leaf.error();
    return positionAt(*leaf, m_path.back().index);
}

Result<CdxPosition> CdxTree::edge(bool wantLast)
{
    // A key of 0xFF bytes with kAfterAll sorts above every possible entry, since a 32-bit record
    // number ends at 4294967295 and kAfterAll is one more. The descent then takes the last child
    // on each level. The empty key with record 0 equals or precedes everything and takes child 0.
    const std::string beyond(m_codec.keyLength(), '\xFF');
    auto leaf = wantLast ? descend(beyond, kAfterAll, m_path) : descend({}, 0, m_path);
    if (!leaf)
        return leaf.error();
    CdxNode* n = *leaf;
    // remove frees a leaf that becomes empty unless it is the root, so an empty root is an empty
    // tag and any other empty leaf is damage.
    if (n->count() == 0) {
        if (n->root)
            return CdxPosition{};
        return damaged(m_file, n->offset, "empty leaf");
    }
    return positionAt(n, wantLast ? n->count() - 1 : 0);
}

Result<CdxPosition> CdxTree::first() { return edge(false); }
Result<CdxPosition> CdxTree::last() { return edge(true); }

// Since the position was taken, its page may have been freed or reused and its entry may have
// moved. The hint counts only if the same key and record number still stand at that index. A page
// that cannot be read makes the hint invalid rather than failing, and the caller searches from the
// root instead.
bool CdxTree::hintValid(const CdxPosition& p)
{
    if (p.atEnd() || !m_file.validNodeOffset(p.leaf))
        return false;
    auto n = node(p.leaf);
    if (!n)
        return false;
    const CdxNode& leaf = **n;
    return leaf.leaf && p.index < leaf.count() && leaf.recnos[p.index] == p.recno && leaf.key(p.index) == p.key;
}

Result<CdxPosition> CdxTree::next(const CdxPosition& from)
{
    // An end position without a key marks no place in the order, so its successor is the end
    // again.
    if (from.atEnd() && from.key.empty())
        return CdxPosition{};
    if (hintValid(from)) {
        auto leaf = node(from.leaf);
        if (!leaf)
            return leaf.error();
        return positionAt(*leaf, from.index + 1);
    }
    // If the entry is gone, lowerBound already gives its successor: with ("B", 5) removed between
    // ("A", 1) and ("C", 9) it returns ("C", 9). If the entry has only moved, p is that entry with
    // a fresh hint, and the call below steps on from there.
    auto p = lowerBound(from.key, from.recno);
    if (!p || p->atEnd() || p->recno != from.recno || p->key != from.key)
        return p;
    return next(*p);
}

Result<CdxPosition> CdxTree::previous(const CdxPosition& from)
{
    CdxPosition at = from;
    if (!hintValid(from)) {
        auto p = lowerBound(from.key, from.recno);
        if (!p)
            return p.error();
        // Nothing sorts at or after the lost entry, so its predecessor is the last entry of the
        // tag.
        if (p->atEnd())
            return last();
        // Here at is either the entry itself or the first one after its former place. One step to
        // the left gives the predecessor in both cases.
        at = *p;
    }
    auto leaf = node(at.leaf);
    if (!leaf)
        return leaf.error();
    if (at.index > 0)
        return positionAt(*leaf, at.index - 1);
    auto left = sibling(**leaf, false);
    if (!left)
        return left.error();
    if (!*left)
        return CdxPosition{};
    return positionAt(*left, (*left)->count() - 1);
}

Result<bool> CdxTree::containsKey(std::string_view key)
{
    // Record 0 sorts before or level with each entry of the same key, so the search stops at the
    // first of them.
    auto p = lowerBound(key, 0);
    if (!p)
        return p.error();
    // lowerBound also accepts a prefix or an overlong key, so the whole key is compared again. A
    // key shorter or longer than the stored ones gives false.
    return !p->atEnd() && p->key == key;
}

Result<std::uint64_t> CdxTree::count()
{
    auto p = first();
    if (!p)
        return p.error();
    if (p->atEnd())
        return std::uint64_t(0);
    auto leaf = node(p->leaf);
    if (!leaf)
        return leaf.error();
    std::uint64_t total = 0;
    for (CdxNode* n = *leaf; n;) {
        total += n->count();
        auto right = sibling(*n, true);
        if (!right)
            return right.error();
        n = *right;
    }
    return total;
}

Status CdxTree::collectPages(std::set<std::uint32_t>& pages)
{
    auto root = rootOffset();
    if (!root)
        return root.error();
    std::vector<std::pair<std::uint32_t, std::size_t>> pending{{*root, 0}};
    while (!pending.empty()) {
        // The pair is copied, not referenced, because pop_back destroys the element.
        const auto [offset, depth] = pending.back();
        pending.pop_back();
        if (depth >= kMaxDepth)
            return damaged(m_file, offset, "tree too deep or looping");
        // Pages that the caller already had in the set count as met, so a page shared with an
        // earlier collected tree is reported as well.
        if (!pages.insert(offset).second)
            return damaged(m_file, offset, "page used twice");
        auto n = m_file.nodeOnce(offset, m_codec);
        if (!n)
            return n.error();
        if (!n->leaf)
            for (std::uint32_t child : n->children)
                pending.emplace_back(child, depth + 1);
    }
    return success();
}

Status CdxTree::insert(std::string_view key, std::uint32_t recno)
{
    std::vector<Step>& path = m_path;
    auto leaf = descend(key, recno, path);
    if (!leaf)
        return leaf.error();
    CdxNode& n = **leaf;
    const std::size_t i = path.back().index;
    // descend stops at the first entry not below the target, so an existing copy can only be at
    // this index.
    if (i < n.count() && n.recnos[i] == recno && n.key(i) == key)
        return success();
    // The node may now be too large for its page. splitAndPropagate settles that and also raises
    // the parent entries when the new entry became the last of its leaf.
    n.insert(i, key, recno);
    m_file.markDirty(n, m_codec);
    return splitAndPropagate(path);
}

// A page for a new node. A damaged free list may name a page in use: its node would be forgotten
// while the operation still holds it (so only the pages of the path are compared afterwards).
Result<std::uint32_t> CdxTree::newPage(const std::vector<Step>& path, std::uint32_t alsoInUse)
{
    auto page = m_file.allocatePage();
    if (!page)
        return page.error();
    // alsoInUse covers a page just given to a split-off node, which is not part of the path.
    const bool inUse = *page == alsoInUse ||
                       std::any_of(path.begin(), path.end(), [&](const Step& s) { return s.offset == *page; });
    if (inUse)
        return damaged(m_file, *page, "free page list names a page in use");
    return page;
}

// After a change at path's last level: split nodes that overflow and keep every parent entry
// equal to the last entry of its child, up to the root.
Status CdxTree::splitAndPropagate(std::vector<Step>& path)
{
    for (std::size_t level = path.size(); level-- > 0;) {
        CdxNode* n = path[level].node;
        if (m_codec.fits(*n))
            return fixParents(path, level);

        auto page = newPage(path, kCdxNoPage);
        if (!page)
            return page.error();
        CdxNode tail;
        tail.offset = *page;
        tail.leaf = n->leaf;
        tail.keyLength = n->keyLength;
        std::size_t split = n->count() / 2;
        // The upper half moves to the new right neighbour: of 9 entries n keeps 0 to 3 and tail
        // takes 4 to 8.
        n->moveTail(split, tail);
        // Halving the number of entries does not ensure that both halves fit their pages. Entries
        // therefore cross the border one at a time, from the front of tail to the end of n or
        // back, which keeps the order. Neither side is emptied.
        while (!m_codec.fits(tail) && tail.count() > 1) {
            n->insert(n->count(), tail.key(0), tail.recnos[0], tail.leaf ? 0 : tail.children[0]);
            tail.erase(0);
        }
        while (!m_codec.fits(*n) && n->count() > 1) {
            const std::size_t lastIndex = n->count() - 1;
            tail.insert(0, n->key(lastIndex), n->recnos[lastIndex], n->leaf ? 0 : n->children[lastIndex]);
            n->erase(lastIndex);
        }
        // tail must take over n's right link before that link is overwritten below. The old right
        // neighbour has to point back to tail, or sibling would report mismatched links.
        tail.left = n->offset;
        tail.right = n->right;
        if (n->right != kCdxNoPage) {
            auto right = node(n->right);
            if (!right)
                return right.error();
            (*right)->left = tail.offset;
            m_file.markDirty(**right, m_codec);
        }
        n->right = tail.offset;
        m_file.markDirty(*n, m_codec);
        CdxNode* t = m_file.adopt(std::move(tail), m_codec);

        // The old root stays on its page as the left child, and a new root with two entries goes
        // on a page of its own. The tag header must then name that page.
        if (level == 0) {
            auto rootPage = newPage(path, t->offset);
            if (!rootPage)
                return rootPage.error();
            CdxNode root;
            root.offset = *rootPage;
            root.leaf = false;
            root.root = true;
            root.keyLength = n->keyLength;
            root.insert(0, n->lastKey(), n->recnos.back(), n->offset);
            root.insert(1, t->lastKey(), t->recnos.back(), t->offset);
            // Only the new root may carry the mark that descend demands at depth 0.
            n->root = false;
            m_file.adopt(std::move(root), m_codec);
            auto header = m_file.header(m_headerOffset);
            if (!header)
                return header.error();
            (*header)->root = *rootPage;
            m_file.markHeaderDirty(m_headerOffset);
            return success();
        }
        // Entry pi still holds n's former last entry, which now ends tail. If n ended with "M" and
        // now ends with "F", entry pi becomes "F" and keeps its child, and "M" goes in at pi + 1
        // for tail. The parent may overflow through this, which the next round handles.
        CdxNode& p = *path[level - 1].node;
        const std::size_t pi = path[level - 1].index;
        p.keys.replace(pi * p.keyLength, p.keyLength, n->lastKey());
        p.recnos[pi] = n->recnos.back();
        p.insert(pi + 1, t->lastKey(), t->recnos.back(), t->offset);
        m_file.markDirty(p, m_codec);
    }
    return success();
}

Status CdxTree::fixParents(std::vector<Step>& path, std::size_t level)
{
    for (; level > 0; --level) {
        const CdxNode& c = *path[level].node;
        CdxNode& p = *path[level - 1].node;
        const std::size_t pi = path[level - 1].index;
        // The last entry of an empty child cannot be read, and a path index outside the parent
        // would overwrite foreign bytes.
        if (c.count() == 0 || pi >= p.count())
            return damaged(m_file, p.offset, "parent entry missing");
        // Once a parent entry already matches, the levels above need no change. Adding "K" to a
        // leaf ending in "P" stops here at once, while a new largest entry of the tag climbs to
        // the root.
        if (p.recnos[pi] == c.recnos.back() && p.key(pi) == c.lastKey())
            return success();
        p.keys.replace(pi * p.keyLength, p.keyLength, c.lastKey());
        p.recnos[pi] = c.recnos.back();
        m_file.markDirty(p, m_codec);
    }
    return success();
}

Status CdxTree::unlinkAndFree(CdxNode& n)
{
    // Both neighbours are joined to each other before the page is released, and the caller must
    // not use n afterwards.
    if (n.left != kCdxNoPage) {
        auto left = node(n.left);
        if (!left)
            return left.error();
        (*left)->right = n.right;
        m_file.markDirty(**left, m_codec);
    }
    if (n.right != kCdxNoPage) {
        auto right = node(n.right);
        if (!right)
            return right.error();
        (*right)->left = n.left;
        m_file.markDirty(**right, m_codec);
    }
    m_file.freePage(n.offset);
    return success();
}

Result<bool> CdxTree::remove(std::string_view key, std::uint32_t recno)
{
    std::vector<Step>& path = m_path;
    auto leaf = descend(key, recno, path);
    if (!leaf)
        return leaf.error();
    CdxNode& n = **leaf;
    const std::size_t i = path.back().index;
    if (i >= n.count() || n.recnos[i] != recno || n.key(i) != key)
        return false;
    n.erase(i);
    m_file.markDirty(n, m_codec);
    // Climbs only while nodes become empty. Nodes that are merely sparse are not merged; the first
    // one that still has entries gets its parents corrected and ends the work.
    for (std::size_t level = path.size(); level-- > 0;) {
        CdxNode& c = *path[level].node;
        if (c.count() > 0) {
            if (Status s = fixParents(path, level); !s)
                return s.error();
            return true;
        }
        if (c.root) {
            // An empty interior root would be refused by descend, so it turns into an empty leaf
            // on the same page and the header stays valid.
            if (!c.leaf) {
                c.leaf = true;
                c.children.clear();
                m_file.markDirty(c, m_codec);
            }
            return true;
        }
        if (Status s = unlinkAndFree(c); !s)
            return s.error();
        CdxNode& parent = *path[level - 1].node;
        // The parent loses its entry for the freed page and may become empty itself, which the
        // next round checks.
        parent.erase(path[level - 1].index);
        m_file.markDirty(parent, m_codec);
    }
    return true;
}

} // namespace platform::dbf
