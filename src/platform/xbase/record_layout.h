// A Scope over the fields of one table whose records are raw DBF buffers: each field is bound to
// its bytes in the record, so evaluation reads them straight from the buffer.
#pragma once

#include "platform/xbase/scope.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::xbase {

class RecordLayout : public Scope {
public:
    explicit RecordLayout(std::string alias = {}, runtime::CodePage codePage = runtime::CodePage::Cp850);

    // Fields in record order: the first starts after the deletion flag, each after the previous.
    void addField(std::string_view name, char type, std::uint32_t length, std::uint8_t decimals = 0);
    // A field at a known offset (as the table header gives it).
    void addField(std::string_view name, const FieldLayout& layout);

    std::uint32_t recordLength() const { return m_recordLength; }

    // Field names and the alias match without regard to case; another alias is NotFound.
    Result<FieldSlot> findField(std::string_view alias, std::string_view name) const override;
    runtime::CodePage codePage() const override { return m_codePage; }

private:
    struct Entry {
        std::string name;  // upper case
        FieldLayout layout;
    };

    std::string m_alias;
    runtime::CodePage m_codePage;
    std::vector<Entry> m_fields;
    std::uint32_t m_recordLength = 1;
};

} // namespace platform::xbase
