// The from/to dates of a print of several invoices: which ranges OK takes.
#include "invoices/dlgrevonbis.h"

#include "platform/gui/field_edit.h"
#include "scripted_message_service.h"

#include <gtest/gtest.h>

namespace {

using platform::gui::FieldEdit;
using platform::runtime::Date;
using telv::test::ScriptedMessageService;

struct Case {
    const char* from;
    const char* to;
    int wahl;  // after the first OK; 0: refused, the dialog waits
};

TEST(DateRange, OkTakesARangeWithAtLeastOneDateAndTheStartNotAfterTheEnd)
{
    // An end date alone is enough, a start date alone is not. Equal dates pass as a range of one
    // day, while 31.12.2011 to 01.01.2011 is refused because it runs backwards.
    const Case cases[] = {
        {"01.01.2011", "31.12.2011", 1},
        {"05.05.2011", "05.05.2011", 1},
        {"", "31.12.2011", 1},
        {"31.12.2011", "01.01.2011", 0},
        {"01.01.2011", "", 0},
        {"", "", 0},
        {"31.02.2011", "", 0},  // an impossible date is an empty one
    };
    for (const Case& c : cases) {
        ScriptedMessageService messages;
        DLGREVONBIS dialog(nullptr);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Rechnungsdruck "));
        messages.expectDialog<DLGREVONBIS>(QStringLiteral("re_dlgReVonBis_VO"), [&c](DLGREVONBIS& shown) {
            auto* from = shown.control<FieldEdit>(QStringLiteral("SLEVON"));
            from->setText(QString::fromLatin1(c.from));
            shown.control<FieldEdit>(QStringLiteral("SLEBIS"))->setText(QString::fromLatin1(c.to));
            shown.PSHOK();
            // A refused OK leaves the dialog open, so the handler cancels it to end Show. WAHL
            // must still be 0 after that cancel, which the check behind Show covers.
            if (c.wahl == 0) {
                EXPECT_EQ(shown.WAHL(), 0);
                // The field itself must be emptied: once the dots are removed, no digit of
                // 31.02.2011 may be left.
                if (QString::fromLatin1(c.from) == QLatin1String("31.02.2011")) {
                    EXPECT_TRUE(from->text().remove(QLatin1Char('.')).trimmed().isEmpty());
                }
                shown.PSHABBRUCH();
            }
        });
        dialog.Show();
        EXPECT_EQ(dialog.WAHL(), c.wahl) << c.from << " " << c.to;
        if (c.wahl == 1) {
            // In the row without a start, VON must equal what fromGerman makes of an empty text.
            EXPECT_EQ(dialog.VON(), Date::fromGerman(c.from));
            EXPECT_EQ(dialog.BIS(), Date::fromGerman(c.to));
        }
    }
}

} // namespace
