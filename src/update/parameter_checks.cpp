/*
 * Tests the shape of command parameters before a command runs, and supplies the list accessors
 * that the commands themselves use. A check for a table's fields or contents describes an entry by
 * a string of kind letters, which entryHasShape compares item by item. The file checks go through
 * namesAnd with a test for the second list. Names of tables and files must pass isBareName, though
 * some checks also let an empty table name through. The accessors never fail: a wrong type or
 * position gives an empty list, NIL or an empty text.
 */
#include "update/parameter_checks.h"

#include "update/update_names.h"

#include <algorithm>
#include <functional>

namespace update {

using platform::runtime::ValueType;

// Returns a reference into the list's own array, so the result may be used only while that list
// lives and keeps its array.
const Value::Array& itemsOf(const Value& list)
{
    static const Value::Array none;
    return list.type() == ValueType::Array ? *list.asArray() : none;
}

// Position 0 has to be ruled out before the subtraction, since position - 1 would wrap round to a
// huge index.
const Value& itemAt(const Value& entry, std::size_t position)
{
    static const Value nil;
    const Value::Array& items = itemsOf(entry);
    return position >= 1 && position <= items.size() ? items[position - 1] : nil;
}

const std::string& textAt(const Value& entry, std::size_t position)
{
    static const std::string none;
    const Value& item = itemAt(entry, position);
    return item.type() == ValueType::Text ? item.asText() : none;
}

namespace {

// The kinds an item is tested for, by the letters of a shape: t text, n number, x number or text.
bool hasKind(const Value& value, char kind)
{
    // An unknown letter matches no value, so a mistyped shape refuses its entries instead of
    // letting them pass.
    switch (kind) {
    case 't': return value.type() == ValueType::Text;
    case 'n': return value.type() == ValueType::Number;
    case 'x': return value.type() == ValueType::Text || value.type() == ValueType::Number;
    default: return false;
    }
}

// A text of blanks, the number 0, a false logical and an empty list all count as empty. This lets
// a caller fill an unused parameter with a blank value of another type. Only the space counts as a
// blank, so a tab makes a text non-empty.
bool isEmptyValue(const Value& value)
{
    switch (value.type()) {
    case ValueType::Nil: return true;
    case ValueType::Text:
        return std::all_of(value.asText().begin(), value.asText().end(), [](char c) { return c == ' '; });
    case ValueType::Array: return value.asArray()->empty();
    case ValueType::Number: return value.asNumber() == 0;
    case ValueType::Logic: return !value.asLogic();
    default: return false;
    }
}

// An entry: a list with at least as many items as the shape, each of its kind.
bool entryHasShape(const Value& entry, std::string_view shape)
{
    // Extra items are allowed and not looked at: {"NAME", "C", 10, 0, "x"} fits "ttnn", whereas
    // {"NAME", "C", 10} is too short.
    if (entry.type() != ValueType::Array || entry.asArray()->size() < shape.size())
        return false;
    for (std::size_t i = 0; i < shape.size(); ++i)
        if (!hasKind((*entry.asArray())[i], shape[i]))
            return false;
    return true;
}

// A non-empty list whose every entry passes.
bool everyEntry(const Value& list, const std::function<bool(const Value&)>& passes)
{
    const Value::Array& entries = itemsOf(list);
    // The test for an empty list is needed because all_of is true when there is nothing to test.
    return !entries.empty() && std::all_of(entries.begin(), entries.end(), passes);
}

// The table a command works on: empty (the command then finds nothing) or a bare name.
bool tableName(const std::string& table)
{
    return table.empty() || isBareName(table);
}

bool bareText(const Value& value)
{
    return value.type() == ValueType::Text && isBareName(value.asText());
}

bool tableAndEntries(const std::string& table, const Value& list, std::string_view shape)
{
    return tableName(table) && everyEntry(list, [shape](const Value& e) { return entryHasShape(e, shape); });
}

// The file commands: a non-empty list of bare names or masks, then a second list whose entries pass.
bool namesAnd(const Value& names, const Value& second, const std::function<bool(const Value&)>& entryPasses)
{
    if (!everyEntry(names, bareText))
        return false;
    // itemsOf turns a number or a text into an empty list, which all_of would pass. The type test
    // in the return is what refuses such a second parameter.
    const Value::Array& entries = itemsOf(second);
    return (second.isNil() || second.type() == ValueType::Array)
           && std::all_of(entries.begin(), entries.end(), entryPasses);
}

} // namespace

bool CHECKPARAMETER_ADD_FLD(const std::string& table, const Value& fields)
{
    return tableAndEntries(table, fields, "ttnn");
}

bool CHECKPARAMETER_CHG_STRUCT(const std::string& table, const Value& changes, const Value& more)
{
    // The two lists are checked as one, so either may be empty or NIL as long as the other has an
    // entry.
    Value::Array joined = itemsOf(changes);
    const Value::Array& rest = itemsOf(more);
    joined.insert(joined.end(), rest.begin(), rest.end());
    return tableAndEntries(table, Value::array(std::move(joined)), "ttnn");
}

bool CHECKPARAMETER_DEL_FLD(const std::string& table, const Value& fields)
{
    return tableAndEntries(table, fields, "t");
}

bool CHECKPARAMETER_REN_FLD(const std::string& table, const Value& pairs)
{
    return tableAndEntries(table, pairs, "tt");
}

bool CHECKPARAMETER_DEL_CONTENT(const std::string& table, const Value& deletions)
{
    return tableAndEntries(table, deletions, "nt");
}

bool CHECKPARAMETER_SET_FLD(const std::string& table, const Value& assignments)
{
    // The first entry picks the shape for the whole list. If it has 4 items, "ntxt" applies, and a
    // later entry of 3 items fails while one of 5 passes with its fifth item unchecked.
    const std::size_t size = itemsOf(itemAt(assignments, 1)).size();
    std::string_view shape;
    if (size == 3)
        shape = "ttt";
    else if (size == 4)
        shape = "ntxt";
    else if (size == 5)
        shape = "ntxtt";
    else
        return false;
    return tableAndEntries(table, assignments, shape);
}

bool CHECKPARAMETER_COPY_CONTENT(const Value& tables, const Value& copies)
{
    return bareText(itemAt(tables, 1)) && bareText(itemAt(tables, 2))
           && everyEntry(copies, [](const Value& e) { return entryHasShape(e, "ntnt"); });
}

bool CHECKPARAMETER_COPY_FILES(const Value& masks, const Value& exclusions)
{
    // An empty exclusion entry is accepted as a placeholder. Any other must be a list that starts
    // with a bare mask.
    return namesAnd(masks, exclusions, [](const Value& e) { return isEmptyValue(e) || bareText(itemAt(e, 1)); });
}

bool CHECKPARAMETER_DEL_FILES(const Value& names, const Value& second)
{
    return namesAnd(names, second, isEmptyValue);
}

bool CHECKPARAMETER_ZAP_FILES(const Value& tables, const Value& second)
{
    return namesAnd(tables, second, isEmptyValue);
}

} // namespace update
