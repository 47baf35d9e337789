// German display of field values.
#include "platform/report/value_format.h"

#include <gtest/gtest.h>

namespace {

using platform::report::ValueFormat;
using platform::runtime::Date;
using platform::runtime::Value;

// One case: the pattern and expected text are UTF-8, while text values hold Cp850 bytes as a table
// field does.
struct Shown {
    const char* pattern;
    Value value;
    const char* text;
};

class FieldValueShown : public ::testing::TestWithParam<Shown> {};

TEST_P(FieldValueShown, AsTheOfficeReadsIt)
{
    const Shown& c = GetParam();
    // The code page matters for text values: the bytes 94 and E1 must come out as ö and ß.
    EXPECT_EQ(
        ValueFormat(QString::fromUtf8(c.pattern)).format(c.value, platform::runtime::CodePage::Cp850).toStdString(),
        c.text);
}

// A 0 in the pattern forces a digit and a # allows one, so "#.##0,##" shows 2 as "2" and 2.5 as
// "2,5". A value that rounds to zero loses its minus sign: -0.004 gives "0,00". An empty pattern
// leaves the form to the value: a field number keeps its two decimals, text loses trailing blanks,
// and an empty date or value gives an empty string.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldValueShown,
    ::testing::Values(Shown{"#.##0,00", Value::number(1234.5), "1.234,50"},
                      Shown{"#.##0,00", Value::number(-0.004), "0,00"}, Shown{"#.##0,00", Value::number(2.675), "2,68"},
                      Shown{"#.##0,00 €", Value::number(1234567.891), "1.234.567,89 €"},
                      Shown{"0,00", Value::number(1234.5), "1234,50"}, Shown{"#.##0,##", Value::number(2), "2"},
                      Shown{"#.##0,##", Value::number(2.5), "2,5"}, Shown{"0,# %", Value::number(19), "19 %"},
                      Shown{"0,# %", Value::number(5.5), "5,5 %"}, Shown{"0", Value::number(17), "17"},
                      Shown{"", Value::fieldNumber(1234.5, 12, 2), "1.234,50"},
                      Shown{"", Value::date(Date::fromYmd(2026, 12, 31)), "31.12.2026"},
                      Shown{"", Value::date(Date()), ""},
                      Shown{"TT.MM.JJ", Value::date(Date::fromYmd(2026, 3, 5)), "05.03.26"},
                      Shown{"MMMM JJJJ", Value::date(Date::fromYmd(2026, 3, 5)), "März 2026"},
                      Shown{"", Value::text("Bau Schmidt KG   "), "Bau Schmidt KG"},
                      Shown{"", Value::text("zwei\r\nZeilen"), "zwei\nZeilen"},
                      Shown{"", Value::text("Gr\x94\xe1\x65"), "Größe"}, Shown{"", Value::logic(true), "Ja"},
                      Shown{"", Value(), ""}));

} // namespace
