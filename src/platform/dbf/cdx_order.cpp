// Navigation in the order of one CDX tag.
#include "platform/dbf/cdx_order.h"

#include "platform/dbf/cdx_index.h"

#include <cstring>

namespace platform::dbf {
namespace {

// Walks and searches one tag's tree within an optional key scope and answers with record numbers,
// 0 meaning that there is none. Tree walks run through locked(), and the entry they arrive at is
// remembered by reach() as a position plus its leaf. A later step() starts from that position,
// inside the remembered leaf if possible, and falls back to the record's own key when the position
// belongs to another record. Positions are compared in physical, ascending key order; a descending
// tag swaps ends and directions.
bool startsWith(std::string_view key, std::string_view prefix)
{
    return key.size() >= prefix.size() && (prefix.empty() || std::memcmp(key.data(), prefix.data(), prefix.size()) == 0);
}

// Comparing over the shorter length makes a short bound cover every key that begins with it: "ABC"
// is equal to the bound "AB". An empty bound equals any key.
int comparePrefix(std::string_view key, std::string_view bound)
{
    const std::size_t n = std::min(key.size(), bound.size());
    return n ? std::memcmp(key.data(), bound.data(), n) : 0;
}

} // namespace

CdxOrder::CdxOrder(CdxTag& tag, CdxIndex& index) : m_tag(&tag), m_index(&index)
{
}

// Without the hint, the next step from this record starts from the key computed from its buffer. A
// hint on another record stays.
void CdxOrder::forget(std::uint32_t recno)
{
    if (m_hint.recno == recno)
        forget();
}

void CdxOrder::forget()
{
    m_hint = CdxPosition{};
    m_leaf = nullptr;
}

// The position belongs to the old tag's tree. A null tag is allowed: locked() and keyBeginsWith()
// then report NotFound.
void CdxOrder::rebind(CdxTag* tag)
{
    m_tag = tag;
    forget();
}

void CdxOrder::setScope(Scope which, std::optional<std::string> key)
{
    (which == Scope::Top ? m_top : m_bottom) = std::move(key);
}

// The body can run more than once when a walk is outdated, so it must give the right answer when
// started again.
template <typename T, typename F>
Result<T> CdxOrder::locked(F&& body)
{
    if (!m_tag)
        return makeError(ErrorCode::NotFound, "the order's tag is gone");
    return m_index->walk<T>(std::forward<F>(body));
}

// Gives -1 below the low bound, 1 above the high one and 0 inside, in physical order whatever the
// tag's direction.
int CdxOrder::side(std::string_view key) const
{
    if (low() && comparePrefix(key, *low()) < 0)
        return -1;
    if (high() && comparePrefix(key, *high()) > 0)
        return 1;
    return 0;
}

void CdxOrder::reach(const CdxPosition& p)
{
    // An outdated walk runs again (CdxIndex::walk), from the entry reached before it.
    if (m_index->file().walkOutdated())
        return;
    m_hint = p;
    m_leaf = nullptr;
    CdxFile& file = m_index->file();
    // Failing to get the leaf is no error here: m_leaf stays null and the next step goes through
    // the tree.
    if (auto leaf = file.node(p.leaf, m_tag->tree().codec()); leaf && (*leaf)->leaf) {
        m_leaf = *leaf;
        m_leafFile = &file;
        m_leafGeneration = file.generation();
    }
}

std::optional<std::uint32_t> CdxOrder::stepInLeaf(bool ascending)
{
    const CdxFile& file = m_index->file();
    // No value means that this leaf cannot answer and the tree must be asked, whereas 0 means the
    // scope ends here. The file's generation must be unchanged for the remembered leaf to count.
    if (!m_leaf || m_leafFile != &file || m_leafGeneration != file.generation() || m_leaf->offset != m_hint.leaf)
        return std::nullopt;
    const std::size_t at = m_hint.index;
    // The neighbour must lie in the same leaf: in a leaf of 20 entries, going up from index 19 or
    // down from index 0 is left to the tree.
    if (at >= m_leaf->count() || m_leaf->recnos[at] != m_hint.recno || (ascending ? at + 1 >= m_leaf->count() : at == 0))
        return std::nullopt;
    const std::size_t i = ascending ? at + 1 : at - 1;
    const std::string_view key = m_leaf->key(i);
    // The hint stays on the last entry inside the scope, so a step back can start from it.
    if (side(key) != 0)
        return std::uint32_t(0);
    m_hint.key.assign(key);
    m_hint.recno = m_leaf->recnos[i];
    m_hint.index = i;
    return m_hint.recno;
}

Result<CdxPosition> CdxOrder::physicalFirst()
{
    // Record number 0 places the search before the entries that have the bound as key.
    return low() ? m_tag->tree().lowerBound(*low(), 0) : m_tag->tree().first();
}

Result<CdxPosition> CdxOrder::physicalLast()
{
    if (!high())
        return m_tag->tree().last();
    // Finds the first entry past the high bound; the one before it is the last in scope, or the
    // tree's last entry when nothing follows.
    auto after = m_tag->tree().lowerBound(*high(), CdxTree::kAfterAll);
    if (!after)
        return after;
    return after->atEnd() ? m_tag->tree().last() : m_tag->tree().previous(*after);
}

Result<CdxPosition> CdxOrder::forward(const CdxPosition& from, bool ascending)
{
    return ascending ? m_tag->tree().next(from) : m_tag->tree().previous(from);
}

Result<std::uint32_t> CdxOrder::accept(Result<CdxPosition> p)
{
    if (!p)
        return p.error();
    // The first entry above the low bound may already lie past the high one, so an empty scope
    // gives 0 here, and the remembered position is kept.
    if (p->atEnd() || side(*p) != 0)
        return std::uint32_t(0);
    reach(*p);
    return p->recno;
}

Result<std::uint32_t> CdxOrder::first()
{
    return locked<std::uint32_t>(
        [&] { return accept(m_tag->descending() ? physicalLast() : physicalFirst()); });
}

Result<std::uint32_t> CdxOrder::last()
{
    return locked<std::uint32_t>(
        [&] { return accept(m_tag->descending() ? physicalFirst() : physicalLast()); });
}

Result<std::uint32_t> CdxOrder::step(std::uint32_t recno, const RecordBuffer& record, bool towardsEnd)
{
    return locked<std::uint32_t>([&]() -> Result<std::uint32_t> {
        // From the entry this order last reached: when another station has changed the record
        // since, the walk goes on from where it was. Otherwise (after goTo, or after this
        // station changed the record and its keys) from the record's current key.
        CdxPosition from;
        if (m_hint.recno == recno && !m_hint.atEnd()) {
            // The comparison yields the physical direction: towards the end is ascending for an
            // ascending tag and descending for a descending one.
            if (auto inLeaf = stepInLeaf(towardsEnd != m_tag->descending()))
                return *inLeaf;
            from = m_hint;
        } else {
            auto key = m_tag->rawKeyOf(record);
            if (!key)
                return key.error();
            from.key = std::move(key.value());
            from.recno = recno;
        }
        return accept(forward(from, towardsEnd != m_tag->descending()));
    });
}

Result<std::uint32_t> CdxOrder::next(std::uint32_t recno, const RecordBuffer& record)
{
    return step(recno, record, true);
}

Result<std::uint32_t> CdxOrder::previous(std::uint32_t recno, const RecordBuffer& record)
{
    return step(recno, record, false);
}

Result<CdxOrder::SeekResult> CdxOrder::seek(std::string_view key, bool soft, bool last)
{
    return locked<SeekResult>([&] { return seekLocked(key, soft, last); });
}

Result<bool> CdxOrder::keyBeginsWith(const RecordBuffer& record, std::string_view key)
{
    // Checked here because no tree is walked and locked() is not involved.
    if (!m_tag)
        return makeError(ErrorCode::NotFound, "the order's tag is gone");
    auto reached = m_tag->rawKeyOf(record);
    if (!reached)
        return reached.error();
    return startsWith(*reached, key.substr(0, std::min<std::size_t>(key.size(), m_tag->keyLength())));
}

Result<CdxOrder::SeekResult> CdxOrder::seekLocked(std::string_view key, bool soft, bool last)
{
    CdxTree& tree = m_tag->tree();
    // A longer search key could not be a prefix of any stored key.
    if (key.size() > m_tag->keyLength())
        key = key.substr(0, m_tag->keyLength());
    // The first entry >= key and the last entry <= key (physically, ascending).
    auto atOrAfter = tree.lowerBound(key, last != m_tag->descending() ? CdxTree::kAfterAll : 0);
    if (!atOrAfter)
        return atOrAfter.error();
    // Ascending first match / descending last match: the lower bound itself.
    // Ascending last match / descending first match: the entry before the upper bound.
    const bool fromBelow = last == m_tag->descending();
    CdxPosition candidate;
    CdxPosition following;  // the next entry in this order when nothing matches
    if (fromBelow) {
        if (m_tag->descending()) {
            auto before = atOrAfter->atEnd() ? tree.last() : tree.previous(*atOrAfter);
            if (!before)
                return before.error();
            // In descending order the next entry is the physically lower one, hence the entry
            // before the bound.
            following = std::move(before.value());
        } else if (soft) {
            following = *atOrAfter;  // wanted only by a soft seek
        }
        candidate = std::move(atOrAfter.value());
    } else {
        auto before = atOrAfter->atEnd() ? tree.last() : tree.previous(*atOrAfter);
        if (!before)
            return before.error();
        // Both results may come from the same position, so `following` is copied before
        // `candidate` takes it over. With ADAMS, BAKER and CLARK, a soft seek for "BE" goes to
        // CLARK when ascending and to BAKER when descending.
        following = m_tag->descending() ? *before : std::move(atOrAfter.value());
        candidate = std::move(before.value());
    }
    // A match outside the scope counts as none and goes on to the soft rules.
    if (!candidate.atEnd() && startsWith(candidate.key, key) && side(candidate) == 0) {
        reach(candidate);
        return SeekResult{candidate.recno, true};
    }
    if (!soft || following.atEnd())
        return SeekResult{};
    const int where = side(following);
    const int before = m_tag->descending() ? 1 : -1;  // the side that lies before the scope
    // With an ascending scope starting at "M", a soft seek for "C" that would stop before it goes
    // to the first entry in scope instead; past the far end nothing is reached.
    if (where == before) {
        auto start = m_tag->descending() ? physicalLast() : physicalFirst();
        auto recno = accept(start);
        if (!recno)
            return recno.error();
        return SeekResult{*recno, false};
    }
    if (where != 0)
        return SeekResult{};
    reach(following);
    return SeekResult{following.recno, false};
}

} // namespace platform::dbf
