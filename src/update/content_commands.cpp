#include "update/content_commands.h"

#include "update/field_values.h"
#include "update/parameter_checks.h"
#include "update/update_names.h"

#include "platform/dbf/table_maintenance.h"

#include <QString>
#include <algorithm>
#include <limits>

namespace update {

using platform::Status;
using platform::dbf::Table;
using platform::runtime::ValueType;

namespace {

const char kWhatever[] = "<egal was drin ist>";

std::uint32_t recordAt(const Value& entry, std::size_t position)
{
    const Value& item = itemAt(entry, position);
    if (item.type() != ValueType::Number || !(item.asNumber() > 0))
        return 0;
    // A number beyond every record number names no record (and must not overflow the conversion).
    return std::uint32_t(std::min(item.asNumber(), double(std::numeric_limits<std::uint32_t>::max())));
}

// Opens a table of the folder after noting its files in the journal; nullptr when it fails.
std::unique_ptr<Table> openForChange(const UpdateContext& context, const std::string& path)
{
    if (!context.preserveTable(path))
        return nullptr;
    auto table = context.openExclusive(path);
    return table ? std::move(*table) : nullptr;
}

// Goes to a record; false when the table has no such record (or it is hidden as deleted).
bool positionOn(Table& table, std::uint32_t recno)
{
    return table.goTo(recno).ok() && !table.eof() && !table.deleted();
}

// Appends blank records until the table has `count`.
bool growTo(Table& table, std::uint32_t count)
{
    for (;;) {
        auto have = table.recordCount();
        if (!have)
            return false;
        if (*have >= count)
            return true;
        if (!table.append() || !table.commit())
            return false;
    }
}

// The content of a field as text without leading and trailing blanks.
std::string contentOf(Table& table, std::size_t field)
{
    auto value = readField(table, table.record(), field);
    return value ? trimmed(value->text) : std::string();
}

// Writes an assignment's new value (text or number) into a field of the current record.
bool writeNew(Table& table, std::size_t field, const Value& value)
{
    const char type = table.fields()[field].type;
    FieldValue out;
    out.type = type;
    const std::string text = value.type() == ValueType::Text ? value.asText() : std::string();
    switch (type) {
    case 'N':
    case 'F':
        out.number = value.type() == ValueType::Number ? value.asNumber() : numberOfText(text);
        break;
    case 'L':
        out.logic = text != "FALSE";
        break;
    case 'D': {
        const auto date = dateOfText(text);
        if (!date)
            return false;
        out.date = *date;
        break;
    }
    default:
        out.text = value.type() == ValueType::Number ? QString::number(value.asNumber(), 'g', 15).toStdString() : text;
    }
    return putField(table, field, out).ok();
}

// The empty value of a field by its type; a memo (or another type) keeps its value.
bool writeEmpty(Table& table, std::size_t field)
{
    switch (table.fields()[field].type) {
    case 'C': return table.putText(field, "").ok();
    case 'D': return table.putDate(field, "").ok();
    case 'L': return table.putLogical(field, false).ok();
    case 'N':
    case 'F': return table.putNumber(field, 0.0).ok();
    default: return true;
    }
}

std::optional<std::size_t> fieldOf(const Table& table, const std::string& name)
{
    auto index = table.fieldIndex(name);
    return index ? std::optional<std::size_t>(*index) : std::nullopt;
}

// The entries of SET_FLD, by their shape: each applies a list of entries to the current record and
// gives back false when a write fails (or the command is to fail).

// entry := { field, new value, expected | "<egal was drin ist>" }, read from item `at` on: the new
// value where the field holds the expected content, or whatever it holds.
bool setIfExpected(Table& table, const Value& entry, std::size_t at)
{
    const auto field = fieldOf(table, textAt(entry, at));
    const std::string& expected = textAt(entry, at + 2);
    if (!field || (expected != kWhatever && contentOf(table, *field) != expected))
        return true;
    return writeNew(table, *field, itemAt(entry, at + 1));
}

// shape 3 := { field, new value, expected | "<egal was drin ist>" }: every entry, on every record.
bool setWhereContent(Table& table, const Value::Array& entries)
{
    return std::all_of(entries.begin(), entries.end(), [&](const Value& entry) { return setIfExpected(table, entry, 1); });
}

// shape 4 := { record, field, new value, expected | "<egal was drin ist>" }: each entry on its own
// record; one whose record is missing or deleted is passed over.
bool setOnRecord(Table& table, const Value::Array& entries)
{
    return std::all_of(entries.begin(), entries.end(), [&](const Value& entry) {
        return !positionOn(table, recordAt(entry, 1)) || setIfExpected(table, entry, 2);
    });
}

// A new value after a logical condition: a logical field takes every value but the text "FALSE" as true.
bool writeAfterLogical(Table& table, std::size_t field, const Value& value)
{
    if (table.fields()[field].type != 'L')
        return writeNew(table, field, value);
    return table.putLogical(field, !(value.type() == ValueType::Text && value.asText() == "FALSE")).ok();
}

// shape 5 := { record | 0, field, new value, condition field, wanted }: the first entry whose
// condition field (text, memo or logical: "FALSE" or anything else) holds the wanted value writes
// its field, and the record is done. A condition field of another type fails the command.
bool setWhereCondition(Table& table, const Value::Array& entries)
{
    for (const Value& entry : entries) {
        const auto condition = fieldOf(table, textAt(entry, 4));
        const auto field = fieldOf(table, textAt(entry, 2));
        if (!condition || !field)
            continue;
        const std::string& wanted = textAt(entry, 5);
        switch (table.fields()[*condition].type) {
        case 'C':
        case 'M':
            if (contentOf(table, *condition) == wanted)
                return writeNew(table, *field, itemAt(entry, 3));
            break;
        case 'L':
            if (auto value = table.getLogical(*condition); value && value->value_or(false) == (wanted != "FALSE"))
                return writeAfterLogical(table, *field, itemAt(entry, 3));
            break;
        default:
            return false;
        }
    }
    return true;
}

} // namespace

bool _COPY_CONTENT(Table& source, Table& target, const Value& entry)
{
    if (!target.lockRecord())
        return false;
    const std::string& from = textAt(entry, 2);
    bool ok = true;
    const auto copyField = [&](std::size_t sourceField, const std::string& targetName) {
        const auto targetField = fieldOf(target, targetName);
        if (!targetField)
            return true;
        auto value = readField(source, source.record(), sourceField);
        return value && putField(target, *targetField, *value).ok();
    };
    if (from == "*") {
        for (std::size_t i = 0; ok && i < source.fields().size(); ++i)
            ok = copyField(i, source.fields()[i].name);
    } else if (const auto sourceField = fieldOf(source, from)) {
        ok = copyField(*sourceField, textAt(entry, 4));
    }
    if (ok)
        ok = target.commit().ok();
    static_cast<void>(target.unlockRecord(target.recno()));
    return ok;
}

bool COPY_CONTENT(const UpdateContext& context, const Value& tables, const Value& copies)
{
    const auto sourcePath = findInside(context.folder, textAt(tables, 1));
    const auto targetPath = findInside(context.folder, textAt(tables, 2));
    if (!sourcePath || !targetPath)
        return true;
    context.owner.PGBCAPTION(QString::fromStdString(textAt(tables, 2)));
    std::unique_ptr<Table> target = openForChange(context, targetPath->string());
    if (!target)
        return false;
    auto opened = context.openExclusive(sourcePath->string());
    if (!opened)
        return false;
    Table& source = **opened;
    bool ok = true;
    for (const Value& entry : itemsOf(copies)) {
        const std::uint32_t from = recordAt(entry, 1);
        if (from == 0) {
            ok = source.goTop().ok();
            for (std::uint32_t k = 1; ok && !source.eof(); ++k) {
                ok = growTo(*target, k);
                if (ok && positionOn(*target, k))
                    ok = _COPY_CONTENT(source, *target, entry);
                ok = ok && source.skip().ok();
            }
        } else {
            const std::uint32_t to = recordAt(entry, 3);
            ok = growTo(*target, to);
            if (ok && positionOn(source, from) && positionOn(*target, to))
                ok = _COPY_CONTENT(source, *target, entry);
        }
        if (!ok)
            break;
    }
    return source.close().ok() && target->close().ok() && ok;
}

bool SET_FLD(const UpdateContext& context, const std::string& table, const Value& assignments)
{
    const auto path = findInside(context.folder, table);
    if (!path)
        return true;
    std::unique_ptr<Table> t = openForChange(context, path->string());
    if (!t)
        return false;
    const Value::Array& entries = itemsOf(assignments);
    if (entries.empty())
        return t->close().ok();
    // Every entry has the shape of the first (the parameter check makes sure).
    const std::size_t shape = itemsOf(itemAt(assignments, 1)).size();
    const auto apply = shape == 3 ? setWhereContent : shape == 4 ? setOnRecord : setWhereCondition;
    auto count = t->recordCount();
    context.owner.PGBRANGE(count ? int(*count) : 0);
    context.owner.PGBPOSITION(0);
    // From the fourth shape on, the first entry's record number (0: every record) says where to begin.
    const std::uint32_t first = shape >= 4 ? recordAt(entries.front(), 1) : 0;
    bool ok = first > 0 ? t->goTo(first).ok() : t->goTop().ok();
    while (ok && !t->eof()) {
        context.owner.PGBADVANCE(1);
        ok = apply(*t, entries) && t->commit().ok();
        if (first > 0 || shape == 4)
            break;
        ok = ok && t->skip().ok();
    }
    return t->close().ok() && ok;
}

bool DEL_CONTENT(const UpdateContext& context, const std::string& table, const Value& deletions)
{
    const auto path = findInside(context.folder, table);
    if (!path)
        return true;
    std::unique_ptr<Table> t = openForChange(context, path->string());
    if (!t)
        return false;
    bool ok = true;
    for (const Value& entry : itemsOf(deletions)) {
        const std::uint32_t recno = recordAt(entry, 1);
        const std::string& name = textAt(entry, 2);
        if (recno == 0 && name == "*") {
            ok = platform::dbf::TableMaintenance::zap(*t).ok() && ok;
            continue;
        }
        const auto field = fieldOf(*t, name);
        if (recno == 0) {
            if (!field)
                continue;
            bool walking = t->goTop().ok();
            while (walking && !t->eof()) {
                if (!writeEmpty(*t, *field) || !t->commit())
                    return false;
                walking = t->skip().ok();
            }
            ok = ok && walking;
        } else if (positionOn(*t, recno)) {
            if (name == "*")
                ok = t->deleteRecord().ok() && t->commit().ok() && ok;
            else if (field && (!writeEmpty(*t, *field) || !t->commit()))
                return false;
        }
    }
    return t->close().ok() && ok;
}

} // namespace update
