// The cursor of a table and access to the fields of its current record.
//
//   goTo, goTop, goBottom, skip     cursor; eof() after the last, bof() before the first; in the
//                                   order set (an index tag) or in record order; a filter and
//                                   hidden deleted records are passed over
//   get* / put*, commit             fields of the current record; puts need the record lock (or
//                                   the file lock) in shared mode; moving commits first
//   deleteRecord, recall            mark the current record, like a put
//   seek                            through an order, moving the cursor there
// Invariants:
//   1. The current record is re-read from disk when the cursor moves to it and when it is locked.
//   2. A changed record is written (table_files.h, invariant 3) before its lock is released; a
//      commit that fails keeps the change pending, so that it can be tried again.
#pragma once

#include "platform/dbf/table_files.h"

#include <functional>

namespace platform::dbf {

class TableCursor : public TableFiles {
public:
    bool deletedHidden() const { return m_options.deletedHidden; }
    void setDeletedHidden(bool hidden) { m_options.deletedHidden = hidden; }
    // Navigation (goTop, goBottom, skip) passes over records the filter refuses; none = all pass.
    using Filter = std::function<Result<bool>(const RecordBuffer&)>;
    void setFilter(Filter filter) { m_filter = std::move(filter); }

    // Takes the index; the cursor goes back to record order.
    void attachIndex(std::unique_ptr<TableIndex> index);
    // Navigation order, or nullptr for record-number order. Not owned.
    void setOrder(TableOrder* order) { m_order = order; }
    TableOrder* order() const { return m_order; }

    // recno() is count+1 at eof. Moving commits pending changes first.
    std::uint32_t recno() const { return m_recno; }
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    Status goTo(std::uint32_t recno); // beyond the last record: eof; ignores deletedHidden
    Status goTop();
    Status goBottom();
    Status skip(std::int64_t count = 1);
    // Seeks `key` in `order` (TableOrder::seek) and moves there with that order active; hidden
    // deleted records are passed over in the seek's direction. True when the record reached
    // matches the key. Not found and not soft: the cursor is at end of file.
    Result<bool> seek(TableOrder& order, std::string_view key, bool soft, bool last);

    // The current record as last read or changed; blank at eof.
    const RecordBuffer& record() const { return m_record; }
    bool deleted() const { return m_record.deleted(); }
    Result<std::string> getText(FieldId field) const;                  // raw bytes incl. blanks
    Result<std::optional<double>> getNumber(FieldId field) const;
    Result<std::string> getDate(FieldId field) const;                  // "YYYYMMDD" or ""
    Result<std::optional<bool>> getLogical(FieldId field) const;
    Result<std::string> getMemo(FieldId field);

    Status putText(FieldId field, std::string_view bytes);             // Overflow if too long
    Status putNumber(FieldId field, std::optional<double> value);      // Overflow if too wide
    Status putDate(FieldId field, std::string_view yyyymmdd);
    Status putLogical(FieldId field, std::optional<bool> value);
    Status putMemo(FieldId field, std::string_view bytes);
    Status deleteRecord();
    Status recall();
    // Writes the pending changes of the current record.
    Status commit();

protected:
    TableCursor() = default;

    Status readCurrent();
    void setEof();
    // Makes `recno`, just appended blank, the current record.
    void setAppended(std::uint32_t recno, const RecordBuffer& blank);
    Status prepareWrite();

    RecordBuffer m_record{m_header};
    RecordBuffer m_original{m_header};
    std::map<std::size_t, std::string> m_pendingMemos;
    bool m_dirty = false;
    std::uint32_t m_recno = 1;
    bool m_eof = true;
    bool m_bof = false;

private:
    Result<std::uint32_t> firstInOrder();
    Result<std::uint32_t> lastInOrder();
    Result<std::uint32_t> step(int direction);
    Result<bool> settle(std::uint32_t recno, int direction);
    Status goEnd(int direction);
    template <typename Setter>
    Status put(FieldId field, Setter setter);

    TableOrder* m_order = nullptr;
    Filter m_filter;
};

} // namespace platform::dbf
