// The quick-positions dialog: which slots can be inserted, the position it appends to an order or
// an invoice (number, values, the customer's special price), its refusals, and filling a slot.
#include "documents/dlgblitzpos.h"
#include "order_fixture.h"

#include "db/documents/dbruri_art.h"
#include "db/master/dbkunden.h"
#include "platform/gui/field_edit.h"

#include <QPushButton>

#include <tuple>

using platform::gui::FieldEdit;
using platform::gui::MessageAnswer;
using telv::test::OrderFixture;
using telv::test::orderNumber;
using telv::test::StoredRecord;

namespace {

// The ten slots cover each state a slot can be in: 1 and 2 are complete, 3 and 10 are complete but
// name articles missing from the table, 4 has a number without a text, 5 a text without a number,
// and 6 to 9 are empty. Tests address slots from 1, while the stored records count from 0.
class QuickPositions : public OrderFixture {
protected:
    QuickPositions()
    {
        // A-1 has every value filled so that a test can follow each one into the position. A-2 has
        // the id 0, which must book no stock on an invoice.
        addArticles({{"A-1", 11, "Zelt", 100, 60, 19, "Stk", "Partyzelt 3 x 6 m", true, "Händler Berg", "zelt.png"},
                     {"A-2", 0, "Tisch", 20}});
        setQuickSlots({{"A-1", "Zelt"}, {"A-2", "Tisch"}, {"WEG", "verschwunden"}, {"A-1", ""}, {"", "nur Text"},
               {}, {}, {}, {}, {"FORT", "verschwunden"}});
        addCustomers({{"00007", "Kunde"}, {"00008", "Ohne Preise"}});
        dbkunden customers;
        customers.SETORDER(QStringLiteral("K01"));
        EXPECT_TRUE(customers.SEEK(platform::dataserver::FieldValue(QStringLiteral("00007")), false));
        // Two pairs name A-1 with different prices, so the result shows which one is used: 80 from
        // pair 2 and not 70 from pair 4. Pair 5 gives A-2 a price of 0, which must count as no
        // special price.
        EXPECT_TRUE(customers.setSpecialPrice(2, QStringLiteral("A-1"), QStringLiteral("Zelt"), 80));
        EXPECT_TRUE(customers.setSpecialPrice(4, QStringLiteral("A-1"), QStringLiteral("Zelt"), 70));
        EXPECT_TRUE(customers.setSpecialPrice(5, QStringLiteral("A-2"), QStringLiteral("Tisch"), 0));
        customers.Close();
        addOrder(kOrder, {{"A_KUN_NR", "00007"}});
        // The gap after 2 separates the highest number plus one, 6, from the count plus one, 4,
        // and from the first free number, 3.
        for (int number : {1, 2, 5})
            addPosition(kOrder, number);
    }
    std::vector<StoredRecord> storedSlots() const
    {
        // Reads the table file itself, so it shows what was saved and not what the dialog
        // displays. Slot n is at index n - 1.
        return stored(QStringLiteral("BLITZPAU.dbf"), {QStringLiteral("B_POS"), QStringLiteral("B_KURZTEXT")});
    }
    // Runs the dialog for (kind, number, customer) and lets `drive` play the user.
    std::unique_ptr<DLGBLITZPOS> run(const QString& modus, const QString& nummer, const QString& kunNr,
                                     std::function<void(DLGBLITZPOS&)> drive)
    {
        auto dialog = std::make_unique<DLGBLITZPOS>(nullptr, modus, nummer, kunNr);
        // The script has to be registered before Show, which runs it. The closed dialog is
        // returned because tests read its stock results afterwards.
        messages.expectDialog<DLGBLITZPOS>(QStringLiteral("dlgBlitzPos_VO"), std::move(drive));
        dialog->Show();
        return dialog;
    }
    void expectPriceQuestion(MessageAnswer answer)
    {
        // Both amounts are padded to the same width, so 80,00 has one blank more in front than
        // 100,00.
        messages.expectBox(QStringLiteral("KUNDENREIS"),
                           QStringLiteral("Soll der Kundenpreis übernommen werden?\r\nKUNDENREIS   =   80,00\r\n"
                                          "ArtikelPREIS =  100,00"),
                           answer);
    }

    const QString kOrder = orderNumber(1);
};

} // namespace

TEST_F(QuickPositions, ASlotsButtonNeedsBothArticleNumberAndShortText)
{
    run(QStringLiteral("PAUSCHAL"), kOrder, QStringLiteral("00007"), [](DLGBLITZPOS& dialog) {
        EXPECT_EQ(dialog.windowTitle(), " B L I T Z A U S W A H L ");
        EXPECT_EQ(dialog.control<FieldEdit>(QStringLiteral("SLEWAHL"))->text(), "1");
        // Slots 3 and 10 are enabled although their articles are gone: the button depends on the
        // slot's own two texts, and the article is looked up only on inserting.
        const bool enabled[] = {true, true, true, false, false, false, false, false, false, true};
        for (int n = 1; n <= 10; ++n)
            EXPECT_EQ(dialog.control<QPushButton>(QStringLiteral("PSH%1").arg(n))->isEnabled(), enabled[n - 1]) << n;
        dialog.control<QPushButton>(QStringLiteral("PSHENDE"))->click();
    });
    // Leaving through the end button adds no position.
    EXPECT_EQ(positionNumbers(kOrder), (std::vector<int>{1, 2, 5}));
}

TEST_F(QuickPositions, InsertsTheArticleIntoTheOrderWithTheNextNumber)
{
    const auto dialog = run(QStringLiteral("PAUSCHAL"), kOrder, QStringLiteral("00007"), [this](DLGBLITZPOS& d) {
        // The answer is queued before the click because the question comes up while the click is
        // still being handled.
        expectPriceQuestion(MessageAnswer::Yes);
        d.control<QPushButton>(QStringLiteral("PSH1"))->click();
    });
    // The new position has the highest number and so comes last. Its number is 6, one after 5, its
    // price is the customer's 80 instead of the article's 100, and the logical field A_LEER2 reads
    // back as J.
    EXPECT_EQ(positionsOf(kOrder, {"A_POSITION", "A_ART_NR", "A_ANZAHL", "A_PREIS", "A_AKT_BEST", "A_ART_ID", "A_KURZTEXT",
                                   "A_TEXT", "A_EINHEIT", "A_MWST", "A_INFO1", "A_BILDER", "A_LEER2"})
                  .back(),
              (StoredRecord{{"A_POSITION", "6.00"}, {"A_ART_NR", "A-1"}, {"A_ANZAHL", "1.00"}, {"A_PREIS", "80.00"},
                            {"A_AKT_BEST", "60.00"}, {"A_ART_ID", "11.00"}, {"A_KURZTEXT", "Zelt"},
                            {"A_TEXT", "Partyzelt 3 x 6 m"}, {"A_EINHEIT", "Stk"}, {"A_MWST", "19.00"},
                            {"A_INFO1", "Händler Berg"}, {"A_BILDER", "zelt.png"}, {"A_LEER2", "J"}}))
        << "the special price of pair 2, not of pair 4";
    EXPECT_EQ(dialog->NARTIDENT(), 0u) << "an order books no stock";

    // No takes the article's price; a customer without special prices, one not in the table and
    // a special price of 0 ask nothing.
    run(QStringLiteral("PAUSCHAL"), kOrder, QStringLiteral("00007"), [this](DLGBLITZPOS& d) {
        expectPriceQuestion(MessageAnswer::No);
        d.PSHWAHL(1);
    });
    run(QStringLiteral("PAUSCHAL"), kOrder, QStringLiteral("00008"), [](DLGBLITZPOS& d) { d.PSHWAHL(1); });
    run(QStringLiteral("PAUSCHAL"), kOrder, QStringLiteral("00099"), [](DLGBLITZPOS& d) { d.PSHWAHL(1); });
    // A-2 has a stored special price of 0 for this customer. No question is queued, so the
    // article's 20.00 must be taken silently.
    run(QStringLiteral("PAUSCHAL"), kOrder, QStringLiteral("00007"), [](DLGBLITZPOS& d) { d.PSHWAHL(2); });
    // A slot with an article number only is inserted through its typed number.
    run(QStringLiteral("PAUSCHAL"), kOrder, QStringLiteral("00008"), [](DLGBLITZPOS& d) {
        d.control<FieldEdit>(QStringLiteral("SLEWAHL"))->setText(QStringLiteral("4"));
        d.control<QPushButton>(QStringLiteral("PSHWAHL"))->click();
    });
    QStringList prices;
    for (const auto& record : positionsOf(kOrder, {"A_PREIS"}))
        prices << record.value("A_PREIS");
    // The three 0.00 belong to the positions from the constructor. Then come, in the order of the
    // runs: Yes 80, No 100, customer 00008 100, unknown customer 00099 100, A-2 20, and slot 4
    // through its typed number 100.
    EXPECT_EQ(prices, QStringList({"0.00", "0.00", "0.00", "80.00", "100.00", "100.00", "100.00", "20.00", "100.00"}));
    // Six insertions after position 5 give 6 to 11 without a gap.
    EXPECT_EQ(positionNumbers(kOrder), (std::vector<int>{1, 2, 5, 6, 7, 8, 9, 10, 11}));
}

TEST_F(QuickPositions, AnInvoiceGetsThePositionAndTheStockResults)
{
    // No invoice with this number is added beforehand; the position needs only the number, and
    // counting starts at 1.
    const QString rechnr = QStringLiteral("000000123");
    const auto dialog = run(QStringLiteral("RECHNUNG"), rechnr, QStringLiteral("00008"), [](DLGBLITZPOS& d) { d.PSHWAHL(1); });
    EXPECT_EQ(dialog->NARTIDENT(), 11u);
    EXPECT_EQ(dialog->NARTANZAHL(), 1.0);
    // The article number comes back padded with blanks to ten characters.
    EXPECT_EQ(dialog->CART_NO(), "A-1       ");
    const auto second = run(QStringLiteral("RECHNUNG"), rechnr, QStringLiteral("00008"), [](DLGBLITZPOS& d) { d.PSHWAHL(2); });
    EXPECT_EQ(second->NARTIDENT(), 0u) << "an article without id books no stock";
    // With the id 0 the article number stays empty as well, not only the id.
    EXPECT_EQ(second->CART_NO(), "");
    // The price goes to A_GRUND_PR, and A_INFO1 stays empty here, although the same article A-1
    // fills it with the dealer in an order.
    EXPECT_EQ(stored(QStringLiteral("Ruri_Art.dbf"), {"A_RECHNR", "A_POSITION", "A_GRUND_PR", "A_INFO1", "A_IDENT"}),
              (std::vector<StoredRecord>{
                  {{"A_RECHNR", rechnr}, {"A_POSITION", "1.00"}, {"A_GRUND_PR", "100.00"}, {"A_INFO1", ""}, {"A_IDENT", ""}},
                  {{"A_RECHNR", rechnr}, {"A_POSITION", "2.00"}, {"A_GRUND_PR", "20.00"}, {"A_INFO1", ""}, {"A_IDENT", ""}}}));
}

TEST_F(QuickPositions, RefusesWhatIsNoArticle)
{
    const QString none = QStringLiteral("Zahl nicht vorhanden oder keine Position als Eintrag!");
    // 0 and 11 lie outside the ten slots, the empty text gives no number, and 6 is a slot without
    // any entry.
    for (const char* typed : {"0", "11", "", "6"}) {
        run(QStringLiteral("PAUSCHAL"), kOrder, QStringLiteral("00007"), [&](DLGBLITZPOS& d) {
            messages.expectBox(QStringLiteral("INFO"), none);
            d.control<FieldEdit>(QStringLiteral("SLEWAHL"))->setText(QString::fromLatin1(typed));
            d.PSHWAHL();
        });
    }
    // A slot with a short text only closes the dialog without a word.
    run(QStringLiteral("PAUSCHAL"), kOrder, QStringLiteral("00007"), [](DLGBLITZPOS& d) { d.PSHWAHL(5); });
    // An article gone from the table: the slot's number right-aligned in two places.
    for (const auto& gone : {std::tuple{3, "INFO ZU POSITION: WEG       ", "  3"},
                             std::tuple{10, "INFO ZU POSITION: FORT      ", " 10"}}) {
        // Plain variables: clang 14 lets no lambda capture a structured binding.
        const int slot = std::get<0>(gone);
        // The title shows the article number padded to ten characters, hence seven blanks after
        // WEG and six after FORT.
        const char* title = std::get<1>(gone);
        const char* shown = std::get<2>(gone);
        run(QStringLiteral("PAUSCHAL"), kOrder, QStringLiteral("00007"), [&](DLGBLITZPOS& d) {
            messages.expectBox(QString::fromUtf8(title),
                               QStringLiteral("Diese Position gibt es nicht mehr in der Artikeldanbank !\r\n"
                                              "Ändern Sie die Auswahl -> ")
                                   + QString::fromLatin1(shown) + QStringLiteral("  <-."));
            d.PSHWAHL(slot);
        });
    }
    // None of the seven runs above has added a position.
    EXPECT_EQ(positionNumbers(kOrder), (std::vector<int>{1, 2, 5}));
}

TEST_F(QuickPositions, NeuFillsASlotFromTheArticlePicker)
{
    const QString refused = QStringLiteral("POSITIONEN ohne Artikelnr. oder ohne Kurztext werden nicht eingefügt!");
    // The picks are used up in the order of the PSHNEU calls below: slots 6, 7, 8 and 1. The last
    // value of each is 50 plus the slot, so 56, 57, 58 and, for slot 1, 61 - 10 = 51. The first
    // value marks a cancelled pick, which is what separates the second pick from the fourth: both
    // are empty, but only the fourth is taken over.
    articlePicks.expect({false, QStringLiteral("B-7"), QStringLiteral("Bierbank"), 5, 56})
        .expect({true, {}, {}, 0, 57})
        .expect({false, QStringLiteral("B-8"), QString(), 0, 58})
        .expect({false, QString(), QString(), 0, 61 - 10});
    run(QStringLiteral("PAUSCHAL"), kOrder, QStringLiteral("00007"), [&](DLGBLITZPOS& d) {
        d.PSHNEU(6);
        // The button follows the slot at once, without opening the dialog again.
        EXPECT_TRUE(d.control<QPushButton>(QStringLiteral("PSH6"))->isEnabled());
        messages.expectBox(QStringLiteral("INFO"), refused);
        d.PSHNEU(7);  // cancelled on an empty slot
        messages.expectBox(QStringLiteral("INFO"), refused);
        d.PSHNEU(8);  // an article number without short text
        // No box is queued here: taking over an empty pick clears the slot without the refusal
        // shown for slots 7 and 8.
        d.PSHNEU(1);  // taken over empty: the slot is cleared
        EXPECT_FALSE(d.control<QPushButton>(QStringLiteral("PSH1"))->isEnabled());
        d.PSHENDE();
    });
    // Read after the dialog has closed. The refused B-8 must have left no trace in slot 8, not
    // even its number.
    const std::vector<StoredRecord> after = storedSlots();
    EXPECT_EQ(after[0], (StoredRecord{{"B_POS", ""}, {"B_KURZTEXT", ""}}));
    EXPECT_EQ(after[5], (StoredRecord{{"B_POS", "B-7"}, {"B_KURZTEXT", "Bierbank"}}));
    EXPECT_EQ(after[6], (StoredRecord{{"B_POS", ""}, {"B_KURZTEXT", ""}}));
    EXPECT_EQ(after[7], (StoredRecord{{"B_POS", ""}, {"B_KURZTEXT", ""}}));
}
