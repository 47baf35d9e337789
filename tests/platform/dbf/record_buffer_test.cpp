#include "platform/dbf/record_buffer.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::dbf;

namespace {

DbfHeader header()
{
    return *DbfHeader::forStructure(
        {{"N", 'N', 10, 2}, {"I", 'N', 3, 0}, {"D", 'D', 8, 0}, {"L", 'L', 1, 0}, {"M", 'M', 10, 0}, {"C", 'C', 5, 0}},
        DbfHeader::kCodePage850);
}

} // namespace

TEST(RecordBufferNumber, RightAlignedWithExactDecimalsRoundedHalfAwayFromZero)
{
    struct Case {
        std::size_t field;
        double value;
        const char* stored;
    };
    const Case cases[] = {
        {0, 2.675, "      2.68"},  {0, 1.005, "      1.01"},  {0, -2.675, "     -2.68"},
        {0, 0.5, "      0.50"},    {0, -0.001, "      0.00"}, {0, 1234567.891, "1234567.89"},
        {0, -123456.78, "-123456.78"}, {1, 0.5, "  1"},        {1, -0.5, " -1"},
        {1, 999, "999"},           {1, -99, "-99"},          {1, 2.4999, "  2"},
    };
    const DbfHeader h = header();
    for (const Case& c : cases) {
        RecordBuffer r(h);
        ASSERT_TRUE(r.setNumber(c.field, c.value).ok()) << c.value;
        EXPECT_EQ(r.raw(c.field), c.stored) << c.value;
        EXPECT_NEAR(**r.number(c.field), std::stod(c.stored), 1e-9);
    }
}

TEST(RecordBufferNumber, TooWideIsOverflowAndFieldUnchanged)
{
    const DbfHeader h = header();
    RecordBuffer r(h);
    for (double v : {12345678.0, -1234567.0, 99999999.995}) {
        EXPECT_EQ(r.setNumber(0, v).error().code, ErrorCode::Overflow) << v;
        EXPECT_EQ(r.raw(0), "          ");
    }
    EXPECT_EQ(r.setNumber(1, 1000).error().code, ErrorCode::Overflow);
    EXPECT_EQ(r.setNumber(1, -100).error().code, ErrorCode::Overflow);
}

TEST(RecordBufferNumber, BlankReadsEmptyGarbageIsCorruption)
{
    const DbfHeader h = header();
    RecordBuffer r(h);
    EXPECT_FALSE(r.number(0)->has_value());
    for (const char* raw : {"**********", "   12x4.00", "  1.2.3   ", "         -", "    12 345"}) {
        ASSERT_TRUE(r.setRaw(0, raw).ok());
        EXPECT_EQ(r.number(0).error().code, ErrorCode::Corruption) << raw;
    }
    ASSERT_TRUE(r.setRaw(0, "  -12.5   ").ok());
    EXPECT_EQ(**r.number(0), -12.5);
}

TEST(RecordBufferDate, StoredAsYyyymmddOrBlanks)
{
    const DbfHeader h = header();
    RecordBuffer r(h);
    EXPECT_EQ(*r.date(2), "");
    ASSERT_TRUE(r.setDate(2, "20240229").ok());
    EXPECT_EQ(r.raw(2), "20240229");
    ASSERT_TRUE(r.setDate(2, "").ok());
    EXPECT_EQ(r.raw(2), "        ");
    EXPECT_EQ(r.setDate(2, "20230229").error().code, ErrorCode::InvalidArgument);
    ASSERT_TRUE(r.setRaw(2, "00000000").ok());
    EXPECT_EQ(*r.date(2), "");
    for (const char* raw : {"2024AB01", "20241301", "2024 1 1"}) {
        ASSERT_TRUE(r.setRaw(2, raw).ok());
        EXPECT_EQ(r.date(2).error().code, ErrorCode::Corruption) << raw;
    }
}

TEST(RecordBufferLogical, ReadsTfYnQuestionBlankWritesTF)
{
    const DbfHeader h = header();
    RecordBuffer r(h);
    const std::pair<const char*, std::optional<bool>> cases[] = {
        {"T", true}, {"t", true}, {"Y", true}, {"y", true}, {"F", false}, {"f", false},
        {"N", false}, {"n", false}, {"?", std::nullopt}, {" ", std::nullopt}};
    for (const auto& [raw, expected] : cases) {
        ASSERT_TRUE(r.setRaw(3, raw).ok());
        EXPECT_EQ(*r.logical(3), expected) << raw;
    }
    ASSERT_TRUE(r.setLogical(3, true).ok());
    EXPECT_EQ(r.raw(3), "T");
    ASSERT_TRUE(r.setLogical(3, false).ok());
    EXPECT_EQ(r.raw(3), "F");
}

TEST(RecordBufferMemo, PointerIsRightAlignedDigitsBlankWhenEmpty)
{
    const DbfHeader h = header();
    RecordBuffer r(h);
    EXPECT_EQ(*r.memoBlock(4), 0u);
    ASSERT_TRUE(r.setMemoBlock(4, 8).ok());
    EXPECT_EQ(r.raw(4), "         8");
    EXPECT_EQ(*r.memoBlock(4), 8u);
    ASSERT_TRUE(r.setMemoBlock(4, 0).ok());
    EXPECT_EQ(r.raw(4), "          ");
    ASSERT_TRUE(r.setRaw(4, "   12ab   ").ok());
    EXPECT_EQ(r.memoBlock(4).error().code, ErrorCode::Corruption);
}

TEST(RecordBufferText, PaddedWithBlanksLongerIsOverflowTypeChecked)
{
    const DbfHeader h = header();
    RecordBuffer r(h);
    ASSERT_TRUE(r.setText(5, "\x84\x94").ok());
    EXPECT_EQ(r.raw(5), "\x84\x94   ");
    EXPECT_EQ(r.setText(5, "123456").error().code, ErrorCode::Overflow);
    EXPECT_EQ(r.setText(0, "1").error().code, ErrorCode::Type);
    EXPECT_EQ(r.setNumber(5, 1).error().code, ErrorCode::Type);
}
