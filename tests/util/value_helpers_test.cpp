/*
 * Checks two helpers for dynamic values: ADDARRAYS joins two arrays into a new, independent one,
 * and ZeigeInhalt turns a value into display text or a fixed notice.
 */
#include "util/value_helpers.h"

#include <gtest/gtest.h>

#include <memory>

using platform::runtime::Date;
using platform::runtime::Object;
using platform::runtime::Value;

namespace {

// Exists only so that a Value can hold an object. The expected text does not contain its type
// name.
class Window : public Object {
public:
    std::string typeName() const override { return "WINDOW"; }
};

} // namespace

TEST(AddArrays, DeepCopiesBothAndLeavesThemUnchanged)
{
    // This array sits inside first. If the join copied only the outer level, the change made
    // through joined below would show up here too.
    const Value inner = Value::array({Value::text("K_NUMMER"), Value::text("C"), Value::number(5)});
    const Value first = Value::array({inner});
    const Value second = Value::array({Value::array({Value::text("K_NAME")})});
    const Value joined = ADDARRAYS(first, second);
    ASSERT_EQ(joined.asArray()->size(), 2u);
    (*joined.asArray())[0].asArray()->at(0).asText() = "GEAENDERT";
    joined.asArray()->push_back(Value());
    EXPECT_EQ(inner.asArray()->at(0).asText(), "K_NUMMER");
    EXPECT_EQ(first.asArray()->size(), 1u);
    EXPECT_EQ(second.asArray()->size(), 1u);
}

TEST(AddArrays, EmptySecondGivesACopyOfTheFirst)
{
    const Value first = Value::array({Value::number(1), Value::number(2)});
    const Value copy = ADDARRAYS(first, Value::array({}));
    ASSERT_EQ(copy.asArray()->size(), 2u);
    // Even with nothing to append, the result must be a new array and not a second handle on the
    // first.
    EXPECT_NE(copy.asArray().get(), first.asArray().get());
    EXPECT_EQ(ADDARRAYS(first, Value()).asArray()->size(), 2u);
}

TEST(ZeigeInhalt, EachKindOfValue)
{
    // Whole numbers are right-aligned: 42 fills ten places, and a field number fills its own
    // width, here 5. Numbers with a fraction get the fixed notice, as do logic values, arrays and
    // the empty value.
    struct Case {
        Value value;
        std::string expected;
    } const cases[] = {
        {Value::text("K_NUMMER"), "K_NUMMER"},
        {Value::number(42), "        42"},
        {Value::fieldNumber(7, 5, 0), "    7"},
        {Value::date(Date::fromYmd(2024, 3, 5)), "05.03.2024"},
        {Value::object(std::make_shared<Window>()), "ZeigeInhalt() OBJECT"},
        {Value::number(2.5, 1), "ZeigeInhalt() One of the many others"},
        {Value::number(0.5), "ZeigeInhalt() One of the many others"},
        {Value::logic(true), "ZeigeInhalt() One of the many others"},
        {Value::array({}), "ZeigeInhalt() One of the many others"},
        {Value(), "ZeigeInhalt() One of the many others"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZeigeInhalt(c.value), c.expected);
}
