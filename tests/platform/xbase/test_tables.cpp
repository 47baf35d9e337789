/*
 * Implements the tables the expression tests run against: two raw records with their layouts and a
 * list of memory variables. While an expression is compiled, findField() and findVariable() turn
 * names into slots; during evaluation those slots select the record buffer or variable to read.
 * The two free functions convert test texts to code page 850 and print values for comparison.
 */
#include "test_tables.h"

#include "platform/runtime/codepage.h"
#include "platform/runtime/number_format.h"

namespace xbase_test {

using namespace platform;
using namespace platform::xbase;
using runtime::Value;

TestTables::TestTables()
{
    m_kunden.addField("K_NUMMER", 'C', 5);
    m_kunden.addField("K_NACHNAME", 'C', 20);
    m_kunden.addField("K_GEBDAT", 'D', 8);
    m_kunden.addField("K_DIFF", 'N', 12, 2);
    m_kunden.addField("K_POS", 'N', 3);
    m_kunden.addField("K_AKTIV", 'L', 1);
    m_kunden.addField("K_LAND", 'C', 3);
    m_kunden.addField("K_PLZ", 'C', 6);
    m_rechverw.addField("I_RECHNUM", 'C', 9);
    m_rechverw.addField("I_RURI_DAT", 'D', 8);
    // Must come after the addField() calls, because the record length follows from the fields
    // added. Blanks mean empty fields and a record that is not deleted.
    m_records[0] = std::string(m_kunden.recordLength(), ' ');
    m_records[1] = std::string(m_rechverw.recordLength(), ' ');
}

void TestTables::set(const std::string& alias, const std::string& field, const std::string& text)
{
    const int table = alias == "KUNDEN" ? 0 : 1;
    // The alias and field have to exist, since the slot is used without a check.
    const auto slot = findField(alias, field);
    const FieldLayout& layout = slot->layout;
    std::string bytes = text;
    // Brings the text to exactly the field width, so the replacement leaves the record length and
    // all later fields in place.
    bytes.resize(layout.length, ' ');
    m_records[table].replace(layout.offset, layout.length, bytes);
}

void TestTables::setVariable(const std::string& name, Value value)
{
    // An existing variable keeps its slot number, so expressions compiled earlier read the new
    // value.
    const auto it = m_variableSlots.find(name);
    if (it != m_variableSlots.end()) {
        m_variables[std::size_t(it->second)] = std::move(value);
        return;
    }
    m_variableSlots[name] = int(m_variables.size());
    m_variables.push_back(std::move(value));
}

Result<FieldSlot> TestTables::findField(std::string_view alias, std::string_view name) const
{
    if (alias.empty() || alias == "KUNDEN")
        return m_kunden.findField("", name);
    auto slot = m_rechverw.findField(alias, name);
    if (slot.ok())
        slot->table = 1;
    return slot;
}

Result<int> TestTables::findVariable(std::string_view name) const
{
    const auto it = m_variableSlots.find(std::string(name));
    if (it == m_variableSlots.end())
        return makeError(ErrorCode::NotFound, "unknown");
    return it->second;
}

const char* TestTables::recordBuffer(int table) const
{
    return m_records[table].data();
}

Result<Value> TestTables::variable(int slot) const
{
    return m_variables[std::size_t(slot)];
}

std::string oem(const std::string& utf8)
{
    // The text must be representable in code page 850, as the result is taken without a check.
    return *runtime::fromUtf8(utf8, runtime::CodePage::Cp850);
}

std::string describe(const Value& value)
{
    switch (value.type()) {
    case runtime::ValueType::Nil: return "NIL";
    case runtime::ValueType::Logic: return value.asLogic() ? "L:.T." : "L:.F.";
    // Uses the decimals the value carries, so 7 / 2 shows as 3.50.
    case runtime::ValueType::Number: return "N:" + runtime::formatFixed(value.asNumber(), value.strDecimals());
    case runtime::ValueType::Text: return "T:" + value.asText();
    case runtime::ValueType::Date: return "D:" + value.asDate().toKey();
    case runtime::ValueType::Array: {
        std::string text = "A:{";
        for (const Value& element : *value.asArray()) {
            // The opening "A:{" is three characters long; anything longer means an element
            // precedes and a comma is due.
            if (text.size() > 3)
                text += ',';
            text += describe(element);
        }
        text += '}';
        return text;
    }
    case runtime::ValueType::Object: return "O";
    }
    return "?";
}

} // namespace xbase_test
