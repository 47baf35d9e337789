// The fields of an open table by name, case ignored: a name given in any string form is found
// without making a text of it (a hash of its upper-cased letters, then one comparison).
#pragma once

#include <QAnyStringView>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::dataserver {

class FieldNames {
public:
    // The table's field names (ASCII) in field order.
    void assign(const std::vector<std::string>& names);
    void clear() { m_slots.clear(); m_names.clear(); }
    // The 0-based index of the field, none when there is no such field.
    std::optional<std::size_t> find(QAnyStringView name) const;

private:
    struct Slot {
        std::uint32_t hash;
        std::uint32_t index;
    };
    std::vector<Slot> m_slots;  // sorted by hash
    std::vector<std::string> m_names;
};

} // namespace platform::dataserver
