/*
 * Edits the dunning levels in their settings window and checks when the changes reach the table:
 * on changing the page and before the tone list opens. The window works on its own table object,
 * while levelField reads the same records through a second one, so it sees stored values and not
 * merely typed ones. The handlers for nested dialogs are registered from within the handler of the
 * settings window, just before the button that opens them.
 */
#include "dunning/dtadlgmahneinstell.h"
#include "dunning_window_fixture.h"

#include "db/settings/dbm_frist.h"
#include "platform/gui/field_edit.h"
#include "platform/gui/gridbrowser.h"
#include "platform/gui/multi_line_edit.h"
#include "util/dlgauswahl.h"

#include <QCheckBox>
#include <QLineEdit>

using telv::test::DunningWindowFixture;

namespace {

class DunningSettings : public DunningWindowFixture {
protected:
    // A field of the level record of that code, trimmed.
    QString levelField(const char* art, const char* field) const
    {
        // Opened and closed on each call, so it holds no position or buffer from an earlier read.
        // An unknown code leaves the result empty.
        dbM_Frist levels;
        QString value;
        for (levels.GoTop(); !levels.EoF(); levels.Skip(1))
            if (levels.ART.value().toText().trimmed() == QLatin1String(art)) {
                const auto stored = levels.FIELDGET(QString::fromLatin1(field));
                using Kind = platform::dataserver::FieldValue::Kind;
                // Every kind becomes text so one comparison fits all: a fee of 7.5 reads "7.50",
                // 14 days read "14.00", and a switch reads "T" or "F".
                value = stored.kind() == Kind::Number  ? QString::number(stored.toNumber(), 'f', 2)
                        : stored.kind() == Kind::Logic ? QString::fromLatin1(stored.toLogic() ? "T" : "F")
                                                       : stored.toText().trimmed();
                break;
            }
        levels.Close();
        return value;
    }
    // Registers the answer for the next tone list; the list itself opens later, from PSHVORLAGE.
    // An empty tone means cancel.
    void pick(const char* tone)
    {
        m_messages.expectDialog<dlgauswahl>(QStringLiteral("dlgAuswahl_VO"), [tone](dlgauswahl& list) {
            auto* lines = list.findChild<platform::gui::ListBox*>(QStringLiteral("LSTAW1"));
            for (int row = 0; row < lines->count(); ++row)
                if (lines->item(row)->text().trimmed() == QLatin1String(tone))
                    lines->setCurrentRow(row);
            // Tests the first character, which is the terminating zero for an empty tone.
            if (*tone)
                list.pshOK();
            else
                list.pshAbbruch();
        });
    }
};

} // namespace

TEST_F(DunningSettings, TheLevelsAreEditedOnTheirPagesAndStoredWhenLeft)
{
    m_messages.expectDialog<DTADLGMAHNEINSTELL>(QStringLiteral("dtadlgMahnEinstell_VO"), [this](DTADLGMAHNEINSTELL& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Mahnwesen"));
        auto* grid = d.findChild<platform::gui::GridBrowser*>(QStringLiteral("GRDBROWSER"));
        ASSERT_EQ(grid->rowCountShown(), 4) << "the shipped levels M0 to M3";
        // Rows count from 0, so this is the second level, M1. The edits below all go to this
        // record.
        grid->selectRow(1);
        EXPECT_EQ(d.table()->FIELDGET(QStringLiteral("ART")).toText().trimmed(), QStringLiteral("M1"));

        // Fee, days and the switch on "Grunddaten", stored when another page is selected.
        d.pages()->select(QStringLiteral("TABMAHNGRUNDDATEN"));
        platform::gui::FormPage& basics = *d.pages()->page(1);
        EXPECT_EQ(basics.control<QLineEdit>(QStringLiteral("W1"))->text(), QStringLiteral("EUR"));
        // Typed with a decimal comma, and read back below with a point because levelField formats
        // the number itself.
        ASSERT_TRUE(basics.control<platform::gui::FieldEdit>(QStringLiteral("MAHNGEB"))->setValue(QStringLiteral("7,50")));
        ASSERT_TRUE(basics.control<platform::gui::FieldEdit>(QStringLiteral("TDRIST"))->setValue(QStringLiteral("14")));
        basics.control<QCheckBox>(QStringLiteral("N_ERSTELLT"))->setChecked(false);
        // Selecting the page is what triggers the storing, so the reads below must come after it.
        d.pages()->select(QStringLiteral("TABMAHNNORMAL"));
        EXPECT_EQ(levelField("M1", "MAHNGEB"), QStringLiteral("7.50"));
        EXPECT_EQ(levelField("M1", "TDRIST"), QStringLiteral("14.00"));
        EXPECT_EQ(levelField("M1", "N_ERSTELLT"), QStringLiteral("F"));

        // The texts of a tone page, stored when the window closes.
        platform::gui::FormPage& normal = *d.pages()->page(3);
        ASSERT_TRUE(normal.control<platform::gui::MultiLineEdit>(QStringLiteral("N_NORMAL"))
                        ->setValue(QStringLiteral("Bitte zahlen Sie bis ##ZD##.")));

        // The tone pick stores first; a cancelled pick keeps the tone.
        const QString tone = levelField("M1", "VORLAGE");
        pick("");
        d.PSHVORLAGE();
        EXPECT_EQ(levelField("M1", "VORLAGE"), tone);
        // The text typed on the tone page is in the table although the list was cancelled and the
        // window is still open.
        EXPECT_EQ(levelField("M1", "N_NORMAL"), QStringLiteral("Bitte zahlen Sie bis ##ZD##."));
        // Even a cancelled pick ends on page 1, the one with the basic data, not on the tone page
        // it was started from.
        EXPECT_EQ(d.pages()->selected(), 1);
        pick("energisch");
        d.PSHVORLAGE();
        EXPECT_EQ(levelField("M1", "VORLAGE"), QStringLiteral("energisch"));
        d.PSHABBRUCH();
    });
    m_shell->menu().actions(QStringLiteral("MAHNEINSTELL")).front()->trigger();
    // Read after the window has closed: the fee of 7,50 went to M1 alone.
    EXPECT_EQ(levelField("M0", "MAHNGEB"), QStringLiteral("0.00")) << "the other levels keep theirs";
}
