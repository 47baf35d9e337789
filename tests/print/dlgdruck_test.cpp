// The page-margin dialog on its own: four margins in, four out; zeros unless OK took valid ones.
#include "print/dlgdruck.h"

#include "platform/gui/field_edit.h"
#include "scripted_message_service.h"

#include <gtest/gtest.h>

namespace {

using platform::gui::FieldEdit;
using telv::test::ScriptedMessageService;

// The tests use the result at once, so the name has to be that of a margin field in the dialog.
FieldEdit* edit(DLGDRUCK& margins, const char* name)
{
    return margins.control<FieldEdit>(QString::fromLatin1(name));
}

TEST(PageMargins, TheGivenMarginsAreShownAndOkAnswersWhatWasTyped)
{
    ScriptedMessageService messages;
    DLGDRUCK margins(nullptr, 1.5, 2, 0.8, 0.8);
    EXPECT_EQ(margins.OBEN(), 0.0);  // nothing until OK
    EXPECT_EQ(margins.windowTitle(), QStringLiteral("Abstände:"));
    messages.expectDialog<DLGDRUCK>(QStringLiteral("dlgDruck_vo"), [](DLGDRUCK& shown) {
        EXPECT_EQ(edit(shown, "SLEO")->text(), QStringLiteral("1,50"));
        EXPECT_EQ(edit(shown, "SLEU")->text(), QStringLiteral("2,00"));
        // An emptied field counts as zero: LINKS() answers 0.0 after OK although the dialog was
        // given 0.8.
        edit(shown, "SLEL")->clear();
        // The upper end of the range, 9,9, is still accepted; it is typed with a decimal comma.
        edit(shown, "SLER")->setText(QStringLiteral("9,9"));
        shown.PSHOK();
    });
    margins.Show();
    EXPECT_EQ(margins.OBEN(), 1.5);
    EXPECT_EQ(margins.UNTEN(), 2.0);
    EXPECT_EQ(margins.LINKS(), 0.0);
    EXPECT_EQ(margins.RECHTS(), 9.9);
}

TEST(PageMargins, AMarginOutsideTheDefinitionsRangeIsRefusedAndCancelAnswersZeros)
{
    ScriptedMessageService messages;
    DLGDRUCK margins(nullptr, 1, 1, 1, 1);
    messages.expectDialog<DLGDRUCK>(QStringLiteral("dlgDruck_vo"), [&messages](DLGDRUCK& shown) {
        // 10 lies above the range and -1 below it. Each refusal shows its box and leaves the
        // dialog open, so one handler can try both values before it cancels.
        for (const char* wrong : {"10", "-1"}) {
            edit(shown, "SLEU")->setText(QString::fromLatin1(wrong));
            messages.expectBox(QStringLiteral("HINWEIS!"), QStringLiteral("Ein Rand kann 0,0 bis 9,9 cm breit sein."));
            shown.PSHOK();
            EXPECT_EQ(shown.UNTEN(), 0.0);
        }
        shown.PSHABBRUCH();
    });
    margins.Show();
    // The margins given were 1 each, so answering them after a cancel would make this sum 4.
    EXPECT_EQ(margins.OBEN() + margins.UNTEN() + margins.LINKS() + margins.RECHTS(), 0.0);
}

} // namespace
