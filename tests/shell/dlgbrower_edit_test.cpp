/*
 * Runs the dialog that edits a browser's column layout and reads the result back through
 * FELDANZEIGE_BROWSER. The fixture installs a data folder, fills the global store and makes the
 * CHECKUSER call, so that KASSE1 has stored rows before a dialog opens. A test then changes rows
 * with the buttons or the editing table, answers the save question and reads the layout with a new
 * object instead of asking the dialog.
 */
#include "shell/dlgbrower_edit.h"
#include "shell/standardgrid.h"

#include "installed_data_folder.h"
#include "scripted_message_service.h"
#include "platform/gui/grid_array_server.h"
#include "util/global_store.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using platform::gui::MessageAnswer;
using platform::runtime::Value;
using telv::test::InstalledDataFolder;
using telv::test::ScriptedMessageService;

namespace {

// The members are built before the constructor body runs, so the folder exists when its path goes
// into the global store. The destructor body runs before they are destroyed, so AXITGLOBAL() is
// called while the folder object is still alive.
class LayoutDialog : public ::testing::Test {
protected:
    LayoutDialog()
    {
        SETGLOBAL("DBF", Value::text(folder.data().withSeparator()));
        SETGLOBAL("USER", Value::text("KASSE1"));
        FELDANZEIGE_BROWSER(QStringLiteral("KUNDENDIALOG"), QStringLiteral("CHECKUSER"));
    }
    ~LayoutDialog() override { AXITGLOBAL(); }

    static QStringList shownColumns()
    {
        return FELDANZEIGE_BROWSER(QStringLiteral("KUNDENDIALOG"), QStringLiteral("NORMALAUFRUF")).FELDNAMENLISTE();
    }
    // Collects the cells of one column from top to bottom as the grid shows them, so a moved row
    // is visible in the list. Columns and rows count from 0 here, whereas goTo() on the editing
    // table counts from 1.
    static QStringList gridColumn(DLGBROWER_EDIT& dialog, int column)
    {
        auto* grid = dialog.findChild<StandardGrid*>("GRDBROWSER");
        QStringList texts;
        for (int row = 0; row < grid->rowCountShown(); ++row)
            texts << grid->cellText(row, column);
        return texts;
    }
    // The box has to be announced before PSHOK(), because that call asks the question. Verifying
    // at once ties a missing box to this confirmation and not to a later one.
    void confirm(DLGBROWER_EDIT& dialog, MessageAnswer answer)
    {
        messages.expectBox("HINWEIS !", "Möchten Sie evtl. Änderungen speichern? ", answer);
        dialog.PSHOK();
        messages.verify();
    }

    InstalledDataFolder folder;
    ScriptedMessageService messages;
};

} // namespace

TEST_F(LayoutDialog, OpensOnTheUsersLayoutWithHiddenRows)
{
    DLGBROWER_EDIT dialog(nullptr, QStringLiteral("KUNDENDIALOG"));
    EXPECT_EQ(dialog.windowTitle(), "Anzeige der Spalten im Browser");
    EXPECT_EQ(dialog.findChild<QLabel*>("TXTMODI")->text(), "USER");
    EXPECT_TRUE(dialog.findChild<QCheckBox*>("CHB_AKTUELLE_EINSTELLUNG")->isChecked());
    // The dialog lists hidden rows too: Straße, at position 6 below, is not among the eight
    // columns that a normal call shows by default.
    EXPECT_EQ(gridColumn(dialog, 0).size(), 10);
    EXPECT_EQ(gridColumn(dialog, 0).front(), "01");
    EXPECT_EQ(gridColumn(dialog, 1).at(6), "Straße");
    EXPECT_EQ(gridColumn(dialog, 3).at(2), "Nachname");
}

TEST_F(LayoutDialog, MovingARowAndConfirmingStoresTheNewOrder)
{
    DLGBROWER_EDIT dialog(nullptr, QStringLiteral("KUNDENDIALOG"));
    dialog.editingTable().goTop();
    dialog.PSH1XRAUF();  // the first row stays
    // The refused move up left the first row current, so one step down swaps it with Vorname.
    // After saving, the same swap must appear in the field names.
    dialog.PSH1XRUNTER();
    EXPECT_EQ(gridColumn(dialog, 1).mid(0, 2), QStringList({"Vorname", "Kund-Nr"}));
    dialog.editingTable().goBottom();
    dialog.PSH1XRUNTER();  // the last row stays
    EXPECT_EQ(gridColumn(dialog, 1).back(), "Mobil");
    confirm(dialog, MessageAnswer::Yes);
    EXPECT_EQ(shownColumns().mid(0, 2), QStringList({"K_Vorname", "K_NUMMER"}));
}

TEST_F(LayoutDialog, NoKeepsTheStoredLayoutAndSwitchingModesDiscardsEdits)
{
    DLGBROWER_EDIT dialog(nullptr, QStringLiteral("KUNDENDIALOG"));
    dialog.editingTable().goTop();
    dialog.PSH1XRUNTER();
    // Two switches lead back to the USER mode. The row moved before is then in its old place, and
    // no save question is expected on the way.
    dialog.PSHWECHSELMODUS();
    EXPECT_EQ(dialog.findChild<QLabel*>("TXTMODI")->text(), "ALLGEMEIN");
    EXPECT_FALSE(dialog.findChild<QCheckBox*>("CHB_AKTUELLE_EINSTELLUNG")->isChecked());
    EXPECT_EQ(dialog.findChild<QPushButton*>("PSHWECHSELMODUS")->text(), "Zum User-Modus wechseln");
    dialog.PSHWECHSELMODUS();
    EXPECT_EQ(dialog.mode(), "USER");
    EXPECT_EQ(gridColumn(dialog, 1).front(), "Kund-Nr");
    dialog.editingTable().goTop();
    // The row is moved again so that the answer No has a change to reject.
    dialog.PSH1XRUNTER();
    confirm(dialog, MessageAnswer::No);
    EXPECT_EQ(shownColumns().front(), "K_NUMMER");
}

// Each dialog lives in its own block and is destroyed before the layout is read back. The first
// caption goes from K.-Nr. to Nr and back to K.-Nr., and the last dialog removes the mark of the
// active layout.
TEST_F(LayoutDialog, UntickedTemplateFallsBackAndStandardRestoresTheDefault)
{
    {
        DLGBROWER_EDIT dialog(nullptr, QStringLiteral("KUNDENDIALOG"));
        dialog.editingTable().goTo(1);
        dialog.editingTable().fieldPut("CAPTION", QStringLiteral("Nr"));
        confirm(dialog, MessageAnswer::Yes);
    }
    EXPECT_EQ(FELDANZEIGE_BROWSER("KUNDENDIALOG", "NORMALAUFRUF").FELDEIGENSAFTENLISTE().front().caption, "Nr");
    {
        DLGBROWER_EDIT dialog(nullptr, QStringLiteral("KUNDENDIALOG"));
        dialog.PSHSTANDARD();
        confirm(dialog, MessageAnswer::Yes);
    }
    EXPECT_EQ(FELDANZEIGE_BROWSER("KUNDENDIALOG", "NORMALAUFRUF").FELDEIGENSAFTENLISTE().front().caption, "K.-Nr.");
    {
        DLGBROWER_EDIT dialog(nullptr, QStringLiteral("KUNDENDIALOG"));
        dialog.findChild<QCheckBox*>("CHB_AKTUELLE_EINSTELLUNG")->setChecked(false);
        confirm(dialog, MessageAnswer::Yes);
    }
    EXPECT_EQ(FELDANZEIGE_BROWSER("KUNDENDIALOG", "NORMALAUFRUF").AKTUELLE_EINSTELLUNG(), "");
}
