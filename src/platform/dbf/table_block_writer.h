// Fills the new files of a table being rewritten (a pack, a zap, an append of many records, a
// copy) in blocks: the records go out in writes of about a mebibyte, their memos into the new memo
// file likewise (FptMemo::Appender), and the header's record count once, at finish(). Only for
// files that nobody else opens before they are complete: the new files beside a table until they
// are swapped in (file_swap.h), or a table just created.
#pragma once

#include "platform/dbf/table.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform::dbf {

class TableBlockWriter {
public:
    // Requires: `table` opened exclusively, writable and without an index.
    explicit TableBlockWriter(Table& table);

    // Appends a record of the table's layout; its memo fields point at the memos given (none for
    // a field that has no entry).
    Status add(std::string_view record, const std::map<std::size_t, std::string>& memos);
    // Writes what is buffered, the end-of-file byte after the last record and the count.
    Status finish();
    std::uint32_t count() const { return m_count; }

private:
    Status flush();

    Table& m_table;
    std::optional<FptMemo::Appender> m_memos;
    RecordBuffer m_record;
    std::string m_buffer;
    std::uint32_t m_count;     // records, the buffered ones included
    std::uint32_t m_written;   // records on disk
};

} // namespace platform::dbf
