#include "platform/dbf/dbf_header.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::dbf;

TEST(DbfHeader, WideCharacterFieldsKeepTheHighByteInTheDecimalByte)
{
    const struct {
        std::uint32_t width;
        unsigned char low, high;
    } cases[] = {{1, 1, 0}, {254, 254, 0}, {255, 255, 0}, {256, 0, 1}, {300, 44, 1}, {500, 244, 1}, {1024, 0, 4}};
    for (const auto& c : cases) {
        auto h = DbfHeader::forStructure({{"TEXT", 'C', c.width, 0}}, DbfHeader::kCodePage850);
        ASSERT_TRUE(h.ok());
        const std::string bytes = h->serialize();
        EXPECT_EQ(static_cast<unsigned char>(bytes[32 + 16]), c.low) << c.width;
        EXPECT_EQ(static_cast<unsigned char>(bytes[32 + 17]), c.high) << c.width;
        auto back = DbfHeader::parse(bytes, "t");
        ASSERT_TRUE(back.ok());
        EXPECT_EQ(back->fields()[0].length, c.width);
        EXPECT_EQ(back->recordLength(), c.width + 1);
    }
}

TEST(DbfHeader, LayoutOfANewFoxProMemoTable)
{
    auto h = DbfHeader::forStructure(
        {{"kdnr", 'C', 6, 0}, {"BETRAG", 'N', 10, 2}, {"NOTIZ", 'M', 10, 0}}, DbfHeader::kCodePage850);
    ASSERT_TRUE(h.ok());
    const std::string b = h->serialize();
    EXPECT_EQ(b.size(), 32u + 3 * 32 + 1);
    EXPECT_EQ(static_cast<unsigned char>(b[0]), 0xF5);
    EXPECT_EQ(b[8], char(129));
    EXPECT_EQ(b[10], char(27));
    EXPECT_EQ(b[29], char(0x02));
    EXPECT_EQ(b.substr(32, 5), std::string("KDNR\0", 5));
    EXPECT_EQ(b[32 + 11], 'C');
    EXPECT_EQ(b[64 + 12], 7); // offset of BETRAG in the record
    EXPECT_EQ(b[64 + 17], 2);
    EXPECT_EQ(b.back(), '\x0D');
    EXPECT_EQ(*h->fieldIndex("Betrag"), 1u);
}

TEST(DbfHeader, RejectsBadStructures)
{
    const std::vector<std::vector<FieldDef>> bad = {
        {},
        {{"", 'C', 5, 0}},
        {{"ELEVENCHARS", 'C', 5, 0}},
        {{"A", 'C', 0, 0}},
        {{"A", 'N', 21, 0}},
        {{"A", 'N', 5, 4}},
        {{"A", 'D', 10, 0}},
        {{"A", 'X', 1, 0}},
        {{"A", 'C', 5, 0}, {"a", 'C', 5, 0}},
        {{"A", 'C', 65535, 0}, {"B", 'C', 5, 0}},
    };
    for (const auto& fields : bad)
        EXPECT_EQ(DbfHeader::forStructure(fields, 2).error().code, ErrorCode::InvalidArgument);
}

TEST(DbfHeader, BadBytesAreCorruption)
{
    const std::string good = DbfHeader::forStructure({{"A", 'C', 5, 0}, {"B", 'N', 4, 0}}, 2)->serialize();
    auto withByte = [&](std::size_t at, char value) {
        std::string b = good;
        b[at] = value;
        return b;
    };
    const std::vector<std::string> bad = {
        good.substr(0, 20),                 // shorter than the fixed header
        good.substr(0, good.size() - 1),    // shorter than its header length
        withByte(good.size() - 1, 'X'),     // no terminator
        withByte(8, 20),                    // header length below 33
        withByte(10, 3),                    // record shorter than its fields
        withByte(32 + 16, 0),               // zero-width field
        withByte(32, '\x0D'),               // no fields
    };
    for (const std::string& b : bad)
        EXPECT_EQ(DbfHeader::parse(b, "t").error().code, ErrorCode::Corruption);
}

TEST(DbfHeader, ReadsHeaderWithBacklinkAreaAndComputesOffsets)
{
    std::string b = DbfHeader::forStructure({{"A", 'C', 5, 0}, {"B", 'N', 4, 0}}, 2)->serialize();
    b.resize(b.size() + 263, '\0');
    b[8] = char(b.size() & 0xFF);
    b[9] = char(b.size() >> 8);
    b[64 + 12] = 99; // garbage stored offset
    auto h = DbfHeader::parse(b, "t");
    ASSERT_TRUE(h.ok());
    EXPECT_EQ(h->length(), b.size());
    EXPECT_EQ(h->fields()[1].offset, 6u);
}
