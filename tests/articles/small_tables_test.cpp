// The units and VAT-rates dialogs from the main menu: blank records typed into the grid, the
// delete question with its icon, and articles that keep their copies of deleted entries.
#include "article_fixture.h"
#include "articles/dtadlgeinheit.h"
#include "articles/dtadlgmwst.h"

#include "shell/winshell.h"
#include "util/filldlg.h"

#include <QPushButton>

using platform::gui::MessageAnswer;
using platform::gui::MessageIcon;
using telv::test::ArticleFixture;
using telv::test::StoredRecord;

namespace {

// Members are built in declaration order, so the articles are registered before WINSHELL is
// constructed. Swapping the two would build the shell first.
class SmallTables : public ArticleFixture {
protected:
    telv::test::ArticlesRegistered registered;
    WINSHELL shell;
};

// The text names no entry, so one constant serves both dialogs. The comparison needs the question
// marks exactly as they stand.
const QString kDelete = QStringLiteral("Möchten Sie wirklich > ??? < löschen?");

} // namespace

TEST_F(SmallTables, UnitsAreTypedIntoTheGridAndDeletedAfterTheQuestion)
{
    addArticles({{"Z1", "Zelt", 10, 1, 19, "Tag"}});
    // Counting before the dialog opens keeps the test independent of how many units the installer
    // provides. Later checks are written as offsets from this number.
    const std::size_t shipped = stored(QStringLiteral("Einheit.dbf"), {"E_EINHEIT"}).size();
    // The handler has to be queued before the menu command runs, because it drives the dialog
    // while that command is still being carried out.
    messages.expectDialog<DTADLGEINHEIT>(QStringLiteral("dtadlgEinheit_VO"), [this, shipped](DTADLGEINHEIT& dialog) {
        EXPECT_EQ(dialog.windowTitle(), " E I N H E I T ");
        EXPECT_EQ(shell.COUNTCHILD(QStringLiteral("DTADLGEINHEIT")), 1) << "registered while open";
        auto* neu = dialog.control<QPushButton>(QStringLiteral("PSHNEU"));
        neu->click();
        neu->click();
        EXPECT_EQ(stored(QStringLiteral("Einheit.dbf"), {"E_EINHEIT"}).size(), shipped + 2) << "two blank units";
        QAbstractItemModel& rows = *dialog.grid()->model();
        // After two new rows the current one is the second blank, which is why the typed values
        // turn up at index shipped + 1 further down.
        const int row = dialog.grid()->currentIndex().row();
        rows.setData(rows.index(row, 1), QStringLiteral("Tag"), Qt::EditRole);
        rows.setData(rows.index(row, 2), QStringLiteral("pro Tag"), Qt::EditRole);
        // The check mark in column 0 is what reads back as "J" in E_VORGABE.
        rows.setData(rows.index(row, 0), Qt::Checked, Qt::CheckStateRole);
        // Answering No has to leave both new units in place, so the count after closing is still
        // shipped + 2.
        messages.expectBox(QStringLiteral("L Ö S C H E N !"), kDelete, MessageAnswer::No);
        dialog.PSHLOESCHEN();
        dialog.control<QPushButton>(QStringLiteral("PSHOK"))->click();
    });
    shell.runCommand(QStringLiteral("MENEINHEIT"));
    EXPECT_EQ(shell.COUNTCHILD(QStringLiteral("DTADLGEINHEIT")), 0);
    const std::vector<StoredRecord> units = stored(QStringLiteral("Einheit.dbf"), {"E_EINHEIT", "E_BESCHR", "E_VORGABE"});
    // This has to be an ASSERT, since the next check indexes units[shipped + 1] and would read
    // past the end of a shorter list.
    ASSERT_EQ(units.size(), shipped + 2);
    EXPECT_EQ(units[shipped + 1], (StoredRecord{{"E_EINHEIT", "Tag"}, {"E_BESCHR", "pro Tag"}, {"E_VORGABE", "J"}}));
    EXPECT_EQ(FILLDLG().EINHEIT().size(), shipped + 2);

    messages.expectDialog<DTADLGEINHEIT>(QStringLiteral("dtadlgEinheit_VO"), [this](DTADLGEINHEIT& dialog) {
        // The row is looked up by its description, so the test does not rely on the grid showing
        // units in record order.
        for (int row = 0; row < dialog.grid()->rowCountShown(); ++row)
            if (dialog.grid()->cellText(row, 2).trimmed() == QLatin1String("pro Tag"))
                dialog.grid()->selectRow(row);
        messages.expectBox(QStringLiteral("L Ö S C H E N !"), kDelete, MessageAnswer::Yes);
        dialog.control<QPushButton>(QStringLiteral("PSHLOESCHEN"))->click();
        dialog.PSHOK();
    });
    shell.runCommand(QStringLiteral("MENEINHEIT"));
    // Two units were added and one deleted, which leaves shipped + 1: the remaining extra is the
    // first blank one.
    EXPECT_EQ(stored(QStringLiteral("Einheit.dbf"), {"E_EINHEIT"}).size(), shipped + 1);
    EXPECT_EQ(storedArticles({"A_EINHEIT"}).front().value("A_EINHEIT"), "Tag") << "the article keeps its unit";
}

TEST_F(SmallTables, RatesStartAtZeroAndTheDeleteQuestionShowsTheStopIcon)
{
    messages.expectDialog<DTADLGMWST>(QStringLiteral("dtadlgMWST_VO"), [this](DTADLGMWST& dialog) {
        EXPECT_EQ(dialog.windowTitle(), " M W S T ");
        dialog.PSHNEU();
        const int row = dialog.grid()->currentIndex().row();
        EXPECT_EQ(dialog.grid()->cellText(row, 0).trimmed(), "0");
        EXPECT_EQ(dialog.grid()->cellText(row, 1).trimmed(), "0,000");
        QAbstractItemModel& rows = *dialog.grid()->model();
        // Just the rate is typed. M_NR keeps its starting zero and is expected as "0.00" in the
        // stored record.
        rows.setData(rows.index(row, 1), QStringLiteral("16"), Qt::EditRole);
        messages.expectBox(QStringLiteral("L Ö S C H E N !"), kDelete, MessageAnswer::No);
        dialog.PSHLOESCHEN();
        dialog.PSHOK();
    });
    shell.runCommand(QStringLiteral("MENMWST"));
    // The delete question is the last box the handler causes, so back() is the entry whose icon
    // matters here.
    EXPECT_EQ(messages.interactions().back().icon, MessageIcon::Stop);
    EXPECT_EQ(stored(QStringLiteral("MWST.dbf"), {"M_NR", "M_MWST", "M_VORGABE"}),
              (std::vector<StoredRecord>{{{"M_NR", "1.00"}, {"M_MWST", "19.00"}, {"M_VORGABE", "J"}},
                                         {{"M_NR", "2.00"}, {"M_MWST", "7.00"}, {"M_VORGABE", "N"}},
                                         {{"M_NR", "0.00"}, {"M_MWST", "16.00"}, {"M_VORGABE", "N"}}}));
}
