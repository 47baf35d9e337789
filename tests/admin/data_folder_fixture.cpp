/*
 * Prepares the data folder the admin tests work on and offers whole-file reading and writing for
 * byte comparisons. The constructor points the global DBF at the installed folder before it opens
 * the customer table, and the destructor clears the globals again.
 */
#include "data_folder_fixture.h"

#include "db/base/dbuser.h"
#include "db/base/retrypause.h"
#include "db/master/dbkunden.h"
#include "util/global_store.h"

#include <fstream>
#include <sstream>

namespace telv::test {

namespace fs = std::filesystem;

FolderContent contentOf(const fs::path& folder)
{
    FolderContent content;
    // Looks at one level only; subfolders and names beginning with a dot are left out.
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.'))
            content[entry.path().filename().string()] = readWhole(entry.path());
    return content;
}

std::string readWhole(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeWhole(const fs::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

DataFolderFixture::DataFolderFixture()
{
    SETGLOBAL("DBF", platform::runtime::Value::text(m_installed.data().withSeparator()));
    // Waiting between retries becomes a no-op, so tests that meet a lock do not slow down.
    db::RetryPause::install([](std::chrono::milliseconds) {});
    dbkunden customers;
    // The umlauts let tests check searching beyond ASCII. EXPECT is used because googletest's
    // ASSERT macros cannot stand in a constructor.
    for (const char* name : {"Müller", "Özdemir", "Schäfer"}) {
        EXPECT_TRUE(customers.append());
        customers.FIELDPUT("K_NACHNAME", QString::fromUtf8(name));
        EXPECT_TRUE(customers.Commit());
        customers.UNlock();
    }
    customers.Close();
}

DataFolderFixture::~DataFolderFixture()
{
    db::RetryPause::install({});
    AXITGLOBAL();
}

} // namespace telv::test
