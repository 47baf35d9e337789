/*
 * Keeps one callable per list, indexed by the enum's value; at() throws std::out_of_range if a
 * sixth enumerator is added without enlarging the array.
 */
#include "util/pick_fillers.h"

namespace {

std::size_t slot(PickFillers::List list)
{
    return static_cast<std::size_t>(list);
}

} // namespace

void PickFillers::add(List list, Filler filler)
{
    m_fillers.at(slot(list)) = std::move(filler);
}

PickList PickFillers::fill(List list) const
{
    const Filler& filler = m_fillers.at(slot(list));
    return filler ? filler() : PickList{};
}

PickFillers& PickFillers::standard()
{
    static PickFillers fillers;
    return fillers;
}
