/*
 * Checks how column layouts are stored per user in F_Browser.dbf and which of them a browser gets.
 * The fixture logs a user in through the global store, a CHECKUSER call creates the missing rows,
 * edit() changes them by way of an editing table, and a NORMALAUFRUF call reads the outcome.
 * CHECKUSER has to come before edit(), because writing back changes existing rows and adds none.
 */
#include "shell/feldanzeige_browser.h"

#include "installed_data_folder.h"
#include "scripted_message_service.h"
#include "platform/dbf/table.h"
#include "platform/gui/grid_array_server.h"
#include "util/global_store.h"

#include <gtest/gtest.h>
#include <memory>

using platform::gui::GridArrayServer;
using platform::runtime::Value;
using telv::test::InstalledDataFolder;
using telv::test::ScriptedMessageService;

namespace {

class Layouts : public ::testing::Test {
protected:
    Layouts() { logIn("KASSE1"); }
    ~Layouts() override { AXITGLOBAL(); }

    // May be called again within a test to change the user. The data folder stays the same, so
    // rows stored for the earlier user are still there.
    void logIn(const char* user)
    {
        SETGLOBAL("DBF", Value::text(folder.data().withSeparator()));
        SETGLOBAL("USER", Value::text(user));
    }
    // Opens the file anew for each count, so the number comes from the disk and not from a layout
    // object. A table that cannot be opened counts as 0 rows.
    std::uint32_t storedRows()
    {
        auto table = platform::dbf::Table::open((folder.data().path() / "F_Browser.dbf").string());
        return table ? *(*table)->recordCount() : 0;
    }
    // Edits the stored layout of `art` through the editing table and writes it back.
    void edit(const QString& art, const QString& aktiv, const std::function<void(GridArrayServer&)>& change)
    {
        FELDANZEIGE_BROWSER layout(QStringLiteral("KUNDENDIALOG"), QString());
        // The unique_ptr takes ownership of the new table, which is therefore deleted when edit()
        // ends.
        std::unique_ptr<GridArrayServer> rows(FELDANZEIGE_BROWSER::newEditingTable());
        layout.FUELLE_ARRAYSERVER(art, *rows);
        change(*rows);
        // The mark decides if the written layout takes part in the choice: X makes it active, a
        // blank takes it out.
        layout.FUELLE_DBF_AUS_ARRAYSERVER(*rows, QStringLiteral("KUNDENDIALOG"), art, aktiv);
    }

    InstalledDataFolder folder;
    ScriptedMessageService messages;
};

// The visible columns in display order, eight of the ten rows a layout has. The comparison is
// case-sensitive, so the mixed spelling of K_NUMMER and K_Vorname has to stay.
const QStringList kDefaultColumns = {"K_NUMMER", "K_Vorname", "K_Nachname", "K_LAND",
                                     "K_PLZ",    "K_ORT",     "K_TELPRIV",  "K_TELMOB"};

} // namespace

TEST_F(Layouts, CheckUserStoresTheDefaultForTheUserAndOnceForAll)
{
    FELDANZEIGE_BROWSER(QStringLiteral("KUNDENDIALOG"), QStringLiteral("CHECKUSER"));
    // Ten rows for KASSE1 and ten for the general layout make 20. Repeating the call adds nothing,
    // and KASSE2 adds ten rows of its own but no second general layout, which gives 30 and not 40.
    EXPECT_EQ(storedRows(), 20u);
    FELDANZEIGE_BROWSER(QStringLiteral("KUNDENDIALOG"), QStringLiteral("CHECKUSER"));
    EXPECT_EQ(storedRows(), 20u);
    logIn("KASSE2");
    FELDANZEIGE_BROWSER(QStringLiteral("KUNDENDIALOG"), QStringLiteral("CHECKUSER"));
    EXPECT_EQ(storedRows(), 30u);

    FELDANZEIGE_BROWSER shown(QStringLiteral("KUNDENDIALOG"), QStringLiteral("NORMALAUFRUF"));
    EXPECT_EQ(shown.FELDNAMENLISTE(), kDefaultColumns);
    EXPECT_EQ(shown.FELDANZAHL(), 8u);
    EXPECT_EQ(shown.AKTUELLE_EINSTELLUNG(), "X");
    const ColumnProperties& first = shown.FELDEIGENSAFTENLISTE().front();
    EXPECT_EQ(first.feld, "K_NUMMER");
    EXPECT_EQ(first.ausrichtung, QVariant(1));
    EXPECT_EQ(first.caption, "K.-Nr.");
    EXPECT_EQ(first.laenge, 60);
}

TEST_F(Layouts, OrderOfPreferenceUserThenActiveGeneralThenDefault)
{
    FELDANZEIGE_BROWSER(QStringLiteral("KUNDENDIALOG"), QStringLiteral("CHECKUSER"));
    edit(QStringLiteral("ALLGEMEIN"), QStringLiteral("X"), [](GridArrayServer& rows) {
        // Rows count from 1. Hiding one takes the shown columns from 8 to 7, and the new caption
        // on row 1 tells the general layout apart from the built-in default.
        rows.goTo(6);  // K_ORT
        rows.fieldPut("SICHTBAR", false);
        rows.goTo(1);
        rows.fieldPut("CAPTION", QStringLiteral("Nummer"));
    });

    logIn("NEU");  // no rows of his own: the built-in default, although a general layout is active
    FELDANZEIGE_BROWSER newcomer(QStringLiteral("KUNDENDIALOG"), QStringLiteral("NORMALAUFRUF"));
    EXPECT_EQ(newcomer.FELDNAMENLISTE(), kDefaultColumns);
    EXPECT_EQ(newcomer.FELDEIGENSAFTENLISTE().front().caption, "K.-Nr.");

    logIn("KASSE1");
    // The empty callback leaves the rows as they are, so the blank mark is what changes. With the
    // user's own layout inactive, the active general one is used.
    edit(QStringLiteral("USER"), QStringLiteral(" "), [](GridArrayServer&) {});
    FELDANZEIGE_BROWSER general(QStringLiteral("KUNDENDIALOG"), QStringLiteral("NORMALAUFRUF"));
    EXPECT_EQ(general.FELDANZAHL(), 7u);
    EXPECT_FALSE(general.FELDNAMENLISTE().contains("K_ORT"));
    EXPECT_EQ(general.FELDEIGENSAFTENLISTE().front().caption, "Nummer");

    // Now neither stored layout is active, and the built-in default is what remains.
    edit(QStringLiteral("ALLGEMEIN"), QStringLiteral(" "), [](GridArrayServer&) {});
    FELDANZEIGE_BROWSER fallback(QStringLiteral("KUNDENDIALOG"), QStringLiteral("NORMALAUFRUF"));
    EXPECT_EQ(fallback.FELDNAMENLISTE(), kDefaultColumns);
}

TEST_F(Layouts, MovedColumnsAreShownInTheirNewOrder)
{
    FELDANZEIGE_BROWSER(QStringLiteral("KUNDENDIALOG"), QStringLiteral("CHECKUSER"));
    // The rows are not moved, only their FELDFOLGE values are exchanged, so the shown order has to
    // come from those values. Between the two writes both rows hold 02, which does no harm because
    // goTo() addresses them by position.
    edit(QStringLiteral("USER"), QStringLiteral("X"), [](GridArrayServer& rows) {
        rows.goTo(1);
        rows.fieldPut("FELDFOLGE", QStringLiteral("02"));
        rows.goTo(2);
        rows.fieldPut("FELDFOLGE", QStringLiteral("01"));
    });
    FELDANZEIGE_BROWSER shown(QStringLiteral("KUNDENDIALOG"), QStringLiteral("NORMALAUFRUF"));
    EXPECT_EQ(shown.FELDNAMENLISTE().mid(0, 2), QStringList({"K_Vorname", "K_NUMMER"}));
}

// Without a CHECKUSER call there are no stored rows to write to, and the count of 0 shows that
// writing back does not append any. A browser name without a built-in layout yields no columns
// instead of the customer ones.
TEST_F(Layouts, WritingBackWithoutStoredRowsWritesNothing)
{
    edit(QStringLiteral("USER"), QStringLiteral("X"), [](GridArrayServer&) {});
    EXPECT_EQ(storedRows(), 0u);
    FELDANZEIGE_BROWSER other(QStringLiteral("ANDERES"), QStringLiteral("NORMALAUFRUF"));
    EXPECT_EQ(other.FELDANZAHL(), 0u);
}

TEST_F(Layouts, AlignmentsAndDescriptions)
{
    // WERT asks for the number, VORLAGE for the name of the constant and TEXT for the German word.
    // An empty alignment gives 0, while an unknown one gives an invalid QVariant, so the two can
    // be told apart.
    EXPECT_EQ(FELDANZEIGE_BROWSER::AUSRICHTUNG("BALIGN_VCENTER", "WERT"), QVariant(768));
    EXPECT_EQ(FELDANZEIGE_BROWSER::AUSRICHTUNG("RECHTS", "VORLAGE"), QVariant(QString("BALIGN_RIGHT")));
    EXPECT_EQ(FELDANZEIGE_BROWSER::AUSRICHTUNG("", "WERT"), QVariant(0));
    EXPECT_EQ(FELDANZEIGE_BROWSER::AUSRICHTUNG("BALIGN_LEFT", "TEXT"), QVariant(QString("LINKS")));
    EXPECT_FALSE(FELDANZEIGE_BROWSER::AUSRICHTUNG("UNBEKANNT", "WERT").isValid());

    // The descriptions belong to the browser named in the constructor. A field it doesn't know
    // gives an empty text, and so does K_PLZ under another browser name.
    const FELDANZEIGE_BROWSER customers(QStringLiteral("KUNDENDIALOG"), QString());
    EXPECT_EQ(customers.FELD_FELDBSCHREIBUNG("K_PLZ"), "PLZ");
    EXPECT_EQ(customers.FELD_FELDBSCHREIBUNG("K_FAX"), "");
    const FELDANZEIGE_BROWSER other(QStringLiteral("ANDERES"), QString());
    EXPECT_EQ(other.FELD_FELDBSCHREIBUNG("K_PLZ"), "");
}
