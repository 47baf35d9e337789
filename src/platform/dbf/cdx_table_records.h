// A table as the source of records for building and checking its index.
#pragma once

#include "platform/dbf/cdx_records.h"
#include "platform/dbf/table.h"

namespace platform::dbf {

class CdxTableRecords : public CdxRecords {
public:
    explicit CdxTableRecords(Table& table) : m_table(table) {}
    const DbfHeader& layout() const override { return m_table.header(); }
    Result<std::uint32_t> recordCount() override { return m_table.recordCount(); }
    Result<RecordBuffer> readRecord(std::uint32_t recno) override { return m_table.readRecord(recno); }

private:
    Table& m_table;
};

} // namespace platform::dbf
