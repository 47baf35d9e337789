// The payment-term texts dialog from the main menu: texts kept in record order, new and deleted,
// and offered so by the pick list.
#include "invoice_fixture.h"

#include "invoices/dlgdtarechbem.h"
#include "util/filldlg.h"

#include <QAction>

using platform::gui::MessageAnswer;

namespace {

class PaymentTexts : public telv::test::InvoiceFixture {};

} // namespace

TEST_F(PaymentTexts, TextsAreKeptInTheOrderTheyWereEntered)
{
    // The steps are only registered here; they run while the menu item's trigger further down has
    // the dialog open, so every expectation must be set before that call.
    messages.expectDialog<DLGDTARECHBEM>(QStringLiteral("dtadlgRuriBem_VO"), [](DLGDTARECHBEM& dialog) {
        EXPECT_EQ(dialog.windowTitle(), " ZAHLUNGSBEMERKUNG ");
        EXPECT_EQ(dialog.grid()->rowCountShown(), 0);
        for (const char* text : {"C sofort", "A 14 Tage", "B 30 Tage"}) {
            // PSHNEU leaves the table on the new record, which the write then fills between lock
            // and unlock.
            dialog.PSHNEU();
            dialog.table()->RLOCK();
            dialog.table()->FIELDPUT("BEMERKUNG", QString::fromLatin1(text));
            dialog.table()->UNlock();
        }
        EXPECT_EQ(dialog.grid()->rowCountShown(), 3);
        // Record 2 is the second text entered, "A 14 Tage". What remains is C before B, an order
        // that sorting by text would reverse, so the final comparison also proves the record
        // order.
        dialog.table()->GoTo(2);
        dialog.PSHLOESCHEN();
        dialog.PSHOK();
    });
    messages.expectBox(QStringLiteral("L Ö S C H E N !"), QStringLiteral("Möchten Sie wirklich > ??? < löschen?"),
                       MessageAnswer::Yes);
    QAction* item = shell.menu().actions(QStringLiteral("MENRECHBEM")).value(0);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    QStringList offered;
    for (const PickEntry& entry : FILLDLG().RECHBEM())
        offered << entry.returned.trimmed();
    EXPECT_EQ(offered, (QStringList{QStringLiteral("C sofort"), QStringLiteral("B 30 Tage")}));
}
