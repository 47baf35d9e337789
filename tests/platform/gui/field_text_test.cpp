/*
 * Checks how a field's type, length and decimals govern text on its way in and out. The same kind
 * of FieldSpec feeds FieldEdit, which filters single keys, and FieldText, which converts whole
 * texts to values and back. MultiLineEdit is tested apart, for line breaks that take two places in
 * storage but one on screen.
 */
#include "platform/gui/field_edit.h"
#include "platform/gui/field_text.h"
#include "platform/gui/multi_line_edit.h"

#include <QTest>
#include <gtest/gtest.h>

using platform::dataserver::FieldSpec;
using platform::dataserver::FieldValue;
using platform::gui::FieldEdit;
using platform::gui::FieldText;
using platform::gui::MultiLineEdit;

namespace {

FieldSpec field(char type, int length, int decimals = 0)
{
    FieldSpec spec;
    spec.type = type;
    spec.length = length;
    spec.decimals = decimals;
    return spec;
}

struct Typing {
    FieldSpec spec;
    const char* typed;
    const char* shown;
};

} // namespace

TEST(FieldEditOfAField, TypingFollowsWhatTheFieldHolds)
{
    // For N 12,2 the comma and two decimals take three of the twelve places, which leaves nine: of
    // 1234567890 the 0 is refused.
    const Typing cases[] = {
        {field('N', 12, 2), "1234,56", "1234,56"},
        {field('N', 12, 2), "12.5", "12,5"},           // the point of the number pad is the comma
        {field('N', 12, 2), "1,234", "1,23"},          // two decimals at most
        {field('N', 12, 2), "1234567890", "123456789"},  // nine places before the comma
        {field('N', 12, 2), "-7a,5", "-7,5"},          // letters refused
        {field('N', 2, 0), "123,4", "12"},             // no comma without decimals
        {field('D', 8), "24122026", "24.12.2026"},
        {field('C', 5), "abcdefg", "abcde"},
        {field('C', 10), "Grüße€", "Grüße"},           // the tables' code page has no euro sign
    };
    for (const Typing& c : cases) {
        SCOPED_TRACE(c.typed);
        FieldEdit edit;
        edit.setField(c.spec);
        edit.show();
        for (const QChar ch : QString::fromUtf8(c.typed)) {
            // The character travels as the event's text with an unknown key code, so ü and € can
            // be typed without a key of their own.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QCoreApplication::sendEvent(&edit, &press);
        }
        EXPECT_EQ(edit.text().toStdString(), c.shown);
    }
}

TEST(FieldEditOfAField, UpperCaseAndAnyCharacterPicture)
{
    FieldEdit edit;
    edit.setUpperCase(true);
    edit.setPicture(QStringLiteral("XXX"));
    edit.show();
    // The hyphen passes an X slot unchanged, and the fourth key finds no slot.
    QTest::keyClicks(&edit, "de-x");
    EXPECT_EQ(edit.text(), "DE-");
}

TEST(FieldText, ShowsAndReadsTheValuesOfFields)
{
    EXPECT_EQ(FieldText::show(FieldValue(12.5), field('N', 12, 2)), "12,50");
    EXPECT_EQ(FieldText::show(FieldValue(QStringLiteral("Meier   ")), field('C', 8)), "Meier");
    EXPECT_EQ(FieldText::show(FieldValue(platform::runtime::Date()), field('D', 8)), "");
    EXPECT_EQ(FieldText::show(FieldValue(platform::runtime::Date::fromYmd(2026, 3, 1)), field('D', 8)), "01.03.2026");

    EXPECT_EQ(FieldText::read(QStringLiteral("1234,5"), field('N', 12, 2)), FieldValue(1234.5));
    // An empty number reads as zero, not as a failure.
    EXPECT_EQ(FieldText::read(QString(), field('N', 12, 2)), FieldValue(0.0));
    // A date mask without digits reads as the empty date, whereas 31.02.2026 below is refused.
    EXPECT_EQ(FieldText::read(QStringLiteral("  .  .    "), field('D', 8)), FieldValue(platform::runtime::Date()));
    EXPECT_FALSE(FieldText::read(QStringLiteral("31.02.2026"), field('D', 8))) << "no such day";
    EXPECT_FALSE(FieldText::read(QStringLiteral("zwölf"), field('N', 12, 2)));
    EXPECT_FALSE(FieldText::read(QStringLiteral("sechs!"), field('C', 5))) << "longer than the field";
    EXPECT_EQ(FieldText::read(QStringLiteral("J"), field('L', 1)), FieldValue(true));
}

TEST(MultiLineEdit, LineBreaksAreStoredAsCrLfAndCountTwice)
{
    MultiLineEdit edit;
    edit.setFieldWidth(10);
    edit.show();
    // The two trailing blanks are dropped; 3 + 2 + 3 leaves eight of ten places used, so g and h
    // still fit.
    ASSERT_TRUE(edit.setValue(QStringLiteral("abc\r\ndef  ")).ok());
    EXPECT_EQ(edit.toPlainText(), "abc\ndef");
    EXPECT_EQ(edit.value(), "abc\r\ndef");
    edit.moveCursor(QTextCursor::End);
    QTest::keyClicks(&edit, "ghij");
    EXPECT_EQ(edit.value(), "abc\r\ndefgh") << "ten stored characters, the rest refused";
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(edit.value(), "abc\r\ndefgh");
    // 5 + 2 + 4 makes eleven, one more than the field holds.
    EXPECT_FALSE(edit.setValue(QStringLiteral("12345\r\n6789")).ok());
    EXPECT_EQ(edit.value(), "abc\r\ndefgh") << "a refused value leaves the edit as it was";
}
