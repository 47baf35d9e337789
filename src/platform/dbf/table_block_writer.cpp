/*
 * Collects records in memory and writes them in large blocks behind those the table already has.
 * The header's count is written last, so until finish() succeeds it does not take in the new
 * records, and records still buffered are lost without that call.
 */
#include "platform/dbf/table_block_writer.h"

namespace platform::dbf {
namespace {

constexpr std::size_t kBlockBytes = std::size_t(1) << 20;

} // namespace

TableBlockWriter::TableBlockWriter(Table& table)
    : m_table(table), m_record(table.header()), m_count(table.m_count), m_written(table.m_count)
{
    if (table.m_memo)
        m_memos.emplace(*table.m_memo);
}

Status TableBlockWriter::add(std::string_view record, const std::map<std::size_t, std::string>& memos)
{
    if (m_count >= m_table.m_locks.maxRecords())
        return makeError(ErrorCode::Overflow, "table is full", m_table.path());
    const auto& fields = m_table.fields();
    if (m_table.header().hasMemo()) {
        // The incoming record is a read-only view, so its memo pointers are replaced in a copy; a
        // field without an entry gets 0, whatever block it named before.
        m_record.bytes().assign(record);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (fields[i].type != 'M')
                continue;
            std::uint32_t block = 0;
            if (const auto memo = memos.find(i); memo != memos.end()) {
                if (!m_memos)
                    return makeError(ErrorCode::Corruption, "memo field without memo file", m_table.path());
                auto added = m_memos->add(memo->second);
                if (!added)
                    return added.error();
                block = *added;
            }
            if (Status ok = m_record.setMemoBlock(i, block); !ok)
                return ok;
        }
        record = m_record.bytes();
    }
    m_buffer.append(record);
    ++m_count;
    // The limit is a trigger, not a cap: 100-byte records go out after the 10,486th, as 1,048,600
    // bytes.
    return m_buffer.size() >= kBlockBytes ? flush() : success();
}

Status TableBlockWriter::flush()
{
    if (m_buffer.empty())
        return success();
    const DbfHeader& header = m_table.header();
    // With a 97-byte header, 50-byte records and 3 written, the block starts at 247, over any old
    // end-of-file byte.
    const std::uint64_t offset = header.length() + std::uint64_t(m_written) * header.recordLength();
    if (Status ok = m_table.m_file.writeAt(offset, m_buffer.data(), m_buffer.size()); !ok)
        return ok;
    // Moved on only after a successful write, so a repeated flush targets the same offset.
    m_written = m_count;
    m_buffer.clear();
    return success();
}

// The memos first, then the records that point at them, then the count that takes them in.
Status TableBlockWriter::finish()
{
    if (m_memos)
        if (Status ok = m_memos->finish(); !ok)
            return ok;
    m_buffer.push_back(DbfHeader::kEndOfFile);
    if (Status ok = flush(); !ok)
        return ok;
    if (Status ok = m_table.writeCount(m_count); !ok)
        return ok;
    m_table.m_count = m_count;
    return success();
}

} // namespace platform::dbf
