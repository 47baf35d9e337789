/*
 * Creates the holiday table by opening its dialog, fills and deletes rows through the grid, and
 * then checks that the remaining holiday moves a due date. The dialog part runs inside the handler
 * registered with m_messages, while the menu action is being triggered. The date checks come after
 * it, because they read what the dialog left in the table.
 */
#include "dunning/dtadlgfeiertage.h"
#include "dunning_window_fixture.h"

#include "dunning/working_days.h"
#include "platform/gui/gridbrowser.h"

#include <QAction>
#include <QFile>

using platform::gui::MessageAnswer;
using platform::runtime::Date;
using telv::test::DunningWindowFixture;

namespace {

class Holidays : public DunningWindowFixture {};

} // namespace

TEST_F(Holidays, TheMenuMakesTheTableAndItsHolidaysMoveDueDates)
{
    // Without the file, opening the dialog has to create an empty table, which the row count of 0
    // and the later exists() check confirm.
    QFile::remove(file(QStringLiteral("Feier.DBF")));
    m_messages.expectDialog<DTADLGFEIERTAGE>(QStringLiteral("dtadlgFeiertage_VO"), [this](DTADLGFEIERTAGE& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral(" F E I E R T A G E "));
        EXPECT_EQ(m_shell->COUNTCHILD(QStringLiteral("DTADLGFEIERTAGE")), 1);
        platform::gui::GridBrowser& grid = *d.grid();
        EXPECT_EQ(grid.rowCountShown(), 0);
        // Writes into the current row, so it relies on PSHNEU having made the new record current.
        // The edit role sends the values through the model as typing does.
        const auto type = [&grid](const char* day, const char* month, const char* text) {
            const int row = grid.currentIndex().row();
            const QString values[] = {QString::fromLatin1(day), QString::fromLatin1(month), QString::fromUtf8(text)};
            for (int column = 0; column < 3; ++column)
                EXPECT_TRUE(grid.model()->setData(grid.model()->index(row, column), values[column], Qt::EditRole));
        };
        d.PSHNEU();
        type("24", "12", "Heiligabend");
        d.PSHNEU();
        type("31", "12", "Silvester");
        const QString question = QStringLiteral("Möchten Sie wirklich > ??? < löschen?");
        m_messages.expectBox(QStringLiteral("L Ö S C H E N !"), question, MessageAnswer::No);
        // The current row is still the last one added, 31.12., so the confirmed deletion removes
        // that one and 24.12. remains.
        d.PSHLOESCHEN();
        EXPECT_EQ(grid.rowCountShown(), 2);
        m_messages.expectBox(QStringLiteral("L Ö S C H E N !"), question, MessageAnswer::Yes);
        d.PSHLOESCHEN();
        EXPECT_EQ(grid.rowCountShown(), 1);
        d.PSHOK();
    });
    m_shell->menu().actions(QStringLiteral("MENFEIERTAGE")).front()->trigger();
    EXPECT_EQ(m_shell->COUNTCHILD(QStringLiteral("DTADLGFEIERTAGE")), 0);
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("Feier.DBF"))));

    dunning::WorkingDays days;
    // 24.12.2026 is a Thursday and in the table, so the date moves to Friday the 25th, which is
    // not in it. 31.12.2026 is a Thursday as well and stays, since its row was deleted.
    EXPECT_EQ(days.next(Date::fromYmd(2026, 12, 24)), Date::fromYmd(2026, 12, 25));
    EXPECT_EQ(days.next(Date::fromYmd(2026, 12, 31)), Date::fromYmd(2026, 12, 31));
}
