/*
 * Checks how db::ERROR_APP writes the log file in the folder named by the global DBF: when it
 * creates the file, when it appends, which bytes it stores and what it returns on failure. Each
 * test gets its own temporary folder, set in the global store before the call and cleared
 * afterwards.
 */
#include "db/base/error_app.h"

#include "scripted_message_service.h"
#include "temp_data_folder.h"
#include "util/global_store.h"

#include <QDate>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using platform::runtime::Value;

std::string readAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ErrorApp : public ::testing::Test {
protected:
    // The folder is stored with its trailing separator, because the log name is joined straight
    // onto it.
    void SetUp() override { SETGLOBAL("DBF", Value::text(m_folder.withSeparator())); }
    void TearDown() override { AXITGLOBAL(); }

    std::filesystem::path log() const { return m_folder.file("ERROR_DBF.LOG"); }

    telv::test::TempDataFolder m_folder;
    telv::test::ScriptedMessageService m_messages;
};

} // namespace

TEST_F(ErrorApp, EmptyTextWritesNothing)
{
    EXPECT_TRUE(db::ERROR_APP(QString()));
    EXPECT_FALSE(std::filesystem::exists(log()));
}

TEST_F(ErrorApp, FirstEntryCreatesTheTitleLineThenAppends)
{
    ASSERT_TRUE(db::ERROR_APP(QStringLiteral("first")));
    ASSERT_TRUE(db::ERROR_APP(QStringLiteral("second")));
    const std::string title = "ERROR_DBF.LOG " + QDate::currentDate().toString("dd.MM.yyyy").toStdString();
    EXPECT_EQ(readAll(log()), title + "\r\n\r\nfirst\r\nsecond\r\n");
}

TEST_F(ErrorApp, AppendsToALogOfAnyCase)
{
    // An existing log is found without regard to case and continued; it gets no title line, and no
    // second file appears beside it.
    std::ofstream(m_folder.file("error_dbf.log"), std::ios::binary) << "old\r\n";
    ASSERT_TRUE(db::ERROR_APP(QStringLiteral("new")));
    EXPECT_EQ(readAll(m_folder.file("error_dbf.log")), "old\r\nnew\r\n");
    EXPECT_FALSE(std::filesystem::exists(log()));
}

TEST_F(ErrorApp, WritesWindows1252)
{
    ASSERT_TRUE(db::ERROR_APP(QStringLiteral("Prüfung €")));
    const std::string text = readAll(log());
    // The literal is split because the f of "fung" would otherwise be read as part of the hex
    // escape.
    EXPECT_NE(text.find("Pr\xFC" "fung \x80\r\n"), std::string::npos);
}

TEST_F(ErrorApp, LogThatCannotBeOpenedForAppendingGivesFalse)
{
    // A directory under the log's name exists but cannot be opened for writing.
    std::filesystem::create_directory(log());
    EXPECT_FALSE(db::ERROR_APP(QStringLiteral("lost")));
}

TEST_F(ErrorApp, LogThatCannotBeCreatedShowsTheSystemErrorAndGivesFalse)
{
    SETGLOBAL("DBF", Value::text(m_folder.withSeparator() + "missing/"));
    m_messages.expectBox(QStringLiteral("ERROR_APP"), QStringLiteral("No such file or directory"));
    EXPECT_FALSE(db::ERROR_APP(QStringLiteral("lost")));
}
