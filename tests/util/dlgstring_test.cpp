/*
 * Checks a dialog that asks for one line of text. Laenge() selects one of several input fields,
 * and Vorgabe(), Maske() and LenMax() then shape its content and decide whether OK is enabled.
 * Tests of the modal path register a script with ScriptedMessageService before Show(), because the
 * typing and clicking have to happen while Show() is running; rueck() is read afterwards.
 */
#include "util/dlgstring.h"

#include "scripted_message_service.h"

#include <QTest>
#include <gtest/gtest.h>

using telv::test::ScriptedMessageService;

namespace {

// The input field the dialog shows, typed into as the user would.
platform::gui::FieldEdit* shownField(dlgString& dlg)
{
    // isVisibleTo() tells whether the field would be visible if the dialog were, so this also
    // works before the dialog is shown. The result is null when no field is visible.
    for (auto* edit : dlg.oDCSLE)
        if (edit->isVisibleTo(&dlg))
            return edit;
    return nullptr;
}

} // namespace

TEST(dlgString, LengthPicksTheInputField)
{
    const std::vector<std::pair<int, const char*>> cases{
        {5, "SLE5"}, {10, "SLE10"}, {15, "SLE15"}, {20, "SLE20"}, {25, "SLE25"}};
    for (const auto& [length, name] : cases) {
        dlgString dlg;
        dlg.Laenge(length);
        ASSERT_NE(shownField(dlg), nullptr);
        EXPECT_EQ(shownField(dlg)->objectName(), name);
    }
}

TEST(dlgString, OkStaysDisabledUntilSomethingNonBlankIsTyped)
{
    dlgString dlg;
    dlg.Laenge(10);
    dlg.show();
    auto* field = shownField(dlg);
    EXPECT_FALSE(dlg.oDCpshOK->isEnabled());
    QTest::keyClicks(field, "  ");
    EXPECT_FALSE(dlg.oDCpshOK->isEnabled());
    QTest::keyClicks(field, "7");
    EXPECT_TRUE(dlg.oDCpshOK->isEnabled());
    // Removing the 7 leaves the two blanks, so the field is not empty here but still counts as
    // blank.
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_FALSE(dlg.oDCpshOK->isEnabled());
}

TEST(dlgString, DefaultEnablesOkFromTheStart)
{
    dlgString dlg;
    dlg.Laenge(10);
    dlg.Vorgabe("000000042");
    EXPECT_EQ(shownField(dlg)->text(), "000000042");
    EXPECT_TRUE(dlg.oDCpshOK->isEnabled());
}

TEST(dlgString, TextLongerThanTheMaximumDisablesOkAndWarns)
{
    dlgString dlg;
    dlg.Laenge(10);
    dlg.LenMax(9);
    dlg.show();
    auto* field = shownField(dlg);
    // Ten characters against a maximum of 9: the text is kept whole, and OK is blocked instead.
    // One Backspace brings it to exactly 9, which is allowed.
    QTest::keyClicks(field, "1234567890");
    EXPECT_EQ(field->text(), "1234567890") << "nothing is cut off";
    EXPECT_EQ(dlg.oDCTXTINFO->text(), "ACHTUNG ! Maximale Länge:   9  Zeichen.");
    EXPECT_FALSE(dlg.oDCpshOK->isEnabled());

    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_TRUE(dlg.oDCTXTINFO->text().isEmpty());
    EXPECT_TRUE(dlg.oDCpshOK->isEnabled());
}

TEST(dlgString, MaximumOfZeroKeepsTheEarlierOne)
{
    dlgString dlg;
    dlg.Laenge(5);
    dlg.LenMax(3);
    dlg.LenMax(0);
    // Four characters exceed the 3 that is still in force. The check also runs for a default,
    // without any typing.
    dlg.Vorgabe("1234");
    EXPECT_FALSE(dlg.oDCpshOK->isEnabled());
    EXPECT_EQ(dlg.oDCTXTINFO->text(), "ACHTUNG ! Maximale Länge:   3  Zeichen.");
}

TEST(dlgString, MaskShapesTheInputAndOkHandsItBack)
{
    ScriptedMessageService service;
    dlgString dlg;
    dlg.Laenge(10);
    dlg.Maske("99.99.9999");
    dlg.Caption("Buchungsdatum");
    dlg.txt("Datum:");
    service.expectDialog<dlgString>("dlgString_VO", [](dlgString& d) {
        // The x does not fit the digit position of the mask and is dropped, and the points come
        // from the mask, so 24x122026 becomes 24.12.2026.
        QTest::keyClicks(shownField(d), "24x122026");
        d.oDCpshOK->click();
    });
    EXPECT_EQ(dlg.Show(), QDialog::Accepted);
    EXPECT_EQ(dlg.rueck(), "24.12.2026");
}

TEST(dlgString, DefaultIsPutIntoTheFieldAgainOnceTheMaskIsSet)
{
    dlgString dlg;
    dlg.Laenge(10);
    // The default is set before the mask on purpose: its eight bare digits must be laid out again
    // when Maske() follows.
    dlg.Vorgabe("01022026");
    dlg.Maske("99.99.9999");
    EXPECT_EQ(shownField(dlg)->text(), "01.02.2026");
}

TEST(dlgString, CancelAfterTypingGivesAnEmptyResult)
{
    ScriptedMessageService service;
    dlgString dlg;
    dlg.Laenge(5);
    service.expectDialog<dlgString>("dlgString_VO", [](dlgString& d) {
        QTest::keyClicks(shownField(d), "12345");
        d.oDCpshAbbruch->click();
    });
    EXPECT_EQ(dlg.Show(), QDialog::Rejected);
    EXPECT_TRUE(dlg.rueck().isEmpty());
}

TEST(dlgString, WrongLengthTellsTheUserAndNeverShowsTheDialog)
{
    ScriptedMessageService service;
    service.expectBox("INFO!", "Falsche Länge angegeben.");
    dlgString dlg;
    // 12 is none of the lengths 5, 10, 15, 20 and 25 that have a field.
    dlg.Laenge(12);
    EXPECT_EQ(dlg.Show(), QDialog::Rejected);
    EXPECT_TRUE(dlg.rueck().isEmpty());
    EXPECT_EQ(service.interactions().size(), 1u) << "no dialog was run";
}

TEST(dlgString, OmittedLengthCancelsSilently)
{
    ScriptedMessageService service;
    dlgString dlg;
    // Unlike a wrong number, a missing length brings up no message box, yet Show() returns
    // Rejected as well.
    dlg.Laenge(std::nullopt);
    EXPECT_EQ(dlg.Show(), QDialog::Rejected);
    EXPECT_TRUE(service.interactions().empty());
}
