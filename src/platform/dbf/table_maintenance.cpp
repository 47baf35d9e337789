// Operations on the whole table: creating, packing, zapping and copying (part of class Table,
// kept apart from the record-level code in table.cpp).
#include "platform/dbf/table.h"

#include "platform/dbf/file_finder.h"
#include "platform/dbf/pack_swap.h"

namespace platform::dbf {

Status Table::create(const std::string& path, const std::vector<FieldDef>& fields, const CreateOptions& options)
{
    auto header = DbfHeader::forStructure(fields, options.codePage);
    if (!header)
        return makeError(header.error().code, header.error().message, path + " " + header.error().context);
    if (FileFinder::find(path))
        return makeError(ErrorCode::IoError, "table exists already", path);
    if (options.structuralIndex)
        header->setFlags(header->flags() | DbfHeader::kFlagStructuralIndex);
    // The memo file first: a table with memo fields must never exist without it.
    if (header->hasMemo())
        if (Status ok = FptMemo::create(FileFinder::withExtensionLike(path, ".fpt")); !ok)
            return ok;
    auto file = File::open(path, File::Mode::CreateNew);
    if (!file)
        return file.error();
    std::string bytes = header->serialize();
    bytes.push_back(DbfHeader::kEndOfFile);
    return file->writeAt(0, bytes.data(), bytes.size());
}

Status Table::requireExclusiveWrite(const char* operation) const
{
    if (m_options.readOnly)
        return makeError(ErrorCode::ReadOnly, std::string(operation) + " needs a writable table", m_path);
    if (!m_options.exclusive)
        return makeError(ErrorCode::Locked, std::string(operation) + " needs the table opened exclusively", m_path);
    return success();
}

Status Table::syncFiles()
{
    if (Status ok = m_file.sync(); !ok)
        return ok;
    return m_memo ? m_memo->sync() : success();
}

Status Table::appendCopy(Table& source, const RecordBuffer& record)
{
    if (Status ok = append(); !ok)
        return ok;
    m_record.bytes() = record.bytes();
    const auto& fields = m_header.fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].type != 'M')
            continue;
        auto memo = source.readMemo(record, i);
        if (!memo)
            return makeError(memo.error().code, memo.error().message,
                             source.recordContext(source.m_recno) + " " + memo.error().context);
        if (Status ok = m_record.setMemoBlock(i, 0); !ok)
            return ok;
        if (!memo->empty())
            m_pendingMemos[i] = std::move(*memo);
    }
    m_dirty = true;
    return commit();
}

Status Table::copyRecords(const std::string& target, bool packing)
{
    CreateOptions options{m_header.codePage(), packing && m_header.hasStructuralIndex()};
    if (Status ok = create(target, m_header.structure(), options); !ok)
        return ok;
    auto out = open(target, OpenOptions{true, false, false, m_options.lockTimeoutMs});
    if (!out)
        return out.error();
    if (packing) {
        RecordBuffer record(m_header);
        for (std::uint32_t r = 1; r <= m_count; ++r) {
            if (Status ok = readInto(r, record); !ok)
                return ok;
            if (record.deleted())
                continue;
            if (Status ok = (*out)->appendCopy(*this, record); !ok)
                return ok;
        }
    } else {
        Status ok = goTop();
        for (; ok && !m_eof; ok = skip(1))
            if (Status copied = (*out)->appendCopy(*this, m_record); !copied)
                return copied;
        if (!ok)
            return ok;
    }
    if (Status ok = (*out)->syncFiles(); !ok)
        return ok;
    return (*out)->close();
}

Status Table::copyTo(const std::string& path)
{
    if (Status ok = commit(); !ok)
        return ok;
    return copyRecords(path, false);
}

Status Table::pack()
{
    if (Status ok = requireExclusiveWrite("pack"); !ok)
        return ok;
    if (Status ok = commit(); !ok)
        return ok;
    if (Status ok = PackSwap::discard(m_path); !ok)
        return ok;
    const PackFiles files = PackSwap::filesFor(m_path);
    if (Status ok = copyRecords(files.table, true); !ok) {
        (void)PackSwap::discard(m_path);
        return ok;
    }
    if (Status ok = PackSwap::swapIn(m_path, m_memoPath); !ok)
        return ok;
    return reopenAfterRewrite();
}

Status Table::zap()
{
    if (Status ok = requireExclusiveWrite("zap"); !ok)
        return ok;
    setEof();
    // Count first: a crash after it leaves an empty table, never a count past the data.
    if (Status ok = writeCount(0); !ok)
        return ok;
    if (Status ok = m_file.truncate(m_header.length()); !ok)
        return ok;
    if (m_memo)
        if (Status ok = m_memo->reset(); !ok)
            return ok;
    m_count = 0;
    if (m_index)
        if (Status ok = m_index->tableRewritten(*this); !ok)
            return ok;
    return goTop();
}

Status Table::reopenAfterRewrite()
{
    m_memo.reset();
    m_file.close();
    if (Status ok = openFiles(m_path); !ok)
        return ok;
    if (m_index)
        if (Status ok = m_index->tableRewritten(*this); !ok)
            return ok;
    return goTop();
}

} // namespace platform::dbf
