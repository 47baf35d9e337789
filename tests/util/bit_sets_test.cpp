/*
 * Checks the bit functions in their two forms: on dynamic values, where a set is a number or a
 * text, and on plain unsigned integers. The tables cover both ends of the 32-bit range, and the
 * result keeps the kind of the set it came from.
 */
#include "util/bit_sets.h"

#include <gtest/gtest.h>

using platform::runtime::Value;
using platform::runtime::ValueType;

namespace {

Value n(double v)
{
    return Value::number(v);
}

// A text of one byte with the given code; codes above 127 work too.
Value ch(int code)
{
    return Value::text(std::string(1, static_cast<char>(code)));
}

} // namespace

// Bits count from 0. Clearing bit 2 of 5 (101) leaves 1, clearing the unset bit 1 changes nothing,
// and removing 6 (0110) from 15 (1111) leaves 9 (1001). Bit 31 must give a positive 2147483648.
TEST(BitSets, NumbersTable)
{
    enum Op { Set, Clr, Remove };
    struct Case {
        Op op;
        double set;
        double arg;
        double expected;
    } const cases[] = {
        {Set, 0, 0, 1},           {Set, 1, 0, 1},   {Set, 0, 31, 2147483648.0}, {Set, 4, 1, 6},
        {Clr, 5, 1, 5},           {Clr, 5, 2, 1},   {Clr, 0xFFFFFFFF, 31, 2147483647.0},
        {Remove, 15, 6, 9},       {Remove, 15, 0, 15}, {Remove, 6, 15, 0},
    };
    for (const auto& c : cases) {
        const Value r = c.op == Set ? FT_SETBIT(n(c.set), n(c.arg))
                      : c.op == Clr ? FT_CLRBIT(n(c.set), n(c.arg))
                                    : FT_REMOVEBITS(n(c.set), n(c.arg));
        ASSERT_EQ(r.type(), ValueType::Number);
        EXPECT_EQ(r.asNumber(), c.expected) << c.op << " " << c.set << " " << c.arg;
    }
}

// 65 is 1000001 in binary, so bits 0 and 6 are set. A character can also name the bit by its code,
// and an empty text or value has no bits.
TEST(BitSets, IsBitTable)
{
    struct Case {
        Value set;
        Value bit;
        bool expected;
    } const cases[] = {
        {n(1), n(0), true},  {n(2), n(0), false}, {n(2147483648.0), n(31), true}, {n(0), n(5), false},
        {ch(65), n(0), true}, {ch(65), n(1), false}, {ch(65), n(6), true}, {n(2), ch(1), true},
        {Value::text(""), n(0), false}, {Value(), n(0), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FT_ISBIT(c.set, c.bit), c.expected);
}

// Setting bit 1 turns 65 into 67, "A" into "C".
TEST(BitSets, TextSetsGiveTexts)
{
    const Value r = FT_SETBIT(ch(65), n(1));
    ASSERT_EQ(r.type(), ValueType::Text);
    EXPECT_EQ(r.asText(), std::string(1, 'C'));
    EXPECT_EQ(FT_CLRBIT(ch(67), n(1)).asText(), "A");
    EXPECT_EQ(FT_REMOVEBITS(ch(0xFF), ch(0x0F)).asText(), std::string(1, static_cast<char>(0xF0)));
}

// Only the first characters count: 0x41 or 0x42 gives 0x43, "C". An operand that is no text gives
// an empty text.
TEST(BitSets, ByteOr)
{
    EXPECT_EQ(FT_BYTEOR(Value::text("A.."), Value::text("B")).asText(), "C");
    EXPECT_EQ(FT_BYTEOR(ch(0x80), ch(0x01)).asText(), std::string(1, static_cast<char>(0x81)));
    EXPECT_EQ(FT_BYTEOR(n(65), Value::text("B")).asText(), "");
    EXPECT_EQ(FT_BYTEOR(Value::text("A"), Value()).asText(), "");
}

TEST(BitSets, PlainNumbers)
{
    EXPECT_EQ(FT_SETBIT(0u, 0), 1u);
    EXPECT_TRUE(FT_ISBIT(1u, 0));
    EXPECT_FALSE(FT_ISBIT(2u, 0));
    EXPECT_EQ(FT_CLRBIT(5u, 2), 1u);
    EXPECT_EQ(FT_SETBIT(0u, 31), 2147483648u);
}
