#include "db/base/fieldmember.h"

#include "db/base/generatedtable.h"

#include <algorithm>

namespace db {

FieldMember::FieldMember(GeneratedTable* table, const char* name, Kind kind)
    : m_table(table), m_name(name), m_kind(kind)
{
    table->m_members.push_back(this);
}

platform::dataserver::FieldRef FieldMember::ref() const
{
    // A table opens only in its constructor: once open, its fields stay where they are.
    if (m_position < 0 && m_table->Used())
        m_position = m_table->server().fieldPosition(m_name);
    return {std::max(m_position, 0), m_name};
}

platform::dataserver::FieldValue FieldMember::get(const Where& at) const
{
    return m_table->FIELDGET(ref(), at);
}

platform::dataserver::FieldValue FieldMember::put(const platform::dataserver::FieldValue& value, const Where& at)
{
    return m_table->FIELDPUT(ref(), value, at);
}

} // namespace db
