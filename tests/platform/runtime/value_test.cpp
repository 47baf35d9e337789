/*
 * Pins down properties of runtime values that expression results rely on: a number carries its
 * display width and decimals, copies of an array share one storage, and a default-constructed
 * value is nil.
 */
#include "platform/runtime/value.h"

#include <gtest/gtest.h>

using namespace platform::runtime;

TEST(Value, NumbersKeepTheShapeStrNeeds)
{
    EXPECT_EQ(Value::fieldNumber(3.5, 12, 2).strWidth(), 12);
    EXPECT_EQ(Value::fieldNumber(3.5, 12, 2).strDecimals(), 2);
    EXPECT_EQ(Value::number(5).strWidth(), 10);
    EXPECT_EQ(Value::number(3.14159, 5).strWidth(), 16);
    EXPECT_EQ(Value::number(12345678901.0).strWidth(), 20);
}

TEST(Value, ArraysAreSharedAndNest)
{
    const Value inner = Value::array({Value::text("c")});
    const Value outer = Value::array({Value::text("a"), Value::number(1), inner});
    const Value copy = outer;
    // Pushed through the copy, yet outer grows from three elements to four, because both handles
    // refer to the same array.
    copy.asArray()->push_back(Value::logic(true));
    EXPECT_EQ(outer.asArray()->size(), 4u);
    EXPECT_EQ((*outer.asArray())[2].asArray()->front().asText(), "c");
}

TEST(Value, TypesAndNil)
{
    EXPECT_TRUE(Value().isNil());
    EXPECT_EQ(Value::text("x").type(), ValueType::Text);
    EXPECT_EQ(Value::date(Date()).type(), ValueType::Date);
    EXPECT_STREQ(typeName(ValueType::Number), "Zahl");
}
