/*
 * Moves a table's current record and buffers the changes made to it. m_record is the working copy,
 * m_original the bytes a change started from, and m_pendingMemos holds memo texts that have no
 * block yet; commit() hands all three to writeChange(). Moves commit first, so a failed write
 * keeps the cursor on the changed record. Navigation takes candidates from step() and lets
 * settle() read them until one is visible; record number 0 means that none is left.
 */
#include "platform/dbf/table_cursor.h"

namespace platform::dbf {

void TableCursor::attachIndex(std::unique_ptr<TableIndex> index)
{
    // The order may belong to the index that the next assignment destroys, so it is dropped first.
    m_order = nullptr;
    m_index = std::move(index);
}

Status TableCursor::readCurrent()
{
    if (Status ok = readInto(m_recno, m_record); !ok)
        return ok;
    m_original = m_record;
    m_pendingMemos.clear();
    m_dirty = false;
    return success();
}

void TableCursor::setEof()
{
    m_recno = m_count + 1;
    m_eof = true;
    m_record.blank();
    m_original.blank();
    m_pendingMemos.clear();
    m_dirty = false;
}

void TableCursor::setAppended(std::uint32_t recno, const RecordBuffer& blank)
{
    m_recno = recno;
    m_eof = false;
    m_bof = false;
    // Both copies start blank, so the first commit passes the blank record to writeChange() as the
    // state before the change.
    m_record = blank;
    m_original = blank;
    m_pendingMemos.clear();
    m_dirty = false;
}

Result<std::uint32_t> TableCursor::firstInOrder()
{
    if (m_order)
        return m_order->first();
    // An empty table gives 0, which settle() takes as nothing left.
    return m_count >= 1 ? std::uint32_t(1) : std::uint32_t(0);
}

Result<std::uint32_t> TableCursor::lastInOrder()
{
    if (m_order)
        return m_order->last();
    return m_count;
}

Result<std::uint32_t> TableCursor::step(int direction)
{
    if (m_order)
        return direction > 0 ? m_order->next(m_recno, m_record) : m_order->previous(m_recno, m_record);
    // Going back from record 1 gives 0, the same end mark the forward direction uses.
    if (direction < 0)
        return m_recno - 1;
    if (m_recno + 1 > m_count && !m_options.exclusive) {
        // Another station may have appended since the count was read.
        if (auto count = refreshCount(); !count)
            return count.error();
    }
    return m_recno + 1 > m_count ? std::uint32_t(0) : m_recno + 1;
}

// Moves to `recno`, or on from it in `direction` while records are hidden. False when none is left.
Result<bool> TableCursor::settle(std::uint32_t recno, int direction)
{
    // On false the cursor may stand on a hidden record that was read on the way, so callers must
    // then set a proper position with setEof() or goTop().
    while (recno != 0) {
        // An index may already name a record that another station appended after the count was
        // read; only a number beyond the fresh count is a fault.
        if (recno > m_count && !m_options.exclusive)
            if (auto count = refreshCount(); !count)
                return count.error();
        if (recno > m_count)
            return makeError(ErrorCode::Corruption, "index points past the last record", recordContext(recno));
        // Set before the read, because readCurrent() loads m_recno and step() goes on from it.
        m_recno = recno;
        m_eof = false;
        if (Status ok = readCurrent(); !ok)
            return ok.error();
        if (!(m_options.deletedHidden && m_record.deleted())) {
            if (!m_filter)
                return true;
            auto passes = m_filter(m_record);
            if (!passes)
                return passes.error();
            if (*passes)
                return true;
        }
        auto next = step(direction);
        if (!next)
            return next.error();
        recno = *next;
    }
    return false;
}

Status TableCursor::goTo(std::uint32_t recno)
{
    if (Status ok = commit(); !ok)
        return ok;
    m_bof = false;
    if (recno > m_count && !m_options.exclusive)
        if (auto count = refreshCount(); !count)
            return count.error();
    // Record 0 also leads to end of file; seek() uses goTo(0) for that. The filter is not asked
    // here: a direct move reaches any counted record.
    if (recno == 0 || recno > m_count) {
        setEof();
        return success();
    }
    m_recno = recno;
    m_eof = false;
    return readCurrent();
}

Status TableCursor::goTop()
{
    return goEnd(1);
}

Status TableCursor::goBottom()
{
    return goEnd(-1);
}

// First (direction 1) or last (-1) visible record in the current order; eof and bof when none.
Status TableCursor::goEnd(int direction)
{
    if (Status ok = commit(); !ok)
        return ok;
    if (!m_options.exclusive)
        if (auto count = refreshCount(); !count)
            return count.error();
    m_bof = false;
    auto start = direction > 0 ? firstInOrder() : lastInOrder();
    if (!start)
        return start.error();
    auto found = settle(*start, direction);
    if (!found)
        return found.error();
    // An empty table and one whose records are all hidden end alike, with eof and bof both set.
    if (!*found) {
        setEof();
        m_bof = true;
    }
    return success();
}

Status TableCursor::skip(std::int64_t count)
{
    if (Status ok = commit(); !ok)
        return ok;
    // A skip of 0 still commits and then re-reads the record, which picks up changes by other
    // stations.
    if (count == 0)
        return m_eof ? success() : readCurrent();
    const int direction = count > 0 ? 1 : -1;
    // Adding 1 before negating keeps the lowest 64-bit value from overflowing: -3 becomes -(-2) +
    // 1 = 3.
    std::uint64_t remaining = count > 0 ? std::uint64_t(count) : std::uint64_t(-(count + 1)) + 1;
    m_bof = false;
    if (m_eof) {
        if (direction > 0)
            return success();
        if (Status ok = goBottom(); !ok)
            return ok;
        if (m_eof)
            return success();
        // Reaching the last visible record from end of file counts as one step: with 10 visible
        // records, skip(-3) lands on record 8 in record order.
        --remaining;
    }
    for (; remaining > 0; --remaining) {
        auto next = step(direction);
        if (!next)
            return next.error();
        auto found = settle(*next, direction);
        if (!found)
            return found.error();
        if (*found)
            continue;
        if (direction > 0) {
            setEof();
            return success();
        }
        // The backward walk may have stopped on a hidden record, so the cursor returns to the
        // first visible one. bof is set afterwards because goTop() clears it.
        if (Status ok = goTop(); !ok)
            return ok;
        m_bof = true;
        return success();
    }
    return success();
}

Result<bool> TableCursor::seek(TableOrder& order, std::string_view key, bool soft, bool last)
{
    setOrder(&order);
    auto result = order.seek(key, soft, last);
    if (!result)
        return result.error();
    // goTo() does not pass over deleted records, so a hidden one is dealt with below.
    if (Status s = goTo(result->recno); !s)
        return s.error();
    if (m_eof || !(deletedHidden() && deleted()))
        return result->found;
    if (Status s = skip(last ? -1 : 1); !s)
        return s.error();
    bool found = false;
    // With bof set, skip() has turned back to the first visible record, which does not lie in the
    // seek's direction and must not count as a match.
    if (!m_eof && !m_bof) {
        auto matches = order.keyBeginsWith(m_record, key);
        if (!matches)
            return matches.error();
        found = *matches;
    }
    // A soft seek may stay on the neighbouring record it reached, except after running off the
    // beginning; otherwise a miss ends at end of file.
    if (!found && (!soft || m_bof)) {
        if (Status s = goTo(0); !s)
            return s.error();
    }
    return found;
}

// ---- fields ----

Result<std::string> TableCursor::getText(FieldId field) const
{
    auto i = fieldIndex(field);
    if (!i)
        return i.error();
    return std::string(m_record.raw(*i));
}

Result<std::optional<double>> TableCursor::getNumber(FieldId field) const
{
    auto i = fieldIndex(field);
    if (!i)
        return i.error();
    return m_record.number(*i);
}

Result<std::string> TableCursor::getDate(FieldId field) const
{
    auto i = fieldIndex(field);
    if (!i)
        return i.error();
    return m_record.date(*i);
}

Result<std::optional<bool>> TableCursor::getLogical(FieldId field) const
{
    auto i = fieldIndex(field);
    if (!i)
        return i.error();
    return m_record.logical(*i);
}

Result<std::string> TableCursor::getMemo(FieldId field)
{
    auto i = fieldIndex(field);
    if (!i)
        return i.error();
    // Until the commit, m_record still holds the old block number, so a pending text must be
    // returned from here.
    if (auto pending = m_pendingMemos.find(*i); pending != m_pendingMemos.end())
        return pending->second;
    if (m_eof)
        return std::string();
    return readMemo(m_record, *i);
}

Status TableCursor::prepareWrite()
{
    if (m_options.readOnly)
        return makeError(ErrorCode::ReadOnly, "table is open read-only", m_path);
    if (m_eof)
        return makeError(ErrorCode::InvalidArgument, "no current record (end of file)", m_path);
    if (!mayWrite(m_recno))
        return makeError(ErrorCode::Locked, "record is not locked", recordContext(m_recno));
    return success();
}

template <typename Setter>
Status TableCursor::put(FieldId field, Setter setter)
{
    auto i = fieldIndex(field);
    if (!i)
        return i.error();
    // Checked before the setter runs, so a refused write leaves the buffer untouched.
    if (Status ok = prepareWrite(); !ok)
        return ok;
    if (Status ok = setter(*i); !ok)
        return makeError(ok.error().code, ok.error().message, recordContext(m_recno) + " " + ok.error().context);
    m_dirty = true;
    return success();
}

Status TableCursor::putText(FieldId field, std::string_view bytes)
{
    return put(field, [&](std::size_t i) { return m_record.setText(i, bytes); });
}

Status TableCursor::putNumber(FieldId field, std::optional<double> value)
{
    return put(field, [&](std::size_t i) { return m_record.setNumber(i, value); });
}

Status TableCursor::putDate(FieldId field, std::string_view yyyymmdd)
{
    return put(field, [&](std::size_t i) { return m_record.setDate(i, yyyymmdd); });
}

Status TableCursor::putLogical(FieldId field, std::optional<bool> value)
{
    return put(field, [&](std::size_t i) { return m_record.setLogical(i, value); });
}

Status TableCursor::putMemo(FieldId field, std::string_view bytes)
{
    return put(field, [&](std::size_t i) -> Status {
        if (m_header.fields()[i].type != 'M')
            return makeError(ErrorCode::Type, "not a memo field", "field " + m_header.fields()[i].name);
        // Only the text is kept; the block is assigned at commit. Putting the same field twice
        // before that writes just the last text.
        m_pendingMemos[i] = std::string(bytes);
        return success();
    });
}

Status TableCursor::deleteRecord()
{
    if (Status ok = prepareWrite(); !ok)
        return ok;
    m_record.setDeleted(true);
    m_dirty = true;
    return success();
}

Status TableCursor::recall()
{
    if (Status ok = prepareWrite(); !ok)
        return ok;
    m_record.setDeleted(false);
    m_dirty = true;
    return success();
}

Status TableCursor::commit()
{
    // Even an unchanged record may be a fresh append whose blank keys the index holds back; they
    // are written now, before the cursor moves on.
    if (!m_dirty)
        return settleAppend();
    if (Status ok = writeChange(m_recno, m_original, m_record, m_pendingMemos); !ok)
        return ok;
    m_pendingMemos.clear();
    m_dirty = false;
    // The written bytes become the starting state for the record's next change.
    m_original = m_record;
    return success();
}

} // namespace platform::dbf
