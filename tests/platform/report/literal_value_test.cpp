// Report variables as print requests write them are literal values, never expressions.
#include "platform/report/literal_value.h"

#include <gtest/gtest.h>

namespace {

using platform::report::literalValue;
using platform::runtime::Value;
using platform::runtime::ValueType;

// One case: the text given to literalValue, the type it must come back as, and the expected value
// as a string that is read according to that type.
struct Literal {
    const char* text;
    ValueType type;
    const char* value;  // text, number in C form, or "T"/"F"
};

class VariableValue : public ::testing::TestWithParam<Literal> {};

TEST_P(VariableValue, IsTheLiteralAsWritten)
{
    const Literal& c = GetParam();
    // The text enters as Unicode and the result is held in code page 850, so the Text branch
    // converts back with the same code page before comparing; "Stück" would not match otherwise.
    auto value = literalValue(QString::fromUtf8(c.text), platform::runtime::CodePage::Cp850);
    ASSERT_TRUE(value.ok());
    // This has to stop the test on a mismatch, because the switch picks the accessor by the
    // expected type, not by the one returned.
    ASSERT_EQ(value->type(), c.type) << c.text;
    switch (c.type) {
    case ValueType::Text:
        EXPECT_EQ(platform::runtime::toUtf8(value->asText(), platform::runtime::CodePage::Cp850), c.value);
        break;
    case ValueType::Number:
        // std::stod throws on text that is no number, so the expected string must be in C form:
        // "19" for the input "  19.000".
        EXPECT_DOUBLE_EQ(value->asNumber(), std::stod(c.value));
        break;
    default:
        // Any expected string other than "T" counts as false.
        EXPECT_EQ(value->asLogic(), std::string(c.value) == "T");
    }
}

// Outer blanks go first, then one enclosing pair of quotes, apostrophes or brackets. The Upper
// case starts with a quote but ends with a parenthesis, so nothing is stripped and the whole text
// remains. Empty input and an empty pair of quotes both give empty Text.
INSTANTIATE_TEST_SUITE_P(Cases, VariableValue,
                         ::testing::Values(Literal{" \"Hallo Welt\" ", ValueType::Text, "Hallo Welt"},
                                           Literal{" '01.01.2026' ", ValueType::Text, "01.01.2026"},
                                           Literal{"[Stück]", ValueType::Text, "Stück"},
                                           Literal{" \"\" ", ValueType::Text, ""}, Literal{"", ValueType::Text, ""},
                                           Literal{" \"/home/bilder/\" ", ValueType::Text, "/home/bilder/"},
                                           // A quote inside the value stays part of it: nothing is evaluated.
                                           Literal{" \"Müller \"Bau\" GmbH\" ", ValueType::Text, "Müller \"Bau\" GmbH"},
                                           Literal{" \"x\" + Upper(\"y\") ", ValueType::Text, "\"x\" + Upper(\"y\")"},
                                           Literal{"Date()", ValueType::Text, "Date()"},
                                           Literal{"  19.000", ValueType::Number, "19"},
                                           Literal{"-2.5", ValueType::Number, "-2.5"},
                                           Literal{".T.", ValueType::Logic, "T"},
                                           Literal{".n.", ValueType::Logic, "F"}));

// The parameterised suite registers as Cases/VariableValue, so this plain test can use the same
// name. Code page 850 has no euro sign, and the error must quote the text so that the user can
// find it.
TEST(VariableValue, ACharacterTheTablesCannotHoldIsRefused)
{
    auto value = literalValue(QStringLiteral("\"Preis in €\""), platform::runtime::CodePage::Cp850);
    ASSERT_FALSE(value.ok());
    EXPECT_NE(value.error().message.find("Preis in €"), std::string::npos);
}

} // namespace
