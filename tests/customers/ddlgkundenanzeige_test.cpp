/*
 * Drives the dialog that shows a customer's address and hands back the customer's number and name,
 * as its callers would use it. Each test constructs the dialog with a number and a title, run
 * scripts the user's presses and shows it, and the results are read once it has closed. Changing
 * the customer goes through a scripted picker, so its answers must be queued before the press that
 * opens it. The title given to the constructor changes nothing but the caption in these tests,
 * whereas the optional list of done steps decides whether a change is questioned.
 */
#include "shell/ddlgkundenanzeige.h"
#include "customer_fixture.h"
#include "scripted_pickers.h"

#include "platform/gui/field_edit.h"

using platform::gui::MessageAnswer;
using telv::test::CustomerFixture;
using telv::test::ScriptedCustomerPicker;

namespace {

// The two customers differ where the dialog has a case to choose: 00001 has a first name and no
// extension, 00002 has "GmbH" and no first name.
class CustomerDisplay : public CustomerFixture {
protected:
    CustomerDisplay()
    {
        addCustomers({{"00001", "Meier", "Hans", "Ulm", "89073", "D"}, {"00002", "Abel", "", "Bonn", "53111", "D", "GmbH"}});
    }
    // Runs the display on `nummer` with the action texts; `drive` plays the user.
    void run(DDLGKUNDENANZEIGE& display, std::function<void(DDLGKUNDENANZEIGE&)> drive)
    {
        // The script has to be registered before Show, which runs it and comes back when the
        // dialog has ended.
        messages.expectDialog<DDLGKUNDENANZEIGE>(QStringLiteral("ddlgKundenAnzeige_VO"), std::move(drive));
        display.Show();
    }
    static QString shown(const DDLGKUNDENANZEIGE& display, const char* edit)
    {
        return display.control<platform::gui::FieldEdit>(QString::fromLatin1(edit))->text();
    }

    // Answers the picker calls in the order they were queued. The last value of each entry is the
    // number the display holds at that moment, for instance 00007 even when that customer is gone.
    ScriptedCustomerPicker picker;
    // Each of the four step texts takes a line, empty ones too: one line break stands before the
    // reminder text for the empty first step, and three follow it, its own and those of the two
    // empty steps.
    const QString question = QStringLiteral("Möchten Sie wirklich Änderungen an der Anschrift vornehmen?\r\n"
                                            "Folgende Aktionen wurden schon ausgeführt!\r\n\r\n"
                                            "\r\nMahnungen sind Vorhanden!\r\n\r\n\r\n");
};

} // namespace

TEST_F(CustomerDisplay, ShowsTheAddressAndHandsBackNumberAndName)
{
    DDLGKUNDENANZEIGE display(nullptr, QStringLiteral("00001"), QStringLiteral("Rechnungsanschrift"));
    EXPECT_EQ(display.windowTitle(), "Rechnungsanschrift");
    // Read before Show: the constructor has already looked up the customer and filled the edits.
    const QStringList lines = {shown(display, "SLE01"), shown(display, "SLE3"), shown(display, "SLE4"),
                               shown(display, "SLE7"), shown(display, "SLE8"), shown(display, "SLE9")};
    EXPECT_EQ(lines, QStringList({"00001", "Hans", "Meier", "D", "89073", "Ulm"}));
    run(display, [](DDLGKUNDENANZEIGE& d) { d.PSHOK(); });
    EXPECT_EQ(display.KUNDENNUMMER(), "00001");
    EXPECT_EQ(display.VORNACHNAME(), "Hans Meier");
}

TEST_F(CustomerDisplay, WithoutActionsAnotherCustomerIsShownAtOnce)
{
    DDLGKUNDENANZEIGE display(nullptr, QStringLiteral("00001"), QStringLiteral("Lieferscheinanschrift"));
    // The picker hands back "Abel GmbH", yet the display later returns "Abel" and shows "GmbH" in
    // an edit of its own, so the name does not come from the picker's text.
    picker.expect({"00002", "Abel GmbH", "", "00001"});
    run(display, [](DDLGKUNDENANZEIGE& d) {
        d.PSHANSCHRIFTAENDERN();
        d.PSHOK();
    });
    EXPECT_EQ(display.KUNDENNUMMER(), "00002");
    EXPECT_EQ(display.VORNACHNAME(), "Abel") << "no first name: the last name alone";
    EXPECT_EQ(shown(display, "SLE5"), "GmbH");
}

// The picker comes before the question on each press. Press one picks 00002 but No keeps 00001,
// press two cancels the picker and Yes has nothing to take over, press three picks 00002 and Yes
// accepts it.
TEST_F(CustomerDisplay, DoneStepsAskFirstAndNoKeepsTheCustomer)
{
    DDLGKUNDENANZEIGE display(nullptr, QStringLiteral("00001"), QStringLiteral("Rechnungsanschrift"),
                              {QString(), QStringLiteral("Mahnungen sind Vorhanden!"), QString(), QString()});
    picker.expect({"00002", "Abel GmbH", "", "00001"}).expect({QString(), {}, {}, "00001"}).expect({"00002", "Abel", "", "00001"});
    run(display, [this](DDLGKUNDENANZEIGE& d) {
        messages.expectBox(QStringLiteral("HINWEIS!"), question, MessageAnswer::No)
            .expectBox(QStringLiteral("HINWEIS!"), question, MessageAnswer::Yes)  // a cancelled picker still asks
            .expectBox(QStringLiteral("HINWEIS!"), question, MessageAnswer::Yes);
        d.PSHANSCHRIFTAENDERN();
        EXPECT_EQ(d.KUNDENNUMMER(), "00001");
        EXPECT_EQ(shown(d, "SLE4"), "Meier");
        d.PSHANSCHRIFTAENDERN();
        EXPECT_EQ(d.KUNDENNUMMER(), "00001");
        d.PSHANSCHRIFTAENDERN();
        EXPECT_EQ(d.KUNDENNUMMER(), "00002");
        d.PSHABBRUCH();
    });
    EXPECT_TRUE(display.KUNDENNUMMER().isEmpty()) << "Abbruch after a change hands back nothing";
}

// Closing must not count as OK: the number comes back empty although 00001 was shown.
TEST_F(CustomerDisplay, TheCloseBoxCancels)
{
    DDLGKUNDENANZEIGE display(nullptr, QStringLiteral("00001"), QStringLiteral("Bestätigungsanschrift"));
    run(display, [](DDLGKUNDENANZEIGE& d) { d.close(); });
    EXPECT_TRUE(display.KUNDENNUMMER().isEmpty());
}

TEST_F(CustomerDisplay, ACustomerNoLongerThereIsSaidAndOkWaitsForAnother)
{
    // Queued ahead of the constructor call, since the lookup of 00007 takes place there and not in
    // Show.
    messages.expectBox(QStringLiteral("HINWEIS!"),
                       QStringLiteral("Der Kunde mit der Kundennummer >00007 < ist nicht mehr in der Kundendatenbank!"));
    DDLGKUNDENANZEIGE display(nullptr, QStringLiteral("00007"), QStringLiteral("Rechnungsanschrift"));
    picker.expect({"00001", "Meier", "Hans", "00007"});
    run(display, [](DDLGKUNDENANZEIGE& d) {
        d.PSHOK();
        EXPECT_TRUE(d.isVisible()) << "no number shown: OK does nothing";
        d.PSHANSCHRIFTAENDERN();
        d.PSHOK();
    });
    EXPECT_EQ(display.KUNDENNUMMER(), "00001");
}
