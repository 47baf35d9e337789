// A RecordContext over one raw DBF record buffer, for fields bound by RecordLayout.
#pragma once

#include "platform/xbase/record_context.h"

#include <cstdint>

namespace platform::xbase {

class RawRecord : public RecordContext {
public:
    // buffer holds the whole record, deletion flag first; it must outlive the evaluations.
    void set(const char* buffer, std::uint32_t recNo)
    {
        m_buffer = buffer;
        m_recNo = recNo;
    }

    const char* recordBuffer(int) const override { return m_buffer; }
    std::uint32_t recNo() const override { return m_recNo; }
    bool deleted() const override { return m_buffer != nullptr && m_buffer[0] == '*'; }

private:
    const char* m_buffer = nullptr;
    std::uint32_t m_recNo = 0;
};

} // namespace platform::xbase
