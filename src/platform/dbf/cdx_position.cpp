/*
 * Estimates how far an entry lies between the two ends of an order's scopes, and finds the entry
 * at such a place, by adding up shares of the nodes on one path from the root. Both public
 * functions enter through underIndexLock(), get the end entries from physicalScope() and their
 * places from scopePlaces(). treePlace() then turns a key into a place, while the descent in
 * cdxRecordAt() turns a place into a key; both go through descend(). Places are those of the
 * ascending tree, so for a descending tag the fraction is mirrored as 1 - x.
 */
#include "platform/dbf/cdx_position.h"

#include "platform/dbf/cdx_index.h"
#include "platform/dbf/cdx_order.h"

#include <algorithm>
#include <cstring>

namespace platform::dbf {
namespace {

// Bounds the levels of one descent, so that child offsets forming a loop end in an error instead
// of an endless walk.
constexpr std::size_t kDeepestTree = 32;

// Entry order of the tree: key bytes (as many as the target has), then record number.
bool entryBefore(const CdxNode& n, std::size_t i, std::string_view key, std::uint64_t recno)
{
    const std::string_view entry = n.key(i);
    const std::size_t common = std::min(entry.size(), key.size());
    // With equal common bytes the record number decides, so key "AB" ties with entry "ABC". A
    // length of 0 skips memcmp(), as data() of an empty view may be null.
    if (const int c = common ? std::memcmp(entry.data(), key.data(), common) : 0; c != 0)
        return c < 0;
    return n.recnos[i] < recno;
}

// Binary search; requires entries ascending by entryBefore(), and returns count() when all lie
// before the target. With (A,1), (A,4), (B,2) and target (A,4): mid 1 is not before, so hi = 1;
// mid 0 is before, so lo = 1, the result.
std::size_t firstNotBefore(const CdxNode& n, std::string_view key, std::uint64_t recno)
{
    std::size_t lo = 0;
    std::size_t hi = n.count();
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (entryBefore(n, mid, key, recno))
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

Error treeDamaged(const char* what)
{
    return makeError(ErrorCode::Corruption, std::string("index damaged: ") + what);
}

// Walks from the root; `choose` picks the entry of each node and returns false to stop there.
template <typename Choose>
Status descend(CdxIndex& index, CdxTag& tag, Choose&& choose)
{
    auto header = index.file().header(tag.headerOffset());
    if (!header)
        return header.error();
    std::uint32_t offset = (*header)->root;
    for (std::size_t depth = 0; depth < kDeepestTree; ++depth) {
        auto n = index.file().node(offset, tag.tree().codec());
        if (!n)
            return n.error();
        const CdxNode& node = **n;
        // An empty leaf is an empty tree: success without calling `choose`, which may thus divide
        // by count(), and the caller's variables keep their initial values.
        if (node.count() == 0)
            return node.leaf ? success() : Status(treeDamaged("empty interior node"));
        const std::size_t chosen = choose(node);
        // `choose` has run for the leaf too, for what it records; its index is not used there.
        if (node.leaf)
            return success();
        // A target after all entries gives count(), which is brought back to the last child.
        offset = node.children[std::min(chosen, node.count() - 1)];
    }
    return treeDamaged("tree too deep or looping");
}

// Place in [0, 1] of (key, recno) in the ascending tree.
Result<double> treePlace(CdxIndex& index, CdxTag& tag, std::string_view key, std::uint64_t recno)
{
    // `share` is the width of the current node within [0, 1]. Second child of a root of 4, then
    // sixth entry of a leaf of 10: 1/4 + (1/4)(5/10) = 0.375.
    double place = 0;
    double share = 1;
    Status walked = descend(index, tag, [&](const CdxNode& node) {
        const double count = static_cast<double>(node.count());
        const std::size_t i = firstNotBefore(node, key, recno);
        // Only a leaf may count all its entries as passed. In a root of 4, an index of 4 would
        // already give 1, and the levels below would add to it.
        const std::size_t taken = node.leaf ? i : std::min(i, node.count() - 1);
        place += share * static_cast<double>(taken) / count;
        share /= count;
        return taken;
    });
    if (!walked)
        return walked.error();
    return place;
}

// The scope of an order in the ascending tree: its first and last entries (atEnd when empty).
struct PhysicalScope {
    CdxPosition low;
    CdxPosition high;
};

Result<PhysicalScope> physicalScope(CdxOrder& order, CdxTag& tag)
{
    CdxTree& tree = tag.tree();
    // A descending order starts at the high end of the tree, so its top scope is the upper bound
    // here, as in CdxOrder::low() and high().
    const auto& low = order.scope(tag.descending() ? CdxOrder::Scope::Bottom : CdxOrder::Scope::Top);
    const auto& high = order.scope(tag.descending() ? CdxOrder::Scope::Top : CdxOrder::Scope::Bottom);
    // Record numbers start at 1, so 0 finds the first entry of the key.
    auto first = low ? tree.lowerBound(*low, 0) : tree.first();
    if (!first)
        return first.error();
    Result<CdxPosition> last = tree.last();
    if (high) {
        // Finds the first entry past all those of the high key; the scope ends one entry before
        // it, or at the tree's last entry when nothing follows.
        auto after = tree.lowerBound(*high, CdxTree::kAfterAll);
        if (!after)
            return after.error();
        last = after->atEnd() ? tree.last() : tree.previous(*after);
    }
    if (!last)
        return last.error();
    // Bounds with no entry between them cross over. With keys A and D and scope B to C, `first` is
    // D and `last` is A, so the scope is empty.
    if (first->atEnd() || last->atEnd() || first->key.compare(0, std::string::npos, last->key) > 0
        || (first->key == last->key && first->recno > last->recno))
        return PhysicalScope{};
    return PhysicalScope{*first, *last};
}

// `high` is the place of the last entry itself, not of the end behind it: a single leaf of 5
// entries without scopes gives 0 and 0.8.
struct ScopePlaces {
    double low = 0;
    double high = 0;
    bool empty = true;
};

Result<ScopePlaces> scopePlaces(CdxOrder& order, CdxIndex& index, CdxTag& tag, PhysicalScope& scope)
{
    auto bounds = physicalScope(order, tag);
    if (!bounds)
        return bounds.error();
    scope = *bounds;
    if (scope.low.atEnd())
        return ScopePlaces{};
    auto low = treePlace(index, tag, scope.low.key, scope.low.recno);
    if (!low)
        return low.error();
    auto high = treePlace(index, tag, scope.high.key, scope.high.recno);
    if (!high)
        return high.error();
    // Never below `low`, so the width that callers scale by is not negative.
    return ScopePlaces{*low, std::max(*low, *high), false};
}

// Runs `body` on the order's tag as a walk of the index (CdxIndex::walk).
template <typename T, typename Body>
Result<T> underIndexLock(CdxIndex& index, CdxOrder& order, Body&& body)
{
    if (!order.tag())
        return makeError(ErrorCode::NotFound, "the order's tag is gone");
    return index.walk<T>([&] { return body(*order.tag()); });
}

} // namespace

Result<double> cdxRelativePosition(CdxOrder& order, CdxIndex& index, std::uint32_t recno, const RecordBuffer& record)
{
    return underIndexLock<double>(index, order, [&](CdxTag& tag) -> Result<double> {
        PhysicalScope scope;
        auto places = scopePlaces(order, index, tag, scope);
        if (!places)
            return places.error();
        // A scope of one entry has equal places; returning here avoids a division by zero.
        if (places->empty || places->high <= places->low)
            return 0.0;
        // The FOR condition is ignored, so a record it leaves out still gets the place where its
        // key would stand.
        auto key = tag.rawKeyOf(record);
        if (!key)
            return key.error();
        auto place = treePlace(index, tag, *key, recno);
        if (!place)
            return place.error();
        // In a leaf of 5 the second entry has place 0.2, and 0.2 / 0.8 = 0.25, or 0.75 when
        // descending. The clamp brings a record outside the scopes to the nearer end.
        const double ascending = std::clamp((*place - places->low) / (places->high - places->low), 0.0, 1.0);
        return tag.descending() ? 1.0 - ascending : ascending;
    });
}

Result<std::uint32_t> cdxRecordAt(CdxOrder& order, CdxIndex& index, double fraction)
{
    return underIndexLock<std::uint32_t>(index, order, [&](CdxTag& tag) -> Result<std::uint32_t> {
        PhysicalScope scope;
        auto places = scopePlaces(order, index, tag, scope);
        if (!places)
            return places.error();
        if (places->empty)
            return std::uint32_t(0);
        // A walk may run twice (CdxIndex::walk): the arguments stay as they are.
        const double ascending = std::clamp(tag.descending() ? 1.0 - fraction : fraction, 0.0, 1.0);
        // The ends are answered from the scope's own entries, as the estimate could miss them.
        if (ascending <= 0.0)
            return scope.low.recno;
        if (ascending >= 1.0)
            return scope.high.recno;
        double target = places->low + ascending * (places->high - places->low);
        std::string key;
        std::uint32_t recno = 0;
        Status walked = descend(index, tag, [&](const CdxNode& node) {
            const double count = static_cast<double>(node.count());
            // The inverse of treePlace(): 0.375 in a root of 4 gives 1.5, so child 1 with 0.5
            // left, then entry 5 in a leaf of 10. The lower limit precedes the cast because
            // converting a negative double to an unsigned type is undefined.
            const std::size_t i = std::min(static_cast<std::size_t>(std::max(0.0, target * count)), node.count() - 1);
            target = target * count - static_cast<double>(i);
            // Overwritten at each level, so the leaf's entry is what remains.
            key = node.key(i);
            recno = node.recnos[i];
            return i;
        });
        if (!walked)
            return walked.error();
        // The estimate may land just outside the scope: its nearer end then.
        const auto outside = [&](const CdxPosition& bound) {
            return key == bound.key ? recno < bound.recno : key < bound.key;
        };
        if (recno == 0 || outside(scope.low))
            return scope.low.recno;
        if (!(key == scope.high.key ? recno <= scope.high.recno : key < scope.high.key))
            return scope.high.recno;
        return recno;
    });
}

} // namespace platform::dbf
