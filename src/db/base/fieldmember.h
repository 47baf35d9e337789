// Field members of the generated table classes: `db::TextField K_NUMMER{this, "K_NUMMER"};` gives
// the named accessor pair of one field. They read and write through the retrying FIELDGET and
// FIELDPUT by the field's position, looked up once; the typed ones convert to the field's type,
// Field passes values unconverted.
#pragma once

#include "db/base/routinescope.h"
#include "platform/dataserver/dataserver.h"
#include "platform/dataserver/fieldvalue.h"
#include "platform/runtime/date.h"

#include <QString>

namespace db {

class GeneratedTable;

class FieldMember {
public:
    enum class Kind { Untyped, Text, Number, Date, Logic };
    using Where = db::Where;

    FieldMember(GeneratedTable* table, const char* name, Kind kind);
    FieldMember(const FieldMember&) = delete;
    FieldMember& operator=(const FieldMember&) = delete;

    const char* name() const { return m_name; }
    Kind kind() const { return m_kind; }

protected:
    platform::dataserver::FieldValue get(const Where& at) const;
    platform::dataserver::FieldValue put(const platform::dataserver::FieldValue& value, const Where& at);

private:
    // The field by its position in the open table, found once; named for the retry question.
    platform::dataserver::FieldRef ref() const;

    GeneratedTable* m_table;
    const char* m_name;
    Kind m_kind;
    mutable int m_position = -1;  // -1: not looked up yet; 0: not in the table
};

// Untyped tables: the value as the table server gives it, NIL on failure.
class Field : public FieldMember {
public:
    Field(GeneratedTable* table, const char* name) : FieldMember(table, name, Kind::Untyped) {}
    platform::dataserver::FieldValue value(Where at = Where::here()) const { return get(at); }
    platform::dataserver::FieldValue assign(const platform::dataserver::FieldValue& v, Where at = Where::here())
    {
        return put(v, at);
    }
};

// Typed tables: character and memo fields as text, numeric fields as numbers, dates, logic values.
// A failed read or write gives the type's blank.
template <typename T, FieldMember::Kind K>
class TypedField : public FieldMember {
public:
    TypedField(GeneratedTable* table, const char* name) : FieldMember(table, name, K) {}
    T value(Where at = Where::here()) const { return convert(get(at)); }
    T assign(const T& v, Where at = Where::here()) { return convert(put(platform::dataserver::FieldValue(v), at)); }

private:
    static T convert(const platform::dataserver::FieldValue& v)
    {
        if constexpr (K == Kind::Text)
            return v.toText();
        else if constexpr (K == Kind::Number)
            return v.toNumber();
        else if constexpr (K == Kind::Date)
            return v.toDate();
        else
            return v.toLogic();
    }
};

using TextField = TypedField<QString, FieldMember::Kind::Text>;
using NumberField = TypedField<double, FieldMember::Kind::Number>;
using DateField = TypedField<platform::runtime::Date, FieldMember::Kind::Date>;
using LogicField = TypedField<bool, FieldMember::Kind::Logic>;

} // namespace db
