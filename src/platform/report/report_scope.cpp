/*
 * Resolves the field and variable names of report expressions to slots, and later serves the
 * values behind those slots from a stored row. Compiling goes through the find methods, which also
 * note the memo fields the expressions need. Rows are then sized by blankRow, filled source by
 * source by capture, and read through a RowContext. Variables and expressions have to be complete
 * before the first blank row is made, since its sizes are taken from them.
 */
#include "platform/report/report_scope.h"

#include "platform/dbf/table.h"

namespace platform::report {
namespace {

// The field types the expression engine reads straight from the record bytes.
bool rawType(char type)
{
    return type == 'C' || type == 'N' || type == 'F' || type == 'D' || type == 'L' || type == 'I';
}

} // namespace

ReportScope::ReportScope(std::vector<SourceTable*> sources) : m_sources(std::move(sources)) {}

int ReportScope::addVariable(const QString& name, bool perRow)
{
    // A known name keeps its slot and its first kind; `perRow` counts only for a new one.
    if (const int slot = variableSlot(name); slot >= 0)
        return slot;
    // Adding A per row, B for the run and C per row gives slots 0, 1, 2 with row indexes 0, -1, 1.
    m_variables.push_back({name.toUpper(), perRow ? m_rowVariables++ : -1});
    return int(m_variables.size()) - 1;
}

int ReportScope::variableSlot(const QString& name) const
{
    const QString upper = name.toUpper();
    for (std::size_t i = 0; i < m_variables.size(); ++i)
        if (m_variables[i].name == upper)
            return int(i);
    return -1;
}

int ReportScope::memoIndex(int table, int field) const
{
    for (std::size_t i = 0; i < m_memos.size(); ++i)
        if (m_memos[i].table == table && m_memos[i].field == field)
            return int(i);
    return -1;
}

Row ReportScope::blankRow() const
{
    Row row;
    for (const SourceTable* source : m_sources)
        row.records.emplace_back(source->table().header().recordLength(), ' ');
    // Memo fields found after this point would have no place in the row.
    row.memos.resize(m_memos.size());
    row.values.resize(std::size_t(m_rowVariables));
    return row;
}

Status ReportScope::capture(int table, Row& row) const
{
    SourceTable& source = *m_sources[std::size_t(table)];
    row.records[std::size_t(table)].assign(source.record());
    // Followers leave the record number alone; it belongs to source 0.
    if (table == 0)
        row.recNo = source.recNo();
    for (std::size_t i = 0; i < m_memos.size(); ++i) {
        if (m_memos[i].table != table)
            continue;
        // A source past its end has no memo to read, so text left from an earlier row is cleared.
        if (source.eof()) {
            row.memos[i].clear();
            continue;
        }
        auto memo = source.memo(std::size_t(m_memos[i].field));
        if (!memo)
            return memo.error();
        row.memos[i] = std::move(*memo);
    }
    return success();
}

Result<xbase::FieldSlot> ReportScope::findField(std::string_view alias, std::string_view name) const
{
    int table = 0;
    if (!alias.empty()) {
        const QString wanted = QString::fromLatin1(alias.data(), qsizetype(alias.size()));
        table = -1;
        for (std::size_t i = 0; i < m_sources.size() && table < 0; ++i)
            if (m_sources[i]->alias().compare(wanted, Qt::CaseInsensitive) == 0)
                table = int(i);
        if (table < 0)
            return makeError(ErrorCode::NotFound, "Unbekannter Alias " + std::string(alias));
    }
    const dbf::Table& source = m_sources[std::size_t(table)]->table();
    auto index = source.fieldIndex(name);
    if (!index)
        return makeError(ErrorCode::NotFound, "Unbekanntes Feld " + std::string(name));
    const dbf::FieldInfo& info = source.fields()[*index];
    xbase::FieldSlot slot{table, int(*index), {info.type, info.offset, info.length, info.decimals}, rawType(info.type)};
    // Types not read from the record bytes are fetched by capture. Each such field is registered
    // once, however many expressions name it.
    if (!slot.raw && memoIndex(table, slot.index) < 0)
        m_memos.push_back({table, slot.index});
    return slot;
}

Result<int> ReportScope::findVariable(std::string_view name) const
{
    const int slot = variableSlot(QString::fromLatin1(name.data(), qsizetype(name.size())));
    // Names the report does not declare are left to the base class to answer.
    if (slot < 0)
        return Scope::findVariable(name);
    return slot;
}

runtime::CodePage ReportScope::codePage() const
{
    return m_sources.empty() ? runtime::CodePage::Cp850 : m_sources.front()->codePage();
}

const char* RowContext::recordBuffer(int table) const
{
    return m_row.records[std::size_t(table)].data();
}

Result<runtime::Value> RowContext::fieldValue(const xbase::FieldSlot& slot) const
{
    const int memo = m_scope.memoIndex(slot.table, slot.index);
    // Only fields that findField registered have a captured value.
    if (memo < 0)
        return makeError(ErrorCode::NotFound, "Feldwert nicht verfügbar");
    return runtime::Value::text(m_row.memos[std::size_t(memo)]);
}

Result<runtime::Value> RowContext::variable(int slot) const
{
    // Globals are indexed by the full slot, row values by the row index: with A, B, C as above, C
    // reads values[1] and B reads globals[1].
    if (m_scope.isRowVariable(slot))
        return m_row.values[std::size_t(m_scope.rowIndex(slot))];
    return m_globals[std::size_t(slot)];
}

} // namespace platform::report
