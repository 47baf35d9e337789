/*
 * Checks the customer picker from its opening to the results a caller reads from it. pick
 * constructs it with an optional preset number, registers a function that plays the user, shows it
 * and returns it closed, with number, name and first name still readable. The tests go through the
 * ways of ending it, the preset, the creation of a customer through the quick entry, and the
 * factory by which other windows get the dialog. Scripts for nested boxes and dialogs are queued
 * inside the outer script, just before the press that opens them.
 */
#include "customers/dtadlgkun_suche_neu.h"
#include "customers/dtadlgkunsuche.h"
#include "customer_fixture.h"

#include "platform/gui/field_edit.h"
#include "platform/gui/list_box.h"
#include "util/dlgauswahl.h"

#include <QPushButton>

using platform::gui::MessageAnswer;
using telv::test::CustomerFixture;
using telv::test::expectNumberQuestion;

namespace {

class CustomerPickerTest : public CustomerFixture {
protected:
    CustomerPickerTest()
    {
        // The lengths in 00002 are chosen to overflow the name handed back: 40 letters, a blank
        // and 20 letters make 61 characters, 11 more than its 50.
        addCustomers({{"00001", "Meier", "Hans"},
                      {"00002", QString(40, QLatin1Char('L')), "Max", {}, {}, {}, QString(20, QLatin1Char('E'))},
                      {"00003", "Abel", "Lena", {}, {}, {}, "GmbH & Co. KG"}});
    }
    // Shows the picker made with `preset`, lets `choose` end it, and returns it.
    std::unique_ptr<DTADLGKUNSUCHE> pick(const QString& preset, std::function<void(DTADLGKUNSUCHE&)> choose)
    {
        // The caller gets the picker itself, as the results are asked of the closed dialog and
        // would be lost with it.
        auto picker = std::make_unique<DTADLGKUNSUCHE>(nullptr, preset);
        messages.expectDialog<DTADLGKUNSUCHE>(QStringLiteral("dtadlgKunSUCHE_VO"), std::move(choose));
        picker->Show();
        return picker;
    }
};

// One way to end the picker, with the three results a caller must then find. The names are
// expected with their padding blanks.
struct Ending {
    const char* what;
    std::function<void(DTADLGKUNSUCHE&)> end;
    QString nummer, name, vorname;
};

} // namespace

TEST_F(CustomerPickerTest, EachEndingHandsBackItsResults)
{
    // Builds a step that finds a customer by number. The digit alone is enough: typing "1" makes
    // 00001 current.
    const auto onCustomer = [](const char* number) {
        return [number](DTADLGKUNSUCHE& picker) {
            picker.search().choose(2);
            picker.control<platform::gui::FieldEdit>(QStringLiteral("SLESUCHE"))->setText(QString::fromLatin1(number));
        };
    };
    // A taken customer gives the name padded to 50 and the first name padded to 40. The extension
    // follows the last name after one blank: "Abel GmbH & Co. KG" has 18 characters and gets 32
    // blanks, while 00002 is cut so that 40 + 1 + 9 characters remain. Cancelling and closing give
    // empty texts without padding.
    const std::vector<Ending> endings = {
        {"take-over", [&](DTADLGKUNSUCHE& p) { onCustomer("1")(p); p.PSHUEBERGABE(); }, "00001",
         QStringLiteral("Meier").leftJustified(50), QStringLiteral("Hans").leftJustified(40)},
        {"extension", [&](DTADLGKUNSUCHE& p) { onCustomer("3")(p); p.PSHUEBERGABE(); }, "00003",
         QStringLiteral("Abel GmbH & Co. KG").leftJustified(50), QStringLiteral("Lena").leftJustified(40)},
        {"cut to 50", [&](DTADLGKUNSUCHE& p) { onCustomer("2")(p); p.PSHUEBERGABE(); }, "00002",
         QString(40, QLatin1Char('L')) + QLatin1Char(' ') + QString(9, QLatin1Char('E')), QStringLiteral("Max").leftJustified(40)},
        {"double click", [&](DTADLGKUNSUCHE& p) { onCustomer("1")(p); emit p.listPage().grid()->cellDoubleClicked(); },
         "00001", QStringLiteral("Meier").leftJustified(50), QStringLiteral("Hans").leftJustified(40)},
        {"outside the file", [](DTADLGKUNSUCHE& p) { p.control<QPushButton>(QStringLiteral("PSHUEBERGABELEER"))->click(); },
         "ANGEBOT", "", ""},
        {"cancel", [](DTADLGKUNSUCHE& p) { p.control<QPushButton>(QStringLiteral("PSHENDE"))->click(); }, "", "", ""},
        {"close box", [](DTADLGKUNSUCHE& p) { p.close(); }, "", "", ""},
    };
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.what);
        // A new picker for each ending, so that no result can be left over from the one before.
        const auto picker = pick({}, e.end);
        EXPECT_EQ(picker->K_NUMMER(), e.nummer);
        EXPECT_EQ(picker->K_NAME(), e.name);
        EXPECT_EQ(picker->K_VORNAME(), e.vorname);
    }
}

// The preset only positions the list, which stays in last-name order. It also disables the button
// that hands back "ANGEBOT" in place of a customer; without a preset the button is enabled.
TEST_F(CustomerPickerTest, APresetOpensOnThatCustomerAndOffersNoPersonOutsideTheFile)
{
    pick(QStringLiteral("00003"), [](DTADLGKUNSUCHE& picker) {
        EXPECT_EQ(picker.windowTitle(), "Suche der Anschriften");
        EXPECT_EQ(picker.kunden().OrderName(), "K02");
        EXPECT_EQ(picker.kunden().FIELDGET(QStringLiteral("K_NUMMER")).toText(), "00003");
        EXPECT_EQ(picker.listPage().grid()->currentIndex().row(), 0) << "Abel, first by last name";
        EXPECT_FALSE(picker.control<QPushButton>(QStringLiteral("PSHUEBERGABELEER"))->isEnabled());
        picker.PSHENDE();
    });
    pick({}, [](DTADLGKUNSUCHE& picker) {
        EXPECT_TRUE(picker.control<QPushButton>(QStringLiteral("PSHUEBERGABELEER"))->isEnabled());
        picker.PSHENDE();
    });
    // Has to be queued before pick, which covers everything from the constructor to the closed
    // dialog.
    messages.expectBox(QStringLiteral("HINWEIS!"),
                       QStringLiteral("Der Kunde mit der Kundennummer >00009 < ist nicht mehr in der Kundendatenbank!"));
    const auto gone = pick(QStringLiteral("00009"), [](DTADLGKUNSUCHE& picker) {
        EXPECT_TRUE(picker.kunden().EoF());
        picker.PSHUEBERGABE();
    });
    // The take-over reads the number past the last record, where the field is five blanks wide.
    // PSHENDE gives an empty text instead, so a caller has to treat both as no customer.
    EXPECT_EQ(gone->K_NUMMER(), "     ") << "nothing current: blanks, which callers take as cancelled";
}

TEST_F(CustomerPickerTest, ANewCustomerIsCreatedThroughTheQuickEntryAndTakenOver)
{
    // Three presses of the same button: the first is declined, the second is accepted but
    // cancelled at the number, the third goes through. Each press gets its scripts just before it,
    // so a box opened too often or too early finds the wrong one.
    const auto picker = pick({}, [this](DTADLGKUNSUCHE& p) {
        messages.expectBox(QStringLiteral("Neueintrag"), QStringLiteral("Möchten Sie einen Kunden mit Kundennummer jetzt anlegen?"),
                           MessageAnswer::No);
        p.PSHKUNDENEU();
        // The number question cancelled: nothing appended, the quick entry never shows, the picker stays.
        messages.expectBox(QStringLiteral("Neueintrag"), QStringLiteral("Möchten Sie einen Kunden mit Kundennummer jetzt anlegen?"),
                           MessageAnswer::Yes);
        // The number offered is one above the highest, 4 after 00003. The null text cancels the
        // question; since nothing was appended, the next press offers 4 again.
        expectNumberQuestion(messages, QStringLiteral("4"), QString());
        p.PSHKUNDENEU();
        EXPECT_TRUE(p.isVisible());
        EXPECT_EQ(storedNumbers().size(), 3);

        messages.expectBox(QStringLiteral("Neueintrag"), QStringLiteral("Möchten Sie einen Kunden mit Kundennummer jetzt anlegen?"),
                           MessageAnswer::Yes);
        expectNumberQuestion(messages, QStringLiteral("4"), QStringLiteral("4"));
        // Runs inside the picker's own script, as the quick entry opens on top of it. Ending the
        // entry with PSHOK also ends the picker, which hands back the new customer with no further
        // press.
        messages.expectDialog<DTADLGKUN_SUCHE_NEU>(QStringLiteral("dtadlgKun_Suche_Neu_VO"), [this](DTADLGKUN_SUCHE_NEU& entry) {
            EXPECT_EQ(entry.windowTitle(), "Kundenschnelleingabe");
            EXPECT_EQ(storedNumbers().size(), 4) << "appended before the entry shows";
            auto* page = entry.pages()->page(QStringLiteral("TABKUNDEDATEN1"));
            EXPECT_EQ(page->control<platform::gui::FieldEdit>(QStringLiteral("K_NUMMER"))->text(), "00004");
            page->control<platform::gui::FieldEdit>(QStringLiteral("K_NACHNAME"))->setText(QStringLiteral("Neumann"));
            page->control<platform::gui::FieldEdit>(QStringLiteral("K_VORNAME"))->setText(QStringLiteral("Nora"));
            // Queued from within the quick entry, before the click that opens the list.
            messages.expectDialog<dlgauswahl>(QStringLiteral("dlgAuswahl_VO"), [](dlgauswahl& list) {
                list.findChild<platform::gui::ListBox*>(QStringLiteral("LSTAW1"))->setCurrentRow(1);  // Firma, Frau, Herr
                list.pshOK();
            });
            page->control<QPushButton>(QStringLiteral("PSHANREDE"))->click();
            entry.PSHOK();
        });
        p.PSHKUNDENEU();
    });
    EXPECT_EQ(picker->K_NUMMER(), "00004");
    EXPECT_EQ(picker->K_NAME(), QStringLiteral("Neumann").leftJustified(50));
    EXPECT_EQ(picker->K_VORNAME(), QStringLiteral("Nora").leftJustified(40));
    EXPECT_EQ(storedCustomer("00004", {"K_NACHNAME", "K_ANREDE"}),
              (telv::test::StoredRecord{{"K_NUMMER", "00004"}, {"K_NACHNAME", "Neumann"}, {"K_ANREDE", "Frau"}}));
}

TEST_F(CustomerPickerTest, OtherWindowsGetTheDialogThroughTheFactory)
{
    // Must exist before the factory is asked, and last as long as the picker made by it is used.
    telv::test::CustomersRegistered registered;
    const auto picker = CustomerPicker::factory().make(nullptr, QStringLiteral("00001"));
    // No search is needed: the preset has already made 00001 current, and the take-over hands back
    // what is current.
    messages.expectDialog<DTADLGKUNSUCHE>(QStringLiteral("dtadlgKunSUCHE_VO"), [](DTADLGKUNSUCHE& p) { p.PSHUEBERGABE(); });
    picker->Show();
    EXPECT_EQ(picker->K_NUMMER(), "00001");
}
