/*
 * Runs the dialog that maintains the list of salutations, opened from the main menu or constructed
 * directly on the shell. A script plays the user while the dialog is shown, editing through the
 * grid's model and pressing the dialog's buttons, and the stored table is compared afterwards. The
 * table lists its records in the order they were added, whereas the grid follows an index, so row
 * numbers and positions in storedSalutations differ.
 */
#include "customers/dlgdtaanrede.h"
#include "customer_fixture.h"

#include "db/master/dbkunden.h"
#include "shell/winshell.h"

#include <QAction>

using platform::gui::MessageAnswer;
using telv::test::CustomerFixture;

namespace {

class Salutations : public CustomerFixture {
protected:
    QStringList storedSalutations() const
    {
        // Gives the texts in file order, "Herr", "Frau", "Firma", with new records at the end. The
        // tests rely on this to tell which of two equal records is gone.
        QStringList texts;
        for (const auto& record : stored(QStringLiteral("Anrede.dbf"), {QStringLiteral("A_ANREDE")}))
            texts << record.value(QStringLiteral("A_ANREDE"));
        return texts;
    }
    // Stands before the shell so that it is constructed first and destroyed last; the shell's menu
    // finds the dialogs registered for its whole life.
    telv::test::CustomersRegistered registered;
    WINSHELL shell;
};

const QString kDeleteQuestion = QStringLiteral("Möchten Sie wirklich > ??? < löschen?");

} // namespace

TEST_F(Salutations, TheMainMenuOpensTheDialogAsAChild)
{
    messages.expectDialog<DLGDTAANREDE>(QStringLiteral("dtaAnrede_VO"), [this](DLGDTAANREDE& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "  A N R E D E");
        EXPECT_EQ(shell.COUNTCHILD(QStringLiteral("DLGDTAANREDE")), 1);
        dialog.PSHOK();
    });
    // trigger returns only after the scripted function has ended the dialog, so the child count
    // after it must be back at 0.
    shell.menu().actions(QStringLiteral("SYSANREDE")).front()->trigger();
    EXPECT_EQ(shell.COUNTCHILD(QStringLiteral("DLGDTAANREDE")), 0);
}

TEST_F(Salutations, NewRecordsAreTypedIntoTheGridAndDeletedAfterTheQuestion)
{
    DLGDTAANREDE dialog(&shell);  // on the shipped "Herr", "Frau" and "Firma"
    messages.expectDialog<DLGDTAANREDE>(QStringLiteral("dtaAnrede_VO"), [this](DLGDTAANREDE& d) {
        d.PSHNEU();
        d.PSHNEU();
        // Each press stores a blank record at once, before anything is typed: three shipped and
        // two blank ones make five.
        EXPECT_EQ(storedSalutations(), QStringList({"Herr", "Frau", "Firma", "", ""}));
        platform::gui::GridBrowser& grid = *d.grid();
        ASSERT_EQ(grid.rowCountShown(), 5);
        // The row is read once, and all the following edits go to it, so they fill one of the two
        // blank records and leave the other empty.
        const int row = grid.currentIndex().row();
        EXPECT_TRUE(grid.model()->setData(grid.model()->index(row, 0), QStringLiteral("Frau"), Qt::EditRole));
        EXPECT_TRUE(grid.model()->setData(grid.model()->index(row, 1), QStringLiteral("Sehr geehrte Frau"), Qt::EditRole));
        EXPECT_TRUE(grid.model()->setData(grid.model()->index(row, 2), Qt::Checked, Qt::CheckStateRole));
        EXPECT_FALSE(grid.model()->setData(grid.model()->index(row, 0), QString(21, QLatin1Char('x')), Qt::EditRole))
            << "longer than the field: refused";

        messages.expectBox(QStringLiteral("L Ö S C H E N !"), kDeleteQuestion, MessageAnswer::No);
        d.PSHLOESCHEN();
        EXPECT_EQ(stored(QStringLiteral("Anrede.dbf"), {"A_ANREDE", "A_ANBRIEF", "A_ANSCHL"}).size(), 5u);
        messages.expectBox(QStringLiteral("L Ö S C H E N !"), kDeleteQuestion, MessageAnswer::Yes);
        d.PSHLOESCHEN();
        d.PSHOK();
    });
    dialog.Show();
    const auto records = stored(QStringLiteral("Anrede.dbf"), {"A_ANREDE", "A_ANBRIEF", "A_ANSCHL"});
    ASSERT_EQ(records.size(), 4u);
    // Two records read "Frau" by now. "Frau" still standing second, before "Firma", shows that the
    // shipped one stayed and the typed one went.
    EXPECT_EQ(storedSalutations(), QStringList({"Herr", "Frau", "Firma", ""})) << "the edited record was current and is deleted";
}

// Deleting does not look at the customers. A customer carries the salutation as text of its own,
// so "Frau" stays in 00001 after the record is gone from the list.
TEST_F(Salutations, ASalutationCustomersCarryCanBeDeleted)
{
    addCustomers({{"00001", "Meier"}});  // the salutations are the shipped "Herr", "Frau" and "Firma"
    {
        // The block ends the table object before the dialog opens. The record is locked for the
        // assignment and released straight after it.
        dbkunden customers;
        customers.GoTop();
        customers.RLOCK();
        customers.K_ANREDE.assign(QStringLiteral("Frau"));
        customers.UNlock();
    }
    DLGDTAANREDE dialog(&shell);
    messages.expectDialog<DLGDTAANREDE>(QStringLiteral("dtaAnrede_VO"), [this](DLGDTAANREDE& d) {
        d.grid()->selectRow(1);  // "Frau", after "Firma" by the index
        messages.expectBox(QStringLiteral("L Ö S C H E N !"), kDeleteQuestion, MessageAnswer::Yes);
        d.PSHLOESCHEN();
        // Leaves by closing instead of PSHOK; the deletion was stored when it was confirmed and
        // stands either way.
        d.close();
    });
    dialog.Show();
    EXPECT_EQ(storedSalutations(), QStringList({"Herr", "Firma"}));
    EXPECT_EQ(storedCustomer("00001", {"K_ANREDE"}).value("K_ANREDE"), "Frau");
    EXPECT_EQ(shell.COUNTCHILD(QStringLiteral("DLGDTAANREDE")), 0);
}
