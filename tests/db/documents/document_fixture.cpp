/*
 * Prepares the data folder for the document tests by writing a database list with one row per
 * document table and running the registered checks over it. Tests do this before they construct a
 * table class, because the classes open the files the checks make.
 */
#include "document_fixture.h"

#include "db/base/dbfpruef.h"
#include "db/documents/document_table_checks.h"
#include "platform/dbf/file_finder.h"

#include <filesystem>

namespace telv::test {

const std::vector<std::string>& DocumentFixture::listNames()
{
    static const std::vector<std::string> names{"Auft_Art", "Miet_AUF", "Ruri_Art", "RURIVerw",
                                                "BLITZPAU", "BESTAETI", "ZahlBem"};
    return names;
}

void DocumentFixture::checkDocumentTables(bool reindex, bool pack)
{
    std::vector<std::vector<std::string>> rows;
    for (const std::string& name : listNames())
        rows.push_back({name});
    // A test may run the check repeatedly, so an earlier list is removed first.
    std::filesystem::remove(m_folder.file("TELV_Datenbanken.dbf"));
    createTable("TELV_Datenbanken.dbf", {{"DB_NAME", 'C', 20, 0}}, rows);
    db::CheckRegistry registry;
    db::registerDocumentTableChecks(registry);
    DBFPRUEF check(QStringLiteral("ALLE"), reindex, pack, registry);
}

std::string DocumentFixture::existing(const std::string& name) const
{
    return platform::dbf::FileFinder::find(m_folder.file(name).string()).value_or(std::string());
}

} // namespace telv::test
