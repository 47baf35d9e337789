#include "platform/dbf/fpt_memo.h"

#include "temp_data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace platform;
using namespace platform::dbf;

namespace {

class FptMemoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = folder.file("T.FPT").string();
        ASSERT_TRUE(FptMemo::create(Env::standard(), path).ok());
        auto m = FptMemo::open(Env::standard(), path, false, 1000);
        ASSERT_TRUE(m.ok());
        memo.emplace(std::move(*m));
    }
    std::string fileBytes() const
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    telv::test::TempDataFolder folder;
    std::string path;
    std::optional<FptMemo> memo;
};

} // namespace

TEST_F(FptMemoTest, NewFileIsTheHeaderWithBlockSize64AndNextFree8)
{
    const std::string b = fileBytes();
    ASSERT_EQ(b.size(), 512u);
    EXPECT_EQ(b.substr(0, 8), std::string("\0\0\0\x08\0\0\0\x40", 8));
}

TEST_F(FptMemoTest, MemosOfEverySizeReadBack)
{
    for (std::size_t size : {1, 55, 56, 57, 64, 200, 5000}) {
        std::string data(size, '\0');
        for (std::size_t i = 0; i < size; ++i)
            data[i] = static_cast<char>(i * 7 + size);
        auto block = memo->write(data);
        ASSERT_TRUE(block.ok());
        EXPECT_EQ(*memo->read(*block), data) << size;
    }
    EXPECT_EQ(*memo->write(""), 0u);
    EXPECT_EQ(*memo->read(0), "");
}

TEST_F(FptMemoTest, FirstMemoGoesToBlock8WithBigEndianHeader)
{
    ASSERT_EQ(*memo->write("Erste Notiz"), 8u);
    const std::string b = fileBytes();
    EXPECT_EQ(b.substr(0, 4), std::string("\0\0\0\x09", 4));
    EXPECT_EQ(b.substr(512, 19), std::string("\0\0\0\x01\0\0\0\x0B" "Erste Notiz", 19));
    ASSERT_EQ(*memo->write(std::string(100, 'x')), 9u);
    EXPECT_EQ(fileBytes().substr(0, 4), std::string("\0\0\0\x0B", 4));
}

TEST_F(FptMemoTest, EveryMemoGoesToNewBlocksAndLeavesTheOthersAlone)
{
    const std::uint32_t first = *memo->write(std::string(100, 'a')); // 2 blocks
    const std::uint32_t second = *memo->write("c");
    EXPECT_EQ(second, first + 2);
    EXPECT_EQ(*memo->read(first), std::string(100, 'a'));
    EXPECT_EQ(*memo->read(second), "c");
}

TEST_F(FptMemoTest, PointerPastTheEndOrIntoHeaderIsCorruption)
{
    ASSERT_TRUE(memo->write("abc").ok());
    EXPECT_EQ(memo->read(9).error().code, ErrorCode::Corruption);
    EXPECT_EQ(memo->read(3).error().code, ErrorCode::Corruption);
    EXPECT_EQ(memo->read(0xFFFFFFFF).error().code, ErrorCode::Corruption);
    std::filesystem::resize_file(path, 512 + 8 + 1);
    EXPECT_EQ(memo->read(8).error().code, ErrorCode::Corruption);
}

TEST_F(FptMemoTest, AllocationNeverOverwritesDataBehindAStaleNextFree)
{
    const std::uint32_t a = *memo->write("first");
    {
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        f.write("\0\0\0\x08", 4); // next free points back at the used block
    }
    const std::uint32_t b = *memo->write("second");
    EXPECT_NE(a, b);
    EXPECT_EQ(*memo->read(a), "first");
}

TEST_F(FptMemoTest, NextFreePastTheEndIsCorruptionAndNothingIsWritten)
{
    ASSERT_TRUE(memo->write("abc").ok());
    {
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        f.write("\x7F\0\0\0", 4);
    }
    const auto before = std::filesystem::file_size(path);
    EXPECT_EQ(memo->write("new").error().code, ErrorCode::Corruption);
    EXPECT_EQ(std::filesystem::file_size(path), before);
}
