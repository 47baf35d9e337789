// Damaged tables: a clear error or the tolerant reading, never a crash, never a write that makes
// the damage worse.
#include "platform/dbf/table.h"

#include "temp_data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace platform;
using namespace platform::dbf;

namespace {

class TableDamageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = folder.file("T.DBF").string();
        ASSERT_TRUE(Table::create(path, {{"NAME", 'C', 10, 0}, {"NR", 'N', 5, 0}, {"DATUM", 'D', 8, 0},
                                         {"NOTIZ", 'M', 10, 0}})
                        .ok());
        auto t = Table::open(path, OpenOptions{.exclusive = true}).value();
        for (int i = 1; i <= 3; ++i) {
            ASSERT_TRUE(t->append().ok());
            ASSERT_TRUE(t->putText("NAME", "R" + std::to_string(i)).ok());
            ASSERT_TRUE(t->putNumber("NR", i).ok());
            ASSERT_TRUE(t->putMemo("NOTIZ", "memo " + std::to_string(i)).ok());
        }
        ASSERT_TRUE(t->close().ok());
        headerLength = 32 + 4 * 32 + 1;
        recordLength = 1 + 10 + 5 + 8 + 10;
    }
    void poke(std::uint64_t offset, const std::string& bytes)
    {
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(offset));
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::uint64_t fieldOffset(std::uint32_t recno, std::uint32_t fieldOffsetInRecord) const
    {
        return headerLength + std::uint64_t(recno - 1) * recordLength + fieldOffsetInRecord;
    }

    telv::test::TempDataFolder folder;
    std::string path;
    std::uint64_t headerLength = 0;
    std::uint64_t recordLength = 0;
};

} // namespace

TEST_F(TableDamageTest, TruncatedFileCountsTheWholeRecordsAndAppendRepairsTheCount)
{
    std::filesystem::resize_file(path, headerLength + 2 * recordLength + 7);
    auto t = Table::open(path).value();
    EXPECT_EQ(*t->recordCount(), 2u);
    ASSERT_TRUE(t->goBottom().ok());
    EXPECT_EQ(t->recno(), 2u);
    EXPECT_EQ(*t->getMemo("NOTIZ"), "memo 2");
    ASSERT_TRUE(t->append().ok());
    ASSERT_TRUE(t->putText("NAME", "new").ok());
    ASSERT_TRUE(t->close().ok());
    auto again = Table::open(path).value();
    EXPECT_EQ(*again->recordCount(), 3u);
    ASSERT_TRUE(again->goTo(3).ok());
    EXPECT_EQ(*again->getText("NAME"), "new       ");
}

TEST_F(TableDamageTest, CountBeyondTheFileIsCutToTheRecordsPresent)
{
    poke(4, std::string("\x0A\0\0\0", 4));
    auto t = Table::open(path).value();
    EXPECT_EQ(*t->recordCount(), 3u);
}

TEST_F(TableDamageTest, BrokenHeaderIsCorruption)
{
    const std::vector<std::pair<std::uint64_t, std::string>> damages = {
        {32 + 4 * 32, "X"},                          // terminator gone
        {8, std::string("\x05\0", 2)},               // header length too small
        {10, std::string("\x02\0", 2)},              // record length below the fields
        {32 + 16, std::string("\0", 1)},             // zero-width field
    };
    for (const auto& [offset, bytes] : damages) {
        std::filesystem::remove(path);
        std::filesystem::remove(folder.file("T.FPT"));
        SetUp();
        poke(offset, bytes);
        auto t = Table::open(path);
        ASSERT_FALSE(t.ok()) << offset;
        EXPECT_EQ(t.error().code, ErrorCode::Corruption) << offset;
    }
    std::ofstream(path, std::ios::binary) << "short";
    EXPECT_EQ(Table::open(path).error().code, ErrorCode::Corruption);
}

TEST_F(TableDamageTest, GarbageInFieldsIsCorruptionOfThatFieldOnly)
{
    poke(fieldOffset(2, 11), "1x3  ");
    poke(fieldOffset(2, 16), "2024ab01");
    poke(fieldOffset(2, 24), "      9999");
    auto t = Table::open(path).value();
    ASSERT_TRUE(t->goTo(2).ok());
    EXPECT_EQ(*t->getText("NAME"), "R2        ");
    EXPECT_EQ(t->getNumber("NR").error().code, ErrorCode::Corruption);
    EXPECT_EQ(t->getDate("DATUM").error().code, ErrorCode::Corruption);
    auto memo = t->getMemo("NOTIZ");
    ASSERT_FALSE(memo.ok());
    EXPECT_EQ(memo.error().code, ErrorCode::Corruption);
    EXPECT_NE(memo.error().message.find("past the end"), std::string::npos);
    ASSERT_TRUE(t->goTo(3).ok());
    EXPECT_EQ(*t->getMemo("NOTIZ"), "memo 3");
}

TEST_F(TableDamageTest, MissingMemoFileIsNotFound)
{
    std::filesystem::remove(folder.file("T.FPT"));
    EXPECT_EQ(Table::open(path).error().code, ErrorCode::NotFound);
}
