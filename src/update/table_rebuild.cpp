/*
 * Changes the fields of a table by building a new table and putting it in place of the old one.
 * The old fields become an editable list in which each entry remembers the position its values
 * come from; a command edits that list, and a plan then settles how each field is filled. Records
 * are converted in memory, written to a temporary table and counted, and only then are the files
 * exchanged. Until that exchange the old table is only read, so a refused field or value leaves
 * its files as they were.
 */
#include "update/table_rebuild.h"

#include "update/field_values.h"
#include "update/parameter_checks.h"
#include "update/update_messages.h"
#include "update/update_names.h"

#include "platform/dbf/file_finder.h"
#include "platform/dbf/file_swap.h"
#include "platform/dbf/table_maintenance.h"

#include <QString>
#include <algorithm>
#include <cstdio>
#include <random>

namespace update {

using platform::Status;
using platform::dbf::FieldDef;
using platform::dbf::FieldInfo;
using platform::dbf::FileFinder;
using platform::dbf::RecordBuffer;
using platform::dbf::Table;
using platform::dbf::TableMaintenance;
using platform::runtime::Value;

namespace {

// Compares names exactly, including case, and returns the first match. The pointer leads into the
// list and is void once a field is added or removed.
StructureField* fieldNamed(StructureList& structure, const std::string& name)
{
    for (StructureField& field : structure)
        if (field.def.name == name)
            return &field;
    return nullptr;
}

double numberAt(const Value& entry, std::size_t position)
{
    const Value& item = itemAt(entry, position);
    return item.type() == platform::runtime::ValueType::Number ? item.asNumber() : 0;
}

FieldDef definitionOf(const Value& entry)
{
    // A missing or wrongly typed item doesn't stop here: the name becomes empty, the type a blank
    // and the sizes 0. Only the first letter of the type text counts.
    FieldDef def;
    def.name = textAt(entry, 1);
    def.type = textAt(entry, 2).empty() ? ' ' : textAt(entry, 2).front();
    // Clamped before the conversion: a hostile length beyond the widest record is refused by the driver.
    def.length = static_cast<std::uint32_t>(std::clamp(numberAt(entry, 3), 0.0, 65536.0));
    // Converting a double outside the target's range is undefined in C++, so 300 becomes 255 and
    // -1 becomes 0 first.
    def.decimals = static_cast<std::uint8_t>(std::clamp(numberAt(entry, 4), 0.0, 255.0));
    return def;
}

// How the values of one field of the new table are made from the old record.
enum class Transfer { None, Copy, TextToNumber, TextToDate, NumberToText, DateToText };

// With None the source is not used and the field stays blank, which is the case for an added
// field.
struct FieldPlan {
    Transfer transfer = Transfer::None;
    std::size_t source = 0;
};

// The transfer of a field, or the refusal that stops the rebuild.
std::optional<ChangeRefusal> planField(const FieldInfo& old, const FieldDef& def, Transfer& transfer)
{
    // N and F count as one kind, so a change between them is a copy and not a conversion.
    const auto numeric = [](char type) { return type == 'N' || type == 'F'; };
    if (old.type == def.type || (numeric(old.type) && numeric(def.type))) {
        // Fixed-width types cannot become narrower; text and numbers are checked value by value.
        const bool fixed = old.type == 'D' || old.type == 'L' || old.type == 'M';
        if (fixed && (def.length != old.length || def.decimals != old.decimals))
            return ChangeRefusal::Narrower;
        // Shortening a text field from 20 to 10 gets past this point. The rebuild stops later, at
        // the first record whose text is longer than 10.
        transfer = Transfer::Copy;
        return std::nullopt;
    }
    // Only these four conversions exist. Any other pair, such as L to C or C to M, is refused
    // before a temporary file is made.
    if (old.type == 'C' && numeric(def.type))
        transfer = Transfer::TextToNumber;
    else if (old.type == 'C' && def.type == 'D')
        transfer = Transfer::TextToDate;
    else if (numeric(old.type) && def.type == 'C')
        transfer = Transfer::NumberToText;
    else if (old.type == 'D' && def.type == 'C')
        transfer = Transfer::DateToText;
    else
        return ChangeRefusal::OtherType;
    return std::nullopt;
}

// Puts YYYYMMDD into the form DD.MM.YYYY, which needs a text field of at least 10 characters. An
// empty date gives an empty text.
std::string germanDate(const std::string& key)
{
    if (key.size() != 8)
        return {};
    return key.substr(6, 2) + "." + key.substr(4, 2) + "." + key.substr(0, 4);
}

// Holds the state of a single rebuild. An object is good for one run, because the plans are only
// ever appended and the old table is closed at the end.
class Rebuild {
public:
    Rebuild(const UpdateContext& context, const std::string& table) : m_context(context), m_tableName(table) {}

    bool run(const std::string& command, const Value& entries)
    {
        // A table that isn't in the folder counts as success, as there is nothing to change.
        const auto path = findInside(m_context.folder, m_tableName);
        if (!path)
            return true;
        m_path = path->string();
        // The exclusive open lasts until the copy is finished, so the records can't change under
        // it.
        auto opened = m_context.openExclusive(m_path);
        if (!opened)
            return false;
        m_old = std::move(*opened);
        StructureList structure;
        for (std::size_t i = 0; i < m_old->fields().size(); ++i) {
            const FieldInfo& f = m_old->fields()[i];
            // The index i ties the new field to its old values whatever happens to its name or
            // place. If B is deleted from A, B, C, then C moves to position 1 but still reads from
            // source 2.
            structure.push_back({FieldDef{f.name, f.type, f.length, f.decimals}, f.name, i});
        }
        if (command == "ADD_FLD")
            ADD_FLD(structure, entries);
        else if (command == "DEL_FLD")
            DEL_FLD(structure, entries);
        else if (command == "REN_FLD")
            REN_FLD(structure, entries);
        else if (command == "CHG_STRUCT") {
            // Required by CHG_STRUCT but not used here, since plan works out the conversions from
            // the old and new types.
            std::vector<std::size_t> converted;
            CHG_STRUCT(structure, entries, converted);
        } else
            return false;
        // plan has to run first, as it fills the list that the copy reads by position. When it
        // refuses, no temporary file is created.
        return plan(structure) && copyAndReplace(structure);
    }

private:
    // Decides every field's transfer; refuses, one message per field, what cannot be carried out.
    bool plan(const StructureList& structure)
    {
        // The loop goes on after a refusal, so the user hears of every field that can't be changed
        // in one go.
        bool refused = false;
        for (const StructureField& field : structure) {
            FieldPlan plan;
            if (field.source) {
                plan.source = *field.source;
                if (auto refusal = planField(m_old->fields()[*field.source], field.def, plan.transfer)) {
                    sayChangeRefused(*refusal, tableText(), QString::fromStdString(field.def.name));
                    refused = true;
                }
            }
            m_plans.push_back(plan);
        }
        return !refused;
    }

    QString tableText() const { return QString::fromStdString(m_tableName); }

    // The value of field i of the new record; false (after one message) when it cannot be made.
    bool transfer(std::size_t i, const FieldDef& def, RecordBuffer& out, std::map<std::size_t, std::string>& memos)
    {
        // The plan at i belongs to the field at i of the structure, so that list must not change
        // between plan and copy.
        const FieldPlan& plan = m_plans[i];
        if (plan.transfer == Transfer::None)
            return true;
        auto read = readField(*m_old, m_old->record(), plan.source);
        if (!read)
            return false;
        FieldValue value = std::move(*read);
        std::optional<ChangeRefusal> refusal;
        switch (plan.transfer) {
        case Transfer::TextToNumber:
            value.type = 'N';
            // Text that starts with no number turns into 0 and isn't refused: "12,5 kg" gives 12.5
            // and "abc" gives 0.
            value.number = trimmed(value.text).empty() ? 0.0 : numberOfText(value.text);
            break;
        case Transfer::TextToDate: {
            // A blank text gives an empty date and is accepted. Only a text that is no possible
            // date leads to a refusal.
            const std::optional<std::string> date = dateOfText(value.text);
            if (!date)
                refusal = ChangeRefusal::DateText;
            value.type = 'D';
            value.date = date.value_or(std::string());
            break;
        }
        case Transfer::NumberToText:
        case Transfer::DateToText:
            // A number is taken over as the characters stored in the record, not formatted anew,
            // so 12.50 keeps its last zero.
            value.text = plan.transfer == Transfer::DateToText ? germanDate(value.date) : trimmed(value.text);
            value.type = 'C';
            break;
        default:
            break;
        }
        if (!refusal) {
            if (Status written = writeField(out, i, value, memos); written)
                return true;
            // The kind of message depends on the types alone: a text that can't be written is
            // reported as too long for the field, anything else as a wrong type.
            refusal = def.type == 'C' || value.type == 'C' ? ChangeRefusal::Narrower : ChangeRefusal::OtherType;
        }
        sayChangeRefused(*refusal, tableText(), QString::fromStdString(def.name), m_old->recno());
        return false;
    }

    // Draws names such as ~te1A2F.TMP until one is free. The .fpt name beside it must be free too,
    // because the new table may bring a memo file. The folder is joined without a separator, so it
    // has to end with one.
    std::string tempName() const
    {
        std::random_device seed;
        std::mt19937 random(seed());
        for (;;) {
            char name[16];
            std::snprintf(name, sizeof name, "~te%04X.TMP", unsigned(random() & 0xFFFF));
            const std::string path = m_context.folder + name;
            if (!FileFinder::find(path) && !FileFinder::sibling(path, ".fpt"))
                return path;
        }
    }

    bool copyAndReplace(const StructureList& structure)
    {
        std::vector<FieldDef> defs;
        for (const StructureField& field : structure)
            defs.push_back(field.def);
        const std::string temp = tempName();
        const std::string tempMemo = FileFinder::withExtensionLike(temp, ".fpt");
        // The journal learns of the temporary files before they exist, so a failure at any later
        // step finds them already listed. The names a file swap on the temporary table would use
        // are listed as well.
        m_context.journal.created(temp);
        m_context.journal.created(tempMemo);
        const platform::dbf::SwapNames swap = platform::dbf::FileSwap::namesFor(temp);
        for (const std::string* stray : {&swap.newTable, &swap.newMemo, &swap.newIndex, &swap.ready})
            m_context.journal.created(*stray);
        platform::dbf::CreateOptions create;
        // Keeps the old code page, so that the text carried over is still read with the same
        // characters.
        create.codePage = m_old->header().codePage();
        create.env = &m_context.env();
        if (!Table::create(temp, defs, create))
            return false;
        auto opened = m_context.openExclusive(temp);
        if (!opened)
            return false;
        std::unique_ptr<Table> fresh = std::move(*opened);

        // The new records are all held in memory and appended together. A value refused halfway
        // therefore ends the work with no record written, at the price of memory that grows with
        // the table.
        std::vector<TableMaintenance::NewRecord> records;
        std::uint32_t expected = 0;
        m_context.owner.PGBPOSITION(0);
        if (!m_old->goTop())
            return false;
        while (!m_old->eof()) {
            ++expected;
            m_context.owner.PGBADVANCE(1);
            TableMaintenance::NewRecord record{RecordBuffer(fresh->header()), {}};
            // Blanked first, because transfer leaves an added field untouched.
            record.record.blank();
            for (std::size_t i = 0; i < structure.size(); ++i)
                if (!transfer(i, structure[i].def, record.record, record.memos))
                    return false;
            records.push_back(std::move(record));
            if (!m_old->skip())
                return false;
        }
        if (!TableMaintenance::appendAll(*fresh, records))
            return false;
        // The new table must report as many records as were read from the old one. Both tables are
        // then closed, since replace renames files that must no longer be in use.
        auto count = fresh->recordCount();
        if (!count || *count != expected || !fresh->close() || !m_old->close())
            return false;
        return replace(temp, tempMemo);
    }

    // The new files in place of the old ones; the old ones are set aside by the journal.
    bool replace(const std::string& temp, const std::string& tempMemo)
    {
        // Uses the memo file's name as it stands on disk, or derives one from the table's name
        // when there is no memo yet.
        const std::string memo = FileFinder::sibling(m_path, ".fpt").value_or(FileFinder::withExtensionLike(m_path, ".fpt"));
        TakeoverJournal& journal = m_context.journal;
        // The order matters: the old table has to leave its name before the new one can take it,
        // and the same goes for the memo below.
        if (!journal.setAside(m_path) || !m_context.env().rename(temp, m_path) || !journal.setAside(memo))
            return false;
        // A new table without memo fields has no memo file to move. The old memo is still set
        // aside, so none is left beside a table that doesn't use it.
        if (FileFinder::find(tempMemo) && !m_context.env().rename(tempMemo, memo))
            return false;
        return true;
    }

    // Only a reference, so the context must outlive the rebuild.
    const UpdateContext& m_context;
    std::string m_tableName;
    std::string m_path;
    // Opened by run, read by plan and transfer at its current record, and closed just before the
    // files are exchanged.
    std::unique_ptr<Table> m_old;
    std::vector<FieldPlan> m_plans;
};

} // namespace

// The missing source marks the field as new, which leaves it blank in the records carried over.
void ADD_FLD(StructureList& structure, const Value& fields)
{
    for (const Value& entry : itemsOf(fields)) {
        FieldDef def = definitionOf(entry);
        structure.push_back({def, def.name, std::nullopt});
    }
}

// The pointer is turned into an iterator by its distance from the start of the list. Names that
// aren't found are passed over.
void DEL_FLD(StructureList& structure, const Value& entries)
{
    for (const Value& entry : itemsOf(entries))
        if (StructureField* field = fieldNamed(structure, textAt(entry, 1)))
            structure.erase(structure.begin() + (field - structure.data()));
}

// Pairs take effect one after another, so a later pair sees the new names: with a field A and no
// B, the pairs A to B and B to C end in C. The source stays as it was, so the values follow the
// field.
void REN_FLD(StructureList& structure, const Value& pairs)
{
    for (const Value& pair : itemsOf(pairs))
        if (StructureField* field = fieldNamed(structure, textAt(pair, 1))) {
            field->def.name = textAt(pair, 2);
            field->alias = textAt(pair, 2);
        }
}

// Applies the new type and sizes to fields already in the list and returns whether that needed no
// conversion. Positions of the other changed fields are added to converted, and they hold because
// the list keeps its length here.
bool CHG_STRUCT(StructureList& structure, const Value& changes, std::vector<std::size_t>& converted)
{
    bool byName = true;
    for (const Value& entry : itemsOf(changes)) {
        StructureField* field = fieldNamed(structure, textAt(entry, 1));
        if (!field)
            continue;
        const FieldDef wanted = definitionOf(entry);
        // Both sizes must stay equal or grow. N 8,2 to N 10,0 is not plain, since it loses
        // decimals although it is wider.
        const bool plain = field->def.type == wanted.type && field->def.length <= wanted.length
                           && field->def.decimals <= wanted.decimals;
        if (!plain)
            converted.push_back(std::size_t(field - structure.data()));
        field->def.type = wanted.type;
        field->def.length = wanted.length;
        field->def.decimals = wanted.decimals;
        byName = byName && plain;
    }
    return byName;
}

// Uses a new Rebuild for each call, so nothing carries over between commands. The result is false
// for an unknown command, a refused change or a failed file step.
bool CHANGESTRUCT(const UpdateContext& context, const std::string& command, const std::string& table,
                  const Value& entries)
{
    return Rebuild(context, table).run(command, entries);
}

} // namespace update
