// Field lookup of a single raw record layout.
#include "platform/xbase/record_layout.h"

#include "platform/runtime/ascii_case.h"

#include <algorithm>

namespace platform::xbase {
namespace {

using runtime::upperAscii;

} // namespace

// The alias is kept in upper case because findField upper-cases the alias it is asked for before
// comparing the two.
RecordLayout::RecordLayout(std::string alias, runtime::CodePage codePage)
    : m_alias(upperAscii(alias)), m_codePage(codePage)
{
}

void RecordLayout::addField(std::string_view name, char type, std::uint32_t length, std::uint8_t decimals)
{
    // The record length so far is the offset of the next field. It starts at 1, so a first field
    // of 10 bytes gets offset 1 and raises the length to 11, where the next one begins.
    addField(name, FieldLayout{type, m_recordLength, length, decimals});
}

void RecordLayout::addField(std::string_view name, const FieldLayout& layout)
{
    m_fields.push_back({upperAscii(name), layout});
    // Taking the maximum keeps the furthest end when fields are added out of order or overlap.
    m_recordLength = std::max(m_recordLength, layout.offset + layout.length);
}

Result<FieldSlot> RecordLayout::findField(std::string_view alias, std::string_view name) const
{
    if (!alias.empty() && upperAscii(alias) != m_alias)
        return makeError(ErrorCode::NotFound, "Unbekannter Alias " + std::string(alias));
    const std::string wanted = upperAscii(name);
    // The first field added wins when two share a name.
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].name == wanted)
            return FieldSlot{0, static_cast<int>(i), m_fields[i].layout, true};
    }
    return makeError(ErrorCode::NotFound, "Unbekanntes Feld " + std::string(name));
}

} // namespace platform::xbase
