// Small tables for the update commands' tests: made from a structure and rows of field texts, read
// back as texts, and a context over a temporary folder whose journal the test can commit.
#pragma once

#include "scripted_message_service.h"
#include "temp_data_folder.h"

#include "update/update_context.h"

#include "platform/runtime/value.h"

#include <map>
#include <string>
#include <vector>

namespace telv::test {

// One record: field name -> text (C as stored without trailing blanks, N as written, D "YYYYMMDD",
// L "T"/"F", M the memo text). A record whose "*" is "deleted" is marked as deleted.
using Row = std::map<std::string, std::string>;

// The value of a parameter text; a test failure when it is no literal.
platform::runtime::Value literal(const char* text);

void makeTable(const std::filesystem::path& path, const std::vector<platform::dbf::FieldDef>& fields,
               const std::vector<Row>& rows);
// The live records of a table as rows (numbers trimmed, texts without trailing blanks); deleted
// records get "*" = "deleted" when `withDeleted`.
std::vector<Row> readRows(const std::filesystem::path& path, bool withDeleted = false);
std::vector<platform::dbf::FieldDef> structureOf(const std::filesystem::path& path);

class UpdateFolder {
public:
    UpdateFolder() : m_journal(platform::dbf::Env::standard()), m_context{m_folder.withSeparator(), m_journal, m_owner} {}
    ~UpdateFolder() { m_journal.commit(); }

    const UpdateContext& context() const { return m_context; }
    std::filesystem::path file(const std::string& name) const { return m_folder.file(name); }
    const std::filesystem::path& path() const { return m_folder.path(); }
    TakeoverJournal& journal() { return m_journal; }

private:
    TempDataFolder m_folder;
    TakeoverJournal m_journal;
    UpdateOwner m_owner;
    UpdateContext m_context;
};

} // namespace telv::test
