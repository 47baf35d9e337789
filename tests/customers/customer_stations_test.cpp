// Two stations at one customer, each with its own customer window (two table objects, whose locks
// conflict as two stations' do): a save into a customer the other deleted, the same field changed
// on both, different fields changed on both, and the customer picker meeting a deleted customer.
#include "customers/dtadlgkunsuche.h"
#include "customers/dtakunden.h"
#include "customer_fixture.h"

#include "db/master/dbkunden.h"
#include "platform/dbf/table.h"
#include "platform/gui/field_edit.h"
#include "shell/winshell.h"

#include <memory>

using platform::gui::FieldEdit;
using platform::gui::MessageAnswer;

namespace {

// Every test starts with customers 00001 and 00002 in the files. station, edit and typeAndSave
// work through a window as the user does, storeElsewhere and deleteElsewhere write through a table
// object of their own, and storedField tells what the save left behind.
class CustomerStations : public telv::test::CustomerFixture {
protected:
    CustomerStations()
    {
        addCustomers({{"00001", "Maier", "Bernd", "Augsburg", "86150"}, {"00002", "Schmidt", "Dieter", "Köln", "50667"}});
    }

    // A station's customer window on the customer's edit page.
    DTAKUNDEN* station(const char* nummer)
    {
        auto* window = new DTAKUNDEN(&shell);
        shell.showChild(window);
        // SEEK searches the active order. The window opens sorted by last name (K02), so the
        // number order K01 has to be set first.
        window->kunden().SETORDER(QStringLiteral("K01"));
        EXPECT_TRUE(window->kunden().SEEK(platform::dataserver::FieldValue(QString::fromLatin1(nummer)), false));
        // The page changes only after the record is found, so that the edits show this customer
        // and not the one the list opened on.
        window->MENUCOMMAND(QStringLiteral("PSHTAB2"));
        return window;
    }
    static FieldEdit* edit(DTAKUNDEN* window, const char* field)
    {
        return window->pages().page(QStringLiteral("TABKUNDEDATEN1"))->control<FieldEdit>(QString::fromLatin1(field));
    }
    // Types into the field and saves by going back to the list, as the user does.
    static void typeAndSave(DTAKUNDEN* window, const char* field, const QString& text)
    {
        // setText leaves the text pending in the edit; it is the page change after it that makes
        // the window save.
        edit(window, field)->setText(text);
        window->MENUCOMMAND(QStringLiteral("PSHTAB1"));
    }
    QString storedField(const char* nummer, const char* field) const
    {
        return storedCustomer(QString::fromLatin1(nummer), {QString::fromLatin1(field)}).value(QString::fromLatin1(field));
    }
    // Another station deletes the customer.
    static void deleteElsewhere(const char* nummer)
    {
        // A failed ASSERT in here ends this helper alone, and the calling test runs on.
        dbkunden other;
        other.SETORDER(QStringLiteral("K01"));
        ASSERT_TRUE(other.SEEK(platform::dataserver::FieldValue(QString::fromLatin1(nummer)), false));
        ASSERT_TRUE(other.DELETE());
        other.Close();
    }
    static void storeElsewhere(const char* nummer, const char* field, const QString& value)
    {
        dbkunden other;
        other.SETORDER(QStringLiteral("K01"));
        ASSERT_TRUE(other.SEEK(platform::dataserver::FieldValue(QString::fromLatin1(nummer)), false));
        // The lock frames the single write and is given back before Close. If it were kept, a
        // later save from a window would meet the question about a locked record instead of the
        // one under test.
        ASSERT_TRUE(other.RLOCK());
        ASSERT_FALSE(other.FIELDPUT(QString::fromLatin1(field), value).isNil());
        ASSERT_TRUE(other.UNlock());
        other.Close();
    }
    // The text of the question a save asks when the field changed elsewhere meanwhile.
    static QString changedElsewhere(const char* label, const char* theirs, const char* mine)
    {
        // One arg call with three texts fills all the places in a single pass, so a percent sign
        // inside a value is not taken for another place. fromUtf8 keeps umlauts in label and
        // values intact.
        return QStringLiteral("Das Feld \"%1\" wurde inzwischen an einem anderen Arbeitsplatz geändert.\r\n"
                              "Dort gespeichert: %2\r\nIhre Eingabe: %3\r\nSoll Ihre Eingabe gespeichert werden?")
            .arg(QString::fromUtf8(label), QString::fromUtf8(theirs), QString::fromUtf8(mine));
    }

    // Both stations' windows are children of this one shell. As a member of the derived class it
    // is destroyed before the fixture base.
    WINSHELL shell;
};

} // namespace

TEST_F(CustomerStations, SavingIntoACustomerDeletedElsewhereSaysSoAndKeepsTheInput)
{
    DTAKUNDEN* window = station("00001");
    // The input has to be pending before the record goes, so that the deletion is first noticed by
    // the save.
    edit(window, "K_ORT")->setText(QStringLiteral("Bonn"));
    deleteElsewhere("00001");
    messages.expectBox(QStringLiteral("ACHTUNG!"), QStringLiteral("Der Datensatz wurde inzwischen an einem anderen "
                                                                 "Arbeitsplatz gelöscht.\r\nDie Änderung wurde nicht gespeichert."));
    // SAVEWIN is called directly because its result matters here: false tells the caller that
    // nothing was written.
    EXPECT_FALSE(window->SAVEWIN());
    messages.verify();
    EXPECT_EQ(edit(window, "K_ORT")->text(), QStringLiteral("Bonn"));
    // Nothing went into the deleted record, which a reorganisation would drop with the input.
    dbkunden all;
    // Deleted records have to be made visible before the SEEK, which is meant to land on the
    // deleted 00001.
    all.server().table()->setDeletedHidden(false);
    all.SETORDER(QStringLiteral("K01"));
    ASSERT_TRUE(all.SEEK(platform::dataserver::FieldValue(QStringLiteral("00001")), false));
    EXPECT_TRUE(all.server().deleted());
    EXPECT_EQ(all.K_ORT.value().trimmed(), QStringLiteral("Augsburg"));
}

// Both windows load "Köln", the second types "Trier", the first saves "Bonn". The second save then
// finds a stored value that is neither its starting value nor its input, and asks. No drops
// "Trier" and shows "Bonn" in the edit, Yes writes "Trier" over it.
TEST_F(CustomerStations, TheSameFieldChangedOnBothStationsAsksShowingTheOtherValue)
{
    struct Case {
        MessageAnswer answer;
        const char* stored;  // K_ORT after the second save
        const char* shown;   // in the second station's edit then
    };
    for (const Case& c : {Case{MessageAnswer::No, "Bonn", "Bonn"}, Case{MessageAnswer::Yes, "Trier", "Trier"}}) {
        SCOPED_TRACE(c.stored);
        DTAKUNDEN* first = station("00002");
        DTAKUNDEN* second = station("00002");
        // Typed before the first station saves, so the second window still starts from "Köln" when
        // its own save comes.
        edit(second, "K_ORT")->setText(QStringLiteral("Trier"));
        typeAndSave(first, "K_ORT", QStringLiteral("Bonn"));
        EXPECT_EQ(storedField("00002", "K_ORT"), QStringLiteral("Bonn"));
        messages.expectBox(QStringLiteral("ACHTUNG!"), changedElsewhere("Ort", "Bonn", "Trier"), c.answer);
        second->MENUCOMMAND(QStringLiteral("PSHTAB1"));
        messages.verify();
        EXPECT_EQ(storedField("00002", "K_ORT"), QString::fromLatin1(c.stored));
        EXPECT_EQ(edit(second, "K_ORT")->text(), QString::fromLatin1(c.shown));
        first->PSHENDE();
        second->PSHENDE();
        // Puts the starting value back for the next round. With "Bonn" left in the record, the
        // first station would type what is already stored, and there would be no change for the
        // second save to ask about.
        storeElsewhere("00002", "K_ORT", QStringLiteral("Köln"));
    }
}

// No box is scripted, as the second save is meant to pass without a question. Were it to write its
// whole record, its old "Köln" would replace "Köln-Nord"; that both values survive shows that only
// the changed field is written.
TEST_F(CustomerStations, DifferentFieldsChangedOnBothStationsAreBothKept)
{
    DTAKUNDEN* first = station("00002");
    DTAKUNDEN* second = station("00002");
    edit(second, "K_PLZ")->setText(QStringLiteral("50668"));
    typeAndSave(first, "K_ORT", QStringLiteral("Köln-Nord"));
    second->MENUCOMMAND(QStringLiteral("PSHTAB1"));
    EXPECT_EQ(storedField("00002", "K_ORT"), QStringLiteral("Köln-Nord"));
    EXPECT_EQ(storedField("00002", "K_PLZ"), QStringLiteral("50668"));
}

// The function given to expectDialog plays the user while Show runs. The first take-over meets the
// deleted 00001, says so, stays open and moves on to 00002; the second takes that one and ends the
// dialog.
TEST_F(CustomerStations, ACustomerDeletedWhileThePickerShowsItIsNotTakenOver)
{
    auto picker = std::make_unique<DTADLGKUNSUCHE>(nullptr);
    messages.expectDialog<DTADLGKUNSUCHE>(QStringLiteral("dtadlgKunSUCHE_VO"), [this](DTADLGKUNSUCHE& p) {
        p.kunden().SETORDER(QStringLiteral("K01"));
        ASSERT_TRUE(p.kunden().SEEK(platform::dataserver::FieldValue(QStringLiteral("00001")), false));
        // Deleted only after the picker stands on the customer, so that the take-over itself has
        // to notice it.
        deleteElsewhere("00001");
        messages.expectBox(QStringLiteral("INFO!"),
                           QStringLiteral("Der Kunde wurde inzwischen an einem anderen Arbeitsplatz gelöscht."));
        p.PSHUEBERGABE();
        EXPECT_TRUE(p.isVisible()) << "the user picks another";
        EXPECT_EQ(p.kunden().K_NUMMER.value(), QStringLiteral("00002"));
        p.PSHUEBERGABE();
    });
    picker->Show();
    EXPECT_EQ(picker->K_NUMMER(), QStringLiteral("00002"));
}
