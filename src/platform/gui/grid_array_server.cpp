/*
 * Keeps records in memory and serves them to a grid as windows of ordered rows. m_records holds
 * the records by number, deleted ones included, while m_order lists the numbers of the live ones
 * in display order and m_position is the cursor's index into that list. When sort() rebuilds
 * m_order, the index loses its meaning, so callers find the cursor's record again by number.
 * Cursor moves report changed(false), while edits and order changes report changed(true).
 */
#include "platform/gui/grid_array_server.h"

#include <algorithm>

namespace platform::gui {

using dataserver::FieldValue;

namespace {

FieldValue blank(const ArrayField& field)
{
    switch (field.type) {
    case 'L':
        return FieldValue(false);
    case 'N':
        return FieldValue(0.0);
    case 'D':
        return FieldValue(runtime::Date());
    default:
        return FieldValue(QString());
    }
}

// The kind of the first value alone picks the comparison, so both must come from the same column;
// blank() gives new values their field's kind for this reason too.
bool lessThan(const FieldValue& a, const FieldValue& b)
{
    switch (a.kind()) {
    case FieldValue::Kind::Number:
        return a.toNumber() < b.toNumber();
    case FieldValue::Kind::Logic:
        return a.toLogic() < b.toLogic();
    case FieldValue::Kind::Date:
        return a.toDate().toKey() < b.toDate().toKey();
    default:
        return a.toText() < b.toText();
    }
}

} // namespace

GridArrayServer::GridArrayServer(std::vector<ArrayField> fields)
    : m_fields(std::move(fields))
{
}

std::optional<std::size_t> GridArrayServer::column(const QString& field) const
{
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].name.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return std::nullopt;
}

GridArrayServer::Record* GridArrayServer::recordOf(std::uint32_t id)
{
    // Record n sits at index n - 1. This holds because a deleted record is only flagged and never
    // taken out singly.
    return id >= 1 && id <= m_records.size() ? &m_records[id - 1] : nullptr;
}

void GridArrayServer::goTop()
{
    m_position = 0;
    changed(false);
}

void GridArrayServer::goBottom()
{
    m_position = m_order.empty() ? 0 : m_order.size() - 1;
    changed(false);
}

void GridArrayServer::skip(int count)
{
    // The sum is formed in a signed type, so stepping back past the start goes negative instead of
    // wrapping, and is then clamped. With 5 rows and the cursor at 3, skip(4) ends at 5, which is
    // eof().
    const auto target = static_cast<long long>(m_position) + count;
    m_position = static_cast<std::size_t>(std::clamp<long long>(target, 0, static_cast<long long>(m_order.size())));
    changed(false);
}

bool GridArrayServer::goTo(std::uint32_t id)
{
    const auto it = std::find(m_order.begin(), m_order.end(), id);
    if (it == m_order.end())
        return false;
    m_position = static_cast<std::size_t>(it - m_order.begin());
    changed(false);
    return true;
}

std::uint32_t GridArrayServer::recNo() const
{
    // At the end this is one past the highest record number, deleted ones counted, so it matches
    // no record.
    return eof() ? recCount() + 1 : m_order[m_position];
}

FieldValue GridArrayServer::fieldGet(const QString& field) const
{
    const auto index = column(field);
    if (!index || eof())
        return {};
    return m_records[m_order[m_position] - 1].values[*index];
}

bool GridArrayServer::fieldPut(const QString& field, const FieldValue& value)
{
    return !eof() && setValue(m_order[m_position], field, value);
}

bool GridArrayServer::setValue(std::uint32_t id, const QString& field, const FieldValue& value)
{
    const auto index = column(field);
    Record* record = recordOf(id);
    if (!index || !record)
        return false;
    record->values[*index] = value;
    // A new value in the order's column can move the row, so the order is rebuilt and the cursor
    // put on the edited record, even if it stood elsewhere.
    if (index == m_orderColumn) {
        sort();
        goTo(id);
    }
    changed(true);
    return true;
}

void GridArrayServer::append()
{
    Record record{recCount() + 1, {}, false};
    for (const ArrayField& field : m_fields)
        record.values.push_back(blank(field));
    m_records.push_back(std::move(record));
    sort();
    goTo(recCount());
    changed(true);
}

void GridArrayServer::deleteRecord()
{
    if (eof())
        return;
    m_records[m_order[m_position] - 1].deleted = true;
    // Erasing closes the gap, so the unchanged index now names the next record, or means eof()
    // after the last.
    m_order.erase(m_order.begin() + static_cast<std::ptrdiff_t>(m_position));
    changed(true);
}

void GridArrayServer::zap()
{
    m_records.clear();
    m_order.clear();
    m_position = 0;
    changed(true);
}

void GridArrayServer::clearOrders()
{
    m_orderExpression.clear();
    m_orderColumn.reset();
    m_descending = false;
    // The number must be read before sort() changes what m_position refers to. At eof() the goTo()
    // below fails and the index stays past the end, since the row count is the same.
    const std::uint32_t current = recNo();
    sort();
    goTo(current);
    changed(true);
}

bool GridArrayServer::setOrderExpression(const QString& expression, bool descending)
{
    static const QString prefix = QStringLiteral("Server:");
    if (!expression.startsWith(prefix, Qt::CaseInsensitive))
        return false;
    const auto index = column(expression.mid(prefix.size()).trimmed());
    if (!index)
        return false;
    // Nothing is set until prefix and field are both accepted, so a refused expression leaves the
    // present order in force.
    m_orderExpression = expression;
    m_orderColumn = index;
    m_descending = descending;
    const std::uint32_t current = recNo();
    sort();
    if (!goTo(current))
        goTop();
    changed(true);
    return true;
}

void GridArrayServer::sort()
{
    m_order.clear();
    for (const Record& record : m_records)
        if (!record.deleted)
            m_order.push_back(record.id);
    if (!m_orderColumn)
        return;
    const std::size_t c = *m_orderColumn;
    // The list starts in record order and the sort is stable, so equal values keep that order.
    // Descending swaps the operands instead of reversing the result, so this holds there too.
    std::stable_sort(m_order.begin(), m_order.end(), [&](std::uint32_t a, std::uint32_t b) {
        const FieldValue& va = m_records[a - 1].values[c];
        const FieldValue& vb = m_records[b - 1].values[c];
        return m_descending ? lessThan(vb, va) : lessThan(va, vb);
    });
}

GridRow GridArrayServer::row(std::uint32_t id, const QStringList& fields) const
{
    GridRow row{id, {}};
    for (const QString& field : fields) {
        const auto index = column(field);
        // An unknown field still adds an empty value, which keeps the values aligned with the
        // requested fields.
        row.values.push_back(index ? m_records[id - 1].values[*index] : FieldValue());
    }
    return row;
}

std::vector<GridRow> GridArrayServer::rows(const QStringList& fields) const
{
    std::vector<GridRow> result;
    for (std::uint32_t id : m_order)
        result.push_back(row(id, fields));
    return result;
}

GridWindow GridArrayServer::window(const GridWindowRequest& request)
{
    using From = GridWindowRequest::From;
    const auto count = static_cast<std::int64_t>(m_order.size());
    const std::int64_t shown = std::max(1, request.shown);
    std::int64_t start = 0;
    switch (request.from) {
    case From::Top:
        break;
    case From::Bottom:
        start = count - shown;
        break;
    case From::Record: {
        // A record gone from the order gives way to the first one.
        const auto it = std::find(m_order.begin(), m_order.end(), request.id);
        start = (it == m_order.end() ? 0 : it - m_order.begin()) + request.offset;
        break;
    }
    case From::Position:
        // The fraction maps onto 0 to count - 1, and adding 0.5 rounds it: 0.25 of 101 rows gives
        // 25.5, cut to 25.
        start = static_cast<std::int64_t>(request.position * static_cast<double>(std::max<std::int64_t>(0, count - 1)) + 0.5)
                + request.offset;
        break;
    }
    // Keeps the last window full: with 10 rows and 4 shown, a start of 8 becomes 6. With fewer
    // rows than shown, the upper bound is held at 0, since clamp needs it no lower than the lower
    // bound.
    start = std::clamp<std::int64_t>(start, 0, std::max<std::int64_t>(0, count - shown));
    const std::int64_t end = std::min(count, start + shown + std::max(0, request.margin));
    GridWindow result;
    for (std::int64_t i = start; i < end; ++i)
        result.rows.push_back(row(m_order[static_cast<std::size_t>(i)], request.fields));
    result.atTop = start == 0;
    result.atBottom = end == count;
    // Reverses the From::Position mapping, so row 25 of 101 gives 0.25 again; the test avoids
    // dividing by zero for a single row.
    result.position = count > 1 ? static_cast<double>(start) / static_cast<double>(count - 1) : 0.0;
    return result;
}

dataserver::FieldSpec GridArrayServer::fieldSpec(const QString& field) const
{
    const auto index = column(field);
    if (!index)
        return {};
    const ArrayField& f = m_fields[*index];
    return {{f.name.toUpper(), f.name, {}, {}}, f.type, f.length, f.decimals};
}

void GridArrayServer::moveTo(std::uint32_t id)
{
    // Spares the changed(false) of goTo() when the cursor is already there.
    if (id != recNo())
        goTo(id);
}

} // namespace platform::gui
