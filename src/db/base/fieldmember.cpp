#include "db/base/fieldmember.h"

#include "db/base/generatedtable.h"

namespace db {

FieldMember::FieldMember(GeneratedTable* table, const char* name, Kind kind)
    : m_table(table), m_name(name), m_kind(kind)
{
    table->m_members.push_back(this);
}

platform::dataserver::FieldValue FieldMember::get(const Where& at) const
{
    return m_table->FIELDGET(QString::fromLatin1(m_name), at);
}

platform::dataserver::FieldValue FieldMember::put(const platform::dataserver::FieldValue& value, const Where& at)
{
    return m_table->FIELDPUT(QString::fromLatin1(m_name), value, at);
}

} // namespace db
