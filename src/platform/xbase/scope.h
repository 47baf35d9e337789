// What names mean when an expression is compiled: fields of the current table or of a named
// table, memory variables. Names are resolved once; evaluation does no name lookup.
#pragma once

#include "platform/runtime/codepage.h"
#include "platform/runtime/result.h"
#include "platform/xbase/field_slot.h"

#include <string_view>

namespace platform::xbase {

class Scope {
public:
    virtual ~Scope() = default;

    // The field `name` of the table called `alias`; an empty alias means the current table.
    // Both come upper-cased. NotFound when there is no such field.
    virtual Result<FieldSlot> findField(std::string_view alias, std::string_view name) const = 0;

    // The slot of a memory variable for RecordContext::variable. NotFound unless overridden.
    virtual Result<int> findVariable(std::string_view name) const;

    // The code page of the text the expression sees (Upper/Lower follow it).
    virtual runtime::CodePage codePage() const { return runtime::CodePage::Cp850; }
};

} // namespace platform::xbase
