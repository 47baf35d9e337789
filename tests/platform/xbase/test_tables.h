// Two small tables for expression tests: the current one (alias KUNDEN) and RECHVERW, each one raw
// record, plus memory variables. Also shows values compactly for table-driven expectations.
#pragma once

#include "platform/runtime/value.h"
#include "platform/xbase/record_context.h"
#include "platform/xbase/record_layout.h"
#include "platform/xbase/scope.h"

#include <map>
#include <string>

namespace xbase_test {

class TestTables : public platform::xbase::Scope, public platform::xbase::RecordContext {
public:
    TestTables();

    // Field text as stored (padded or cut to the field width).
    void set(const std::string& alias, const std::string& field, const std::string& text);
    void setVariable(const std::string& name, platform::runtime::Value value);

    platform::Result<platform::xbase::FieldSlot> findField(std::string_view alias,
                                                           std::string_view name) const override;
    platform::Result<int> findVariable(std::string_view name) const override;

    const char* recordBuffer(int table) const override;
    platform::Result<platform::runtime::Value> variable(int slot) const override;
    std::uint32_t recNo() const override { return 7; }
    bool deleted() const override { return m_records[0][0] == '*'; }

    std::string& record(int table) { return m_records[table]; }

private:
    platform::xbase::RecordLayout m_kunden{"KUNDEN"};
    platform::xbase::RecordLayout m_rechverw{"RECHVERW"};
    std::string m_records[2];
    std::map<std::string, int> m_variableSlots;
    std::vector<platform::runtime::Value> m_variables;
};

// Tests are written in UTF-8; tables and expressions hold code page 850.
std::string oem(const std::string& utf8);

// "T:text", "N:12.50" (shown with the Str decimals), "D:20240101", "L:.T.", "NIL", "A:{...}".
std::string describe(const platform::runtime::Value& value);

} // namespace xbase_test
