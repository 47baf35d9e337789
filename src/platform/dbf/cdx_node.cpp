// Entry editing of a decoded CDX node.
#include "platform/dbf/cdx_node.h"

#include <cassert>

namespace platform::dbf {

void CdxNode::insert(std::size_t i, std::string_view k, std::uint32_t recno, std::uint32_t child)
{
    assert(k.size() == keyLength && i <= count());
    keys.insert(i * keyLength, k);
    recnos.insert(recnos.begin() + static_cast<std::ptrdiff_t>(i), recno);
    if (!leaf)
        children.insert(children.begin() + static_cast<std::ptrdiff_t>(i), child);
}

void CdxNode::erase(std::size_t i)
{
    assert(i < count());
    keys.erase(i * keyLength, keyLength);
    recnos.erase(recnos.begin() + static_cast<std::ptrdiff_t>(i));
    if (!leaf)
        children.erase(children.begin() + static_cast<std::ptrdiff_t>(i));
}

void CdxNode::moveTail(std::size_t from, CdxNode& tail)
{
    assert(from <= count() && tail.count() == 0);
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

} // namespace platform::dbf
