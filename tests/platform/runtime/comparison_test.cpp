/*
 * Pins the comparison rules for runtime values: text, numbers, logicals, dates, empty values and
 * arrays. The cases go through compareValues, mostly by way of cmp, which also requires that the
 * comparison is allowed for the two types. Text has two kinds of equality, and the non-exact one
 * affects the ordering operators as well. Comparisons that are not allowed give an error and not
 * false.
 */
#include "platform/runtime/comparison.h"

#include <gtest/gtest.h>

using namespace platform::runtime;

namespace {

// An error is recorded as a test failure and yields false, so the result is not dereferenced
// without a value.
bool cmp(const Value& a, const Value& b, Comparison op)
{
    const auto result = compareValues(a, b, op);
    EXPECT_TRUE(result.ok()) << result.error().message;
    return result.ok() && *result;
}

Value t(const char* text)
{
    return Value::text(text);
}

} // namespace

TEST(Comparison, NonExactEqualVersusExactEqual)
{
    struct Row {
        const char* left;
        const char* right;
        bool equal;       // =
        bool exactEqual;  // ==
    };
    // Non-exact equality looks at the left text up to the length of the right one. "Meier" = "Mei"
    // holds, the reverse does not, and an empty right side matches anything. Exact equality also
    // counts trailing blanks.
    const Row rows[] = {
        {"Meier", "Mei", true, false}, {"Mei", "Meier", false, false}, {"Meier", "", true, false},
        {"", "", true, true},          {"Meier", "Meier", true, true}, {"Meier ", "Meier", true, false},
        {"Meier", "Meier ", false, false}, {"meier", "Meier", false, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(cmp(t(row.left), t(row.right), Comparison::Equal), row.equal) << row.left << "|" << row.right;
        EXPECT_EQ(cmp(t(row.left), t(row.right), Comparison::NotEqual), !row.equal) << row.left;
        EXPECT_EQ(cmp(t(row.left), t(row.right), Comparison::ExactEqual), row.exactEqual) << row.left;
    }
}

TEST(Comparison, TextOrderIsBytewise)
{
    EXPECT_TRUE(cmp(t("A"), t("a"), Comparison::Less));
    EXPECT_TRUE(cmp(t("Z"), t("\x84"), Comparison::Less));  // ä in 850 sorts after ASCII
    EXPECT_TRUE(cmp(t("ab"), t("abc"), Comparison::Less));
    EXPECT_FALSE(cmp(t("abc"), t("ab"), Comparison::Greater));  // equal under the non-exact rule
    EXPECT_TRUE(cmp(t("abc"), t("ab"), Comparison::GreaterEqual));
    EXPECT_TRUE(cmp(t("20240101"), t("20231231"), Comparison::Greater));
}

TEST(Comparison, OtherTypes)
{
    EXPECT_TRUE(cmp(Value::number(2), Value::number(10), Comparison::Less));
    EXPECT_TRUE(cmp(Value::logic(false), Value::logic(true), Comparison::Less));
    // An empty date sorts before every real one.
    EXPECT_TRUE(cmp(Value::date(Date()), Value::date(Date::fromYmd(2024, 1, 1)), Comparison::Less));
    EXPECT_TRUE(cmp(Value(), Value(), Comparison::Equal));
    EXPECT_FALSE(cmp(Value(), t("x"), Comparison::Equal));
    EXPECT_TRUE(cmp(Value(), t("x"), Comparison::NotEqual));
    // Arrays are equal by identity: a copied value refers to the same array, while a second array
    // with the same content is a different one.
    const Value array = Value::array({Value::number(1)});
    const Value copy = array;
    EXPECT_TRUE(cmp(array, copy, Comparison::ExactEqual));
    EXPECT_FALSE(cmp(array, Value::array({Value::number(1)}), Comparison::ExactEqual));
}

TEST(Comparison, MixedTypesAreATypeError)
{
    EXPECT_EQ(compareValues(t("1"), Value::number(1), Comparison::Equal).error().code, platform::ErrorCode::Type);
    // Two empty values can be tested for equality, as above, but have no order.
    EXPECT_FALSE(compareValues(Value(), Value(), Comparison::Less).ok());
    // Arrays accept the exact comparison but refuse the non-exact one.
    EXPECT_FALSE(compareValues(Value::array({}), Value::array({}), Comparison::Equal).ok());
}
