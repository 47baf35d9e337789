/*
 * Looks a field up by hash first and by characters second. assign() builds one slot per name,
 * sorted by hash; find() hashes the wanted name the same way, jumps to the first slot with that
 * hash and compares. Both sides must pass through unit() and folded(), or names differing only in
 * case would hash apart.
 */
#include "platform/dataserver/field_names.h"

#include <QLatin1StringView>
#include <QStringView>
#include <QUtf8StringView>
#include <algorithm>

namespace platform::dataserver {
namespace {

char16_t unit(QChar c)
{
    return c.unicode();
}

char16_t unit(char c)
{
    // Without the unsigned step, a byte above 127 could sign-extend into an unrelated code unit.
    return static_cast<unsigned char>(c);
}

char16_t folded(char16_t c)
{
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - (u'a' - u'A')) : c;
}

// FNV-1a over the upper-cased code units; a name with letters beyond ASCII never equals a field
// name, whatever its hash.
template <typename View>
std::uint32_t hashOf(const View& view)
{
    std::uint32_t hash = 2166136261u;
    for (const auto c : view)
        hash = (hash ^ folded(unit(c))) * 16777619u;
    return hash;
}

template <typename View>
bool sameName(const View& view, const std::string& name)
{
    if (static_cast<std::size_t>(view.size()) != name.size())
        return false;
    std::size_t i = 0;
    for (const auto c : view)
        if (folded(unit(c)) != folded(unit(name[i++])))
            return false;
    return true;
}

} // namespace

void FieldNames::assign(const std::vector<std::string>& names)
{
    m_names = names;
    m_slots.clear();
    for (std::size_t i = 0; i < names.size(); ++i)
        m_slots.push_back(Slot{hashOf(std::string_view(names[i])), static_cast<std::uint32_t>(i)});
    // Stable, so equal hashes keep field order and a name that occurs twice finds its first field.
    std::stable_sort(m_slots.begin(), m_slots.end(), [](const Slot& a, const Slot& b) { return a.hash < b.hash; });
}

std::optional<std::size_t> FieldNames::find(QAnyStringView name) const
{
    return name.visit([this](auto view) -> std::optional<std::size_t> {
        const std::uint32_t hash = hashOf(view);
        auto it = std::lower_bound(m_slots.begin(), m_slots.end(), hash,
                                   [](const Slot& slot, std::uint32_t h) { return slot.hash < h; });
        // Different names can share a hash, so the whole run of equal hashes is tried.
        for (; it != m_slots.end() && it->hash == hash; ++it)
            if (sameName(view, m_names[it->index]))
                return it->index;
        return std::nullopt;
    });
}

} // namespace platform::dataserver
