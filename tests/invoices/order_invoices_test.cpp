// The list of the invoices made from one order: which invoices it holds, its caption in both
// modes, the print request of the current one, and the mode word it does not know.
#include "invoice_fixture.h"

#include "db/documents/dbruriverw.h"
#include "invoices/dtadlgrechteil.h"
#include "platform/gui/gridbrowser.h"
#include "shell/print_request.h"
#include "temp_data_folder.h"

#include <QStyle>

using telv::test::invoiceNumber;

namespace {

// Tests the list dialog for one order's invoices against five stored invoices, of which three
// belong to the order in kOrder. The constructor stores the records and opens the register. Each
// test then builds a dialog from arguments(), reads its table through listed() or moves the table
// itself, and checks caption, grid or print request. Dialog and print handlers have to be
// registered before the call that triggers them.
class OrderInvoiceList : public telv::test::InvoiceFixture {
protected:
    OrderInvoiceList()
    {
        // The numbers are added out of sequence on purpose: the tests expect 3, 1, 2, the order of
        // adding, so a list sorted by invoice number would fail. Invoices 4 and 5 belong to other
        // order numbers and must stay out.
        addInvoice(invoiceNumber(3), {{"I_AUFTRAG", kOrder}, {"I_KUNNR", "00007"}});
        addInvoice(invoiceNumber(4), {{"I_AUFTRAG", "000000000"}, {"I_KUNNR", "00007"}});  // made by hand
        addInvoice(invoiceNumber(1), {{"I_AUFTRAG", kOrder}, {"I_KUNNR", "00007"}});
        addInvoice(invoiceNumber(5), {{"I_AUFTRAG", "000000043"}, {"I_KUNNR", "00008"}});
        addInvoice(invoiceNumber(2), {{"I_AUFTRAG", kOrder}, {"I_KUNNR", "00007"}});
        open();
    }
    // Walks the dialog's own table and returns the invoice numbers in the order the table gives
    // them. It moves the table's current record, so a test that depends on a certain record has to
    // position it after this call.
    static QStringList listed(DTADLGRECHTEIL& dialog)
    {
        QStringList numbers;
        DBGRUNDSERVER& list = *dialog.table();
        // An empty table is at its end right after GoTop(), so the loop body does not run and the
        // list stays empty.
        for (list.GoTop(); !list.EoF(); list.Skip(1))
            numbers << list.FIELDGET("I_RECHNUM").toText();
        // Printing works on the current record, so the walk must not leave the table standing at
        // its end.
        list.GoTop();
        return numbers;
    }
    // Only number and mode differ between the tests. Name and mode text carry blanks on purpose:
    // the captions expect "Meier Hans" and "PAUSCAL" without them.
    DTADLGRECHTEIL::Arguments arguments(const QString& nummer, const QString& modus) const
    {
        return {nummer, QStringLiteral("00007"), QStringLiteral("  Meier Hans  "), QStringLiteral("  PAUSCAL "), modus};
    }

    // Initialised here, so it is already set when the constructor body stores the invoices with
    // it.
    const QString kOrder = QStringLiteral("000000042");
};

TEST_F(OrderInvoiceList, AnOrderInvoicedThreeTimesListsItsThreeInvoices)
{
    DTADLGRECHTEIL dialog(window, nullptr, arguments(kOrder, QStringLiteral("AUFTRAG")));
    EXPECT_EQ(listed(dialog), QStringList({invoiceNumber(3), invoiceNumber(1), invoiceNumber(2)}));
    // In the AUFTRAG mode the caption leaves out the mode text, although arguments() passes one.
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral(" AuftragsNr.: 000000042\t   Kund.Nr.: 00007 - Meier Hans"));
    EXPECT_EQ(dialog.pages()->selectedSymbol(), QStringLiteral("TABRECHTEILBROWSER"));

    // The handler plays the user who ends the list, and it has to be registered before Show()
    // opens the dialog.
    messages.expectDialog<DTADLGRECHTEIL>(QStringLiteral("dtadlgRuriTeil_VO"), [](DTADLGRECHTEIL& shown) { shown.PSHENDE(); });
    dialog.Show();
}

TEST_F(OrderInvoiceList, EveryNumberAndDateStandsWholeInItsColumn)
{
    // Makes sure the number is stored whole. A number already cut in the table would fit a narrow
    // column and the width check below would prove nothing.
    ASSERT_TRUE(invoiceField(invoiceNumber(3), "I_RECHNUM").toText() == invoiceNumber(3));
    {
        dbRURIVerw invoices;
        // The conditions run from left to right and stop at the first failure, so the date is
        // assigned only to invoice 3 and only under a lock.
        ASSERT_TRUE(invoices.SETORDER(QStringLiteral("I03")) && invoices.SEEK(invoiceNumber(3)) && invoices.RLOCK());
        invoices.I_RURI_DAT.assign(platform::runtime::Date::fromYmd(2026, 12, 28));
        ASSERT_TRUE(invoices.UNlock());
    }
    DTADLGRECHTEIL dialog(window, nullptr, arguments(kOrder, QStringLiteral("AUFTRAG")));
    // Qt's own show() returns at once, unlike Show(), so the grid can be measured while the window
    // stands.
    dialog.show();
    auto* grid = dialog.findChild<platform::gui::GridBrowser*>(QStringLiteral("GRDBROWSER"));
    ASSERT_NE(grid, nullptr);
    // The cell's text and the margins the style keeps on either side of it.
    const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    // Row 0 is invoice 3, the first one listed and the one that was just given a date.
    for (int column : {0, 1, 2}) {
        const QString text = grid->cellText(0, column);
        // With a focus margin of 2 pixels the allowance is 2 * (2 + 1) = 6, so a text 60 pixels
        // wide needs a column of at least 66.
        EXPECT_GE(grid->columnWidth(column), grid->fontMetrics().horizontalAdvance(text) + margins)
            << text.toStdString();
    }
    // The picture is for looking at only; whether it could be saved does not decide the test.
    dialog.grab().save(QString::fromStdString((telv::test::artifactFolder() / "rechnungen-eines-auftrags.png").string()));
}

TEST_F(OrderInvoiceList, TheInvoiceWindowsModeNamesTheNumberAndTheModeInTheCaption)
{
    DTADLGRECHTEIL dialog(window, nullptr, arguments(kOrder, QStringLiteral("RECHVERW")));
    // The mode changes the caption, not the selection: the number is still matched as an order
    // number and finds the same three invoices.
    EXPECT_EQ(listed(dialog).size(), 3);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral(" Ruri.-Nr.: 000000042  Modus: PAUSCAL\t   Kund.Nr.: 00007 - Meier Hans"));
}

TEST_F(OrderInvoiceList, AnOrderNeverInvoicedListsNothingAndPrintsNothing)
{
    std::vector<PrintRequest> requests;
    QObject::connect(&shell, &WINSHELL::printRequested,
                     [&requests](const PrintRequest& request, const QString&) { requests.push_back(request); });
    DTADLGRECHTEIL dialog(window, nullptr, arguments(QStringLiteral("000000099"), QStringLiteral("AUFTRAG")));
    EXPECT_TRUE(listed(dialog).isEmpty());
    // The number asked for, 000000099, does not appear. Blanks stand in its place when no invoice
    // was found.
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral(" AuftragsNr.:          \t   Kund.Nr.: 00007 - Meier Hans"));
    dialog.PSHDRUCKEN();
    EXPECT_TRUE(requests.empty());
}

TEST_F(OrderInvoiceList, PrintingOffersOnlyTheCurrentInvoiceAsATypedValue)
{
    std::vector<std::pair<PrintRequest, QString>> requests;
    QObject::connect(&shell, &WINSHELL::printRequested,
                     [&requests](const PrintRequest& request, const QString& kind) { requests.emplace_back(request, kind); });
    // An empty menu replaces the installed one, so the request is only recorded by the connected
    // handler and nothing waits for a choice.
    const WINSHELL::PrintMenu previous = WINSHELL::installPrintMenu([](WINSHELL&, const PrintRequest&, const QString&) {});
    DTADLGRECHTEIL dialog(window, nullptr, arguments(kOrder, QStringLiteral("AUFTRAG")));
    // Steps from invoice 3 to invoice 1, the second in the list. A request that took the first
    // record would show up in the parameter check below.
    dialog.table()->Skip(1);
    dialog.PSHDRUCKEN();
    // Put back before the first ASSERT. The menu is installed through a static function, and a
    // failing ASSERT leaves the test at once, so later tests would otherwise keep the empty menu.
    WINSHELL::installPrintMenu(previous);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].second.isEmpty()) << "the print-selection dialog is shown";
    const PrintRequest& request = requests[0].first;
    EXPECT_EQ(request.scopeKey(), "1_PAUSCHAL1");
    EXPECT_EQ(request.caption({}), "Drucke - PAUSCHAL1");
    // The texts hold a placeholder where the number belongs; the number itself travels separately
    // in searchParameters(). Variant 4 has no placeholder at all.
    EXPECT_EQ(request.searchText(1), " RECHVERW.I_RECHNUM = ? ");
    EXPECT_EQ(request.searchText(2), " ? ");
    EXPECT_EQ(request.searchText(3), " (RECHVERW.I_RECHNUM = ?)");
    EXPECT_EQ(request.searchText(4), "ALLES");
    EXPECT_EQ(request.searchText(5), " RECHVERW.I_RECHNUM = ? ");
    ASSERT_EQ(request.searchParameters().size(), 1u);
    // One parameter serves all variants, since none of the texts has more than one placeholder.
    EXPECT_EQ(request.searchParameters()[0].asText(), invoiceNumber(1).toStdString());
    // A print definition naming the five variables takes the request's values.
    const auto variables = request.variables(
        {{"cName", ""}, {"cHallo", ""}, {"cLEER", ""}, {"cNORMAL", ""}, {"cFA", ""}});
    ASSERT_TRUE(variables.has_value());
    ASSERT_EQ(variables->size(), 5);
    // The values come back in the order of the names handed in, and each carries its own quotation
    // marks and outer blanks as part of the text.
    EXPECT_EQ((*variables)[0], (std::pair<QString, QString>{"cName", " \"TEST\" "}));
    EXPECT_EQ((*variables)[1], (std::pair<QString, QString>{"cHallo", " \"Hallo Welt\" "}));
    EXPECT_EQ((*variables)[3], (std::pair<QString, QString>{"cNORMAL", " \"\" "}));
}

TEST_F(OrderInvoiceList, AModeWordInAnotherCaseEndsTheDialogAtOnce)
{
    // The mode word is compared exactly: "RECHVERW" is known, as the caption test shows, but
    // "rechverw" is not.
    DTADLGRECHTEIL dialog(window, nullptr, arguments(kOrder, QStringLiteral("rechverw")));
    EXPECT_EQ(dialog.Show(), 0);  // no dialog shown: the scripted service would fail
}

TEST_F(OrderInvoiceList, OnlyTheWholeNumberScopesTheListAndDeletedInvoicesAreGone)
{
    // 00000004 has eight digits and is how 000000042 and 000000043 begin, so a search by prefix
    // would mix up the three orders.
    addInvoice(invoiceNumber(6), {{"I_AUFTRAG", "00000004"}, {"I_KUNNR", "00007"}});
    // Blank numbers and a run of seven zeros must find nothing, although the stored order numbers
    // begin with those zeros. Blanks after a whole number do not count, so the last case finds the
    // same invoices as kOrder alone.
    const struct {
        QString nummer;
        QStringList listed;
    } cases[] = {
        {QString(), {}},                                     // an order without a number
        {QStringLiteral("         "), {}},
        {QStringLiteral("00000004"), {invoiceNumber(6)}},    // not the orders it begins
        {QStringLiteral("0000000"), {}},
        {kOrder + QStringLiteral("   "), {invoiceNumber(3), invoiceNumber(1), invoiceNumber(2)}},
    };
    for (const auto& c : cases) {
        DTADLGRECHTEIL dialog(window, nullptr, arguments(c.nummer, QStringLiteral("AUFTRAG")));
        EXPECT_EQ(listed(dialog), c.listed) << c.nummer.toStdString();
    }
    // An invoice deleted since is no longer listed.
    {
        dbRURIVerw invoices;
        invoices.SETORDER(QStringLiteral("I03"));
        ASSERT_TRUE(invoices.SEEK(platform::dataserver::FieldValue(invoiceNumber(1))));
        ASSERT_TRUE(invoices.DELETE());
        invoices.Close();
    }
    DTADLGRECHTEIL dialog(window, nullptr, arguments(kOrder, QStringLiteral("AUFTRAG")));
    // Deleting the middle entry leaves the other two in their former order.
    EXPECT_EQ(listed(dialog), QStringList({invoiceNumber(3), invoiceNumber(2)}));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral(" AuftragsNr.: 000000042\t   Kund.Nr.: 00007 - Meier Hans"));
}

} // namespace
