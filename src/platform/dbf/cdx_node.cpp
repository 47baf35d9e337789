// Entry editing of a decoded CDX node.
#include "platform/dbf/cdx_node.h"

#include <algorithm>
#include <cassert>

namespace platform::dbf {

void CdxNode::insert(std::size_t i, std::string_view k, std::uint32_t recno, std::uint32_t child)
{
    assert(k.size() == keyLength && i <= count());
    // The new key packs into at most keyLength bytes, and so does the key after it against its
    // new neighbour.
    if (packedKeysBound != kUnknownSize)
        packedKeysBound += 2 * std::size_t(keyLength);
    notePackedEdit(i, true);
    keys.insert(i * keyLength, k);
    recnos.insert(recnos.begin() + static_cast<std::ptrdiff_t>(i), recno);
    if (!leaf)
        children.insert(children.begin() + static_cast<std::ptrdiff_t>(i), child);
}

void CdxNode::erase(std::size_t i)
{
    assert(i < count());
    if (packedKeysBound != kUnknownSize)
        packedKeysBound += keyLength;  // the key after it, against its new neighbour
    notePackedEdit(i, false);
    keys.erase(i * keyLength, keyLength);
    recnos.erase(recnos.begin() + static_cast<std::ptrdiff_t>(i));
    if (!leaf)
        children.erase(children.begin() + static_cast<std::ptrdiff_t>(i));
}

void CdxNode::moveTail(std::size_t from, CdxNode& tail)
{
    assert(from <= count() && tail.count() == 0);
    packedKeysBound = kUnknownSize;
    tail.packedKeysBound = kUnknownSize;
    packedFrom = std::min(packedFrom, from);
    packedEdits = 2;
    tail.packedFrom = 0;
    tail.packedEdits = 2;  // an emptied node may still hold its page from before
    const auto at = static_cast<std::ptrdiff_t>(from);
    tail.keys.assign(keys, from * keyLength);
    keys.resize(from * keyLength);
    tail.recnos.assign(recnos.begin() + at, recnos.end());
    recnos.resize(from);
    if (!leaf) {
        tail.children.assign(children.begin() + at, children.end());
        children.resize(from);
    }
}

void CdxNode::notePackedEdit(std::size_t i, bool inserted)
{
    packedFrom = std::min(packedFrom, i);
    if (packedEdits == 0)
        packedEditInserted = inserted;
    packedEdits = std::min(packedEdits + 1, 2);
}

} // namespace platform::dbf
