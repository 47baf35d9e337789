/*
 * Prepares the two folders a takeover test works with and the helpers that fill and compare them.
 * The constructor installs a complete second folder, then replaces its customers and rental
 * articles with tables in an older structure and gives it a data version. writeCommands puts the
 * rows of structureCommands into the current folder, from where commands() reads them back in the
 * form the update takes, so a test has to write before it reads. snapshotOf and restore let a test
 * compare a folder or run twice from the same state.
 */
#include "takeover_fixture.h"

#include "db/base/checkregistry.h"
#include "db/base/dbtelv_update_vo.h"
#include "db/base/retrypause.h"
#include "db/master/dbkunden_vo.h"
#include "db/master/dbmiet_art_vo.h"
#include "db/database/database.h"
#include "platform/dbf/file_finder.h"
#include "platform/dbf/table.h"
#include "tools/telv_install.h"
#include "update/takeover_tables.h"
#include "util/global_store.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace telv::test {

namespace fs = std::filesystem;
using platform::dbf::FieldDef;
using platform::dbf::Table;

// Walks through subfolders too and uses the path relative to the folder as key. Files are read in
// binary mode, so two snapshots are equal only if names and bytes agree.
Snapshot snapshotOf(const fs::path& folder)
{
    Snapshot files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        files[fs::relative(entry.path(), folder).string()] = content.str();
    }
    return files;
}

// Works on the top level only: plain files there are removed first, so that files added since the
// snapshot vanish, and subfolders are left alone. A snapshot entry from a subfolder needs that
// subfolder to exist, since ofstream creates none.
void restore(const fs::path& folder, const Snapshot& snapshot)
{
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            fs::remove(entry.path());
    for (const auto& [name, content] : snapshot)
        std::ofstream(folder / name, std::ios::binary) << content;
}

namespace {

// Finds the file whatever the case of its name and falls back to the path as given. A failure is
// recorded without ending the test and gives nullptr, so callers have to check the result.
std::unique_ptr<Table> openExclusive(const fs::path& path)
{
    platform::dbf::OpenOptions options;
    options.exclusive = true;
    auto table = Table::open(platform::dbf::FileFinder::find(path.string()).value_or(path.string()), options);
    EXPECT_TRUE(table.ok()) << path;
    return table ? std::move(*table) : nullptr;
}

void replaceTable(const fs::path& folder, const std::string& name, const std::vector<FieldDef>& fields,
                  const std::vector<Row>& rows)
{
    // Memo and index file go with the table, because they belong to the old rows. The search
    // ignores case; otherwise KUNDEN.DBF could stay beside the new Kunden.dbf.
    for (const char* extension : {".dbf", ".fpt", ".cdx"})
        if (auto found = platform::dbf::FileFinder::find((folder / (name + extension)).string()))
            fs::remove(*found);
    makeTable(folder / (name + ".dbf"), fields, rows);
}

std::string twoDigits(int n)
{
    return (n < 10 ? "0" : "") + std::to_string(n);
}

} // namespace

TakeoverFixture::TakeoverFixture()
{
    db::registerTableChecks(db::CheckRegistry::standard());
    // Replaces the wait between retries with nothing, so that tests meeting a locked record do not
    // lose time.
    db::RetryPause::install([](std::chrono::milliseconds) {});
    std::ostringstream errors;
    tools::TelvInstall install(errors);
    EXPECT_EQ(install.run({m_old.path().string(), "--stations", "2"}), tools::TelvInstall::kOk) << errors.str();
    // The old program knew customers with their surname in K_NAME, the birthday as text and no
    // second address's country, and rental articles without an article id.
    std::vector<Row> customers, articles;
    for (int i = 1; i <= kRecords; ++i) {
        customers.push_back({{"K_NUMMER", std::to_string(i)}, {"K_NAME", "Kunde " + std::to_string(i)},
                             {"K_GEBDAT", twoDigits(i % 28 + 1) + "." + twoDigits(i % 12 + 1) + "." + twoDigits(i % 100)},
                             {"K_UMS_GES", std::to_string(i) + ".25"}});
        articles.push_back({{"A_ART_NR", "A" + std::to_string(i)}, {"A_LANGTEXT", "Langtext des Artikels " + std::to_string(i)}});
    }
    // Index 7 is customer number 8. It leaves 299 rows, the kRecords - 1 the tests expect.
    customers[7]["*"] = "deleted";
    std::vector<FieldDef> customerFields{{"K_NUMMER", 'C', 5}, {"K_NAME", 'C', 40}, {"K_GEBDAT", 'C', 10},
                                         {"K_UMS_GES", 'N', 12, 2}};
    replaceTable(m_old.path(), "Kunden", customerFields, customers);
    replaceTable(m_old.path(), "Miet_Art", {{"A_ART_NR", 'C', 10}, {"A_LANGTEXT", 'M', 10}}, articles);
    auto settings = openExclusive(m_old.path() / "sysdbf.dbf");
    EXPECT_TRUE(settings && settings->goTop().ok() && settings->putText("S_LEER10", "04.03.02").ok()
                && settings->commit().ok());
    std::ofstream(m_old.path() / "Bild.bmp") << "altes Bild";
    std::ofstream(m_old.path() / "notiz.txt") << "bleibt alt";
    // The installer names the folder it made; the takeover works in the current one.
    SETGLOBAL("DBF", platform::runtime::Value::text(currentFolder()));
}

TakeoverFixture::~TakeoverFixture()
{
    db::RetryPause::install({});
    AXITGLOBAL();
}

// Appends to the rows already there. The table is open exclusively, so it is closed explicitly
// before anyone reads the commands.
void TakeoverFixture::writeCommands(const std::vector<CommandRow>& rows)
{
    auto table = openExclusive(current() / "TELV_UPDATE.dbf");
    ASSERT_TRUE(table);
    for (const CommandRow& row : rows) {
        ASSERT_TRUE(table->append().ok());
        ASSERT_TRUE(table->putNumber("LFDNR", row.lfdnr).ok() && table->putText("VERSION", row.version).ok()
                    && table->putText("BEFEHL", row.befehl).ok() && table->putText("P1", row.p1).ok()
                    && table->putText("P2", row.p2).ok() && table->putText("P3", row.p3).ok());
        ASSERT_TRUE(table->commit().ok());
    }
    ASSERT_TRUE(table->close().ok());
}

std::vector<CommandRow> TakeoverFixture::structureCommands()
{
    // The renaming comes first, since the ADD_FLD lists below already count K_NACHNAME as present.
    // The commands name the alt_ tables, the old ones under their working name.
    std::vector<CommandRow> rows{
        {1, "05.01.01", "REN_FLD", "alt_kunden.dbf", R"({{"K_NAME","K_NACHNAME"}})", ""},
        {2, "05.01.01", "CHG_STRUCT", "alt_kunden.dbf", R"({{"K_GEBDAT","D",8,0}})", ""},
    };
    // ADD_FLD records for the fields the old tables lack, each list within the 1024 characters of P2.
    const auto addMissing = [&rows](const db::TableSchema& schema, const std::string& table,
                                    std::initializer_list<const char*> present) {
        std::string list;
        const auto flush = [&] {
            // The number follows from the rows so far, so the first ADD_FLD gets 3. An empty list
            // writes no command.
            if (!list.empty())
                rows.push_back({double(rows.size() + 1), "05.01.01", "ADD_FLD", table, "{" + list + "}", ""});
            list.clear();
        };
        for (const auto& field : schema.fields) {
            if (std::find(present.begin(), present.end(), field.name) != present.end())
                continue;
            const std::string entry = "{\"" + field.name + "\",\"" + std::string(1, field.type) + "\","
                                      + std::to_string(field.length) + "," + std::to_string(field.decimals) + "}";
            // The 3 stands for the comma and the two outer braces: 1000 characters and an entry of
            // 21 make exactly 1024 and still fit, an entry of 22 starts a new command.
            if (list.size() + entry.size() + 3 > 1024)
                flush();
            list += (list.empty() ? "" : ",") + entry;
        }
        // Writes the last list, which has not reached the limit.
        flush();
    };
    addMissing(dbkunden_vo::schema(), "alt_kunden.dbf", {"K_NUMMER", "K_NACHNAME", "K_GEBDAT", "K_UMS_GES"});
    addMissing(dbMiet_Art_VO::schema(), "alt_miet_art.dbf", {"A_ART_NR", "A_LANGTEXT"});
    return rows;
}

UpdateCommandTable TakeoverFixture::commands() const
{
    auto read = readUpdateCommands((current() / "TELV_UPDATE.dbf").string());
    EXPECT_TRUE(read.ok());
    // A failed read is recorded and yields an empty command table, so the caller still gets a
    // valid object.
    return read ? *read : UpdateCommandTable{};
}

std::vector<std::string> TakeoverFixture::tableList() const
{
    return takeoverTables(currentFolder(), true);
}

} // namespace telv::test
