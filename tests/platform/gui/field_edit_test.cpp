/*
 * Types into, pastes into and sets a FieldEdit, then compares the value it holds. Typed keys are
 * judged one at a time, so a refused key leaves the others in place, whereas a set or pasted value
 * is taken or refused as a whole. A table of pictures drives one parameterized test; the remaining
 * tests cover width, emptiness and the changed flag.
 */
#include "platform/gui/field_edit.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using platform::gui::FieldEdit;

namespace {

struct TypingCase {
    const char* picture;
    const char* typed;
    const char* shown;
};

// GoogleTest finds this by argument-dependent lookup and prints a failing case as text instead of
// raw bytes.
void PrintTo(const TypingCase& c, std::ostream* os)
{
    *os << '"' << c.typed << "\" in \"" << c.picture << '"';
}

class FieldEditPicture : public ::testing::TestWithParam<TypingCase> {};

} // namespace

TEST_P(FieldEditPicture, TypingFollowsThePicture)
{
    const TypingCase& c = GetParam();
    FieldEdit edit;
    edit.setPicture(c.picture);
    edit.show();
    QTest::keyClicks(&edit, c.typed);
    EXPECT_EQ(edit.value().toStdString(), c.shown);
}

// In "99999.99", typing 12.5 puts 1 and 2 in the first places; the point then pushes them to the
// end of the five, giving 00012., and 5 follows. Names are built from the index because a test
// name may hold only letters, digits and underscores, and the pictures contain points.
INSTANTIATE_TEST_SUITE_P(Pictures, FieldEditPicture, ::testing::Values(
    TypingCase{"99999", "12345", "12345"},
    TypingCase{"99999", "123456", "12345"},        // sixth digit refused
    TypingCase{"99999", "12a3", "123"},            // letters refused
    TypingCase{"999999999", "000000042", "000000042"},
    TypingCase{"99999.99", "1234567", "12345.67"}, // fixed point inserted
    TypingCase{"99999.99", "00012.50", "00012.50"}, // typed point accepted where the picture has one
    TypingCase{"99999.99", "12.5", "00012.5"},     // typed early, it fills the digits up with zeros
    TypingCase{"99999.99", "1.2.3", "00001.23"},   // a second point has no place and is refused
    TypingCase{"99.99.9999", "24122026", "24.12.2026"},
    TypingCase{"99.99.9999", "24.12.2026", "24.12.2026"},
    TypingCase{"99.99.9999", "1.2.2026", "01.02.2026"},
    TypingCase{"99.99.9999", "1-2", "12"},         // no such fixed character
    TypingCase{"999.999", "19", "19"},
    TypingCase{"99999.99", "    1.50", "    1.50"}, // blanks stand for unused digits
    TypingCase{"999.999", "019000", "019.000"},
    TypingCase{"999.999", "7.5", "007.5"},
    TypingCase{"99999.99", "12,5", "00012.5"},     // a decimal comma types the point
    TypingCase{"99.99.9999", "1,2,2026", "01.02.2026"},
    TypingCase{"XX.99", "a,1", "a,.1"},            // a text slot keeps the comma
    TypingCase{"99999", "1,2", "12"}),             // no point to stand for
    [](const ::testing::TestParamInfo<TypingCase>& info) { return "Case" + std::to_string(info.index); });

TEST(FieldEdit, InputLongerThanTheFieldIsRefused)
{
    FieldEdit edit;
    edit.setFieldWidth(5);
    edit.show();
    QTest::keyClicks(&edit, "ABCDEFG");
    EXPECT_EQ(edit.value(), "ABCDE");

    EXPECT_FALSE(edit.setValue("ABCDEF").ok());
    EXPECT_EQ(edit.value(), "ABCDE") << "a refused value leaves the field as it was";
    EXPECT_TRUE(edit.setValue("XY").ok());
    EXPECT_EQ(edit.value(), "XY");
}

TEST(FieldEdit, PasteLongerThanTheFieldIsRefusedNotCut)
{
    FieldEdit edit;
    edit.setFieldWidth(5);
    ASSERT_TRUE(edit.setValue("AB").ok());
    edit.selectAll();
    // insert() replaces the selection, so a paste cut to fit would leave 12345; refusal must also
    // keep the selected AB.
    edit.insert("1234567");
    EXPECT_EQ(edit.value(), "AB");
}

TEST(FieldEdit, EmptyMeansBlanksOnly)
{
    FieldEdit edit;
    ASSERT_TRUE(edit.setValue("   ").ok());
    EXPECT_TRUE(edit.isEmpty());
    ASSERT_TRUE(edit.setValue(" 1 ").ok());
    EXPECT_FALSE(edit.isEmpty());
}

TEST(FieldEdit, ChangedOnlyByTheUser)
{
    FieldEdit edit;
    edit.show();
    ASSERT_TRUE(edit.setValue("00042").ok());
    EXPECT_FALSE(edit.isChanged());
    QTest::keyClicks(&edit, "7");
    EXPECT_TRUE(edit.isChanged());
    // Setting a value clears the flag even after typing, so it speaks for the time since the last
    // setValue.
    ASSERT_TRUE(edit.setValue("00043").ok());
    EXPECT_FALSE(edit.isChanged());
}

TEST(FieldEdit, ValueIsFittedIntoThePicture)
{
    FieldEdit edit;
    edit.setPicture("99.99.9999");
    ASSERT_TRUE(edit.setValue("01022026").ok());
    EXPECT_EQ(edit.value(), "01.02.2026");
    EXPECT_FALSE(edit.setValue("1.2.2026x").ok());
}
