// The article picker: what it hands over for each target slot, the customer's special price for a
// new position, search as you type in both orders, the preset, and the customer window picking a
// special-price article through it.
#include "article_fixture.h"
#include "articles/dlgdtamietartsuch.h"

#include "customers/dtakunden.h"
#include "db/master/dbkunden.h"
#include "db/master/dbmiet_art.h"
#include "platform/gui/field_edit.h"
#include "shell/winshell.h"

#include <QPushButton>

using platform::gui::MessageAnswer;
using telv::test::ArticleFixture;

namespace {

// Runs the article picker against a small article and customer table and checks what it leaves
// behind for its caller. A test opens a picker for a target slot, moves it to an article by typing
// into the search field, and then presses or calls one of the closing commands. The outcome is
// read from the dialog result, the ABBRUCH flag and the value getters. Special prices live in the
// record of customer 00004, so they have to be stored before the hand-over that looks them up.
class Picker : public ArticleFixture {
protected:
    Picker()
    {
        // The two drills differ only from the fifth letter of the short name, so BOHRH and BOHRM
        // are the shortest texts that tell them apart. Their numbers 12 and 123 share a beginning
        // for the search by number, and the last article has no number at all.
        addArticles({{"ZELT", "Zelt 4x8", 120, 11, 19, "Tag", false, "Zeltbau Nord", "Großzelt", "zelt.jpg"},
                     {"12", "Bohrhammer", 25.5, 12, 7, "Stk", true},
                     {"123", "Bohrmaschine", 12, 13},
                     {"", "Ohne Nummer", 5, 14}});
        addCustomers({{"00004", "Bauer"}, {"00000", "Niemand"}});
    }
    std::unique_ptr<DLGDTAMIETARTSUCH> open(std::uint32_t slot, const QString& preset = {}, const QString& customer = {})
    {
        ArticlePickRequest request;
        request.slot = slot;
        request.preset = preset;
        request.customer = customer;
        return std::make_unique<DLGDTAMIETARTSUCH>(request);
    }
    static void choose(DLGDTAMIETARTSUCH& picker, const QString& kurztext)
    {
        // The order is chosen before typing because choosing one empties the search field. Order 1
        // searches by short name, and the article found becomes the current record that the
        // hand-over reads.
        picker.search().choose(1);
        telv::test::typeText(picker.control<platform::gui::FieldEdit>(QStringLiteral("SLESUCHE")), kurztext);
    }
    // Special prices of customer 00004: slot number -> {article number, price}.
    static void prices(const std::vector<std::tuple<int, QString, double>>& priced)
    {
        dbkunden customers;
        // A failing ASSERT leaves only this helper, not the test that called it, so the test would
        // go on with the prices stored so far.
        ASSERT_TRUE(customers.SEEK(platform::dataserver::FieldValue(QStringLiteral("00004"))));
        for (const auto& [slot, number, price] : priced)
            ASSERT_TRUE(customers.setSpecialPrice(slot, number, QStringLiteral("Sonder"), price));
    }
};

// One row opens a picker for a slot, chooses an article and presses PSHLEER when empty is set,
// otherwise PSHUEBER. The expected artNr is compared with its padding, so a number handed over is
// 10 characters wide: ZELT and six blanks.
struct HandOverCase {
    std::uint32_t slot;
    bool empty;
    const char* kurztext;  // the article chosen
    bool cancelled;
    const char* artNr;
    double preis;  // read before the slot is looked at, also when nothing is handed over
};

} // namespace

TEST_F(Picker, HandsOverByTargetSlot)
{
    // The slots sit on both sides of each limit: 31 and 35 are served but 30 and 36 are not, 51
    // and 60 are served but 50 and 61 are not, and 199 is served but 198 is not. A refused slot
    // still reports the price of the chosen article, 120 for ZELT, while clearing a slot reports
    // 0.
    const HandOverCase cases[] = {
        {31, false, "ZELT", false, "ZELT      ", 120},  // customer window, special-price slot 1
        {35, false, "BOHRH", false, "12        ", 25.5},
        {33, true, "ZELT", false, "", 0},               // "Übergabe Leer" clears the slot
        {199, false, "BOHRM", false, "123       ", 12},  // new order or invoice position
        {51, false, "ZELT", false, "ZELT      ", 120},  // quick row 1
        {60, true, "ZELT", false, "", 0},
        {199, false, "OHNE", true, "", 5},              // an article without number hands nothing over
        {30, false, "ZELT", true, "", 120},             // slots no window asks for
        {36, false, "ZELT", true, "", 120},
        {50, false, "ZELT", true, "", 120},
        {61, false, "ZELT", true, "", 120},
        {198, false, "ZELT", true, "", 120},
    };
    for (const HandOverCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << (c.empty ? " empty" : ""));
        // Each row gets a new picker, because the result, the flag and the values of the previous
        // hand-over stay in the dialog object.
        auto picker = open(c.slot);
        choose(*picker, QString::fromLatin1(c.kurztext));
        if (c.empty)
            picker->control<QPushButton>(QStringLiteral("PSHLEER"))->click();
        else
            picker->control<QPushButton>(QStringLiteral("PSHUEBER"))->click();
        // The dialog result and ABBRUCH have to agree. A QDialog starts with result 0, which
        // equals Rejected, so a refused hand-over reads the same here whether or not the dialog
        // has closed.
        EXPECT_EQ(picker->result(), c.cancelled ? QDialog::Rejected : QDialog::Accepted);
        EXPECT_EQ(picker->ABBRUCH(), c.cancelled);
        EXPECT_EQ(picker->ART_NR().toStdString(), c.artNr);
        EXPECT_EQ(picker->PREIS(), c.preis);
    }
}

TEST_F(Picker, APositionGetsEveryValueOfTheArticle)
{
    auto picker = open(199);
    EXPECT_FALSE(picker->control<QPushButton>(QStringLiteral("PSHLEER"))->isEnabled());
    // A click on a disabled button does nothing in Qt, so the method is called directly to show
    // that it refuses slot 199 by itself as well.
    picker->PSHLEER();
    EXPECT_TRUE(picker->ABBRUCH()) << "an empty position cannot be handed over";
    EXPECT_EQ(picker->windowTitle(), " Artikelauswahl: ");
    choose(*picker, QStringLiteral("ZELT"));
    // A double click in the list hands over just as PSHUEBER does. The signal carries no row, so
    // the article taken is the current record that the search has just found.
    emit picker->grid()->cellDoubleClicked();
    EXPECT_FALSE(picker->ABBRUCH());
    EXPECT_EQ(picker->ART_ID(), 11u);
    // Texts come back padded to their field width: the 8 characters of the short name are filled
    // up to 15, and the unit to 5.
    EXPECT_EQ(picker->KURZTEXT(), "Zelt 4x8       ");
    EXPECT_EQ(picker->TEXT().trimmed(), "Großzelt");
    EXPECT_EQ(picker->EINHEIT(), "Tag  ");
    EXPECT_EQ(picker->MWST(), 19);
    EXPECT_EQ(picker->AKT_BEST(), 0);
    EXPECT_FALSE(picker->LEER2());
    EXPECT_EQ(picker->HAENDLER().trimmed(), "Zeltbau Nord");
    EXPECT_EQ(picker->BILDER().trimmed(), "zelt.jpg");
}

// One row stores the priced entries, each a slot, an article number and a price, and then hands
// ZELT over to slot 199 for the given customer. The question holds just the special price as the
// box shows it, right-aligned in 9 characters.
struct PriceCase {
    const char* name;
    std::vector<std::tuple<int, QString, double>> priced;
    const char* customer;
    const char* question;  // the special price offered; nullptr: no question
    MessageAnswer answer;
    double preis;
};

TEST_F(Picker, OffersTheCustomersSpecialPriceForAPosition)
{
    // The first slot with the same article number decides. With 9 in slot 2 and 8 in slot 4 the
    // offer is 9, and a price of 0 in slot 1 ends the search, so the 7 in slot 3 is not offered.
    // The number must match in full and in case. In the last two rows the price still belongs to
    // 00004, but the picker is opened for someone else.
    const PriceCase cases[] = {
        {"slot 2 before slot 4", {{2, "ZELT", 9}, {4, "ZELT", 8}}, "00004", "     9.00", MessageAnswer::Yes, 9},
        {"answered No", {{2, "ZELT", 9}}, "00004", "     9.00", MessageAnswer::No, 120},
        {"price 0", {{1, "ZELT", 0}, {3, "ZELT", 7}}, "00004", nullptr, MessageAnswer::Ok, 120},
        {"other article", {{1, "ZELT1", 9}}, "00004", nullptr, MessageAnswer::Ok, 120},
        {"case matters", {{1, "zelt", 9}}, "00004", nullptr, MessageAnswer::Ok, 120},
        {"no customer", {{1, "ZELT", 9}}, "00000", nullptr, MessageAnswer::Ok, 120},
        {"empty customer number", {{1, "ZELT", 9}}, "", nullptr, MessageAnswer::Ok, 120},
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The customer record outlives each row, so all five slots are emptied first. Otherwise
        // the 7 for ZELT in slot 3 from the "price 0" row would still be there in the "other
        // article" row and bring up a question.
        prices({{1, {}, 0}, {2, {}, 0}, {3, {}, 0}, {4, {}, 0}, {5, {}, 0}});
        prices(c.priced);
        // The box opens inside PSHUEBER, so its answer has to be registered beforehand. Rows
        // without a question register nothing.
        if (c.question)
            messages.expectBox(QStringLiteral("KUNDENREIS"),
                               QStringLiteral("Soll der Kundenpreis übernommen werden?\r\nKUNDENREIS   = ")
                                   + QString::fromLatin1(c.question) + QStringLiteral("\r\nArtikelPREIS =    120.00"),
                               c.answer);
        auto picker = open(199, {}, QString::fromLatin1(c.customer));
        choose(*picker, QStringLiteral("ZELT"));
        picker->PSHUEBER();
        // Answering No declines only the price: the article is still handed over, at its own 120.
        EXPECT_FALSE(picker->ABBRUCH());
        EXPECT_EQ(picker->PREIS(), c.preis);
        messages.verify();
    }
}

TEST_F(Picker, SearchesInBothOrdersAndStartsAtThePreset)
{
    auto picker = open(51);
    EXPECT_EQ(picker->artikel().OrderName(), "A02");
    EXPECT_EQ(picker->artikel().A_KURZTEXT.value().trimmed(), "Bohrhammer") << "the top of the short-name order";
    auto* field = picker->control<platform::gui::FieldEdit>(QStringLiteral("SLESUCHE"));
    telv::test::typeText(field, QString(20, QLatin1Char('Y')));
    EXPECT_EQ(field->text().size(), 15) << "the short name's width";
    // The field is full with 15 characters, so it must be emptied before the next text can be
    // typed.
    field->clear();
    telv::test::typeText(field, QStringLiteral("bohrm"));
    EXPECT_EQ(picker->artikel().A_KURZTEXT.value().trimmed(), "Bohrmaschine");
    // The field now holds bohrmx, which no short name begins with. A search without a hit leaves
    // the list where it was.
    telv::test::typeText(field, QStringLiteral("x"));
    EXPECT_EQ(picker->artikel().A_KURZTEXT.value().trimmed(), "Bohrmaschine");
    picker->search().choose(2);
    EXPECT_TRUE(field->text().isEmpty());
    telv::test::typeText(field, QString(12, QLatin1Char('Y')));
    EXPECT_EQ(field->text().size(), 10) << "the article number's width";
    field->clear();
    // Neither the unknown number nor emptying the field has moved the list.
    EXPECT_EQ(picker->artikel().A_KURZTEXT.value().trimmed(), "Bohrmaschine");
    // Both 12 and 123 begin with this text; the shorter number comes first in the order and is the
    // one found.
    telv::test::typeText(field, QStringLiteral("12"));
    EXPECT_EQ(picker->artikel().A_ART_NR.value().trimmed(), "12");

    // The preset is an article number in its padded form. It is looked up by number, yet the list
    // still opens in the short-name order A02.
    auto preset = open(31, QStringLiteral("123       "));
    EXPECT_EQ(preset->artikel().OrderName(), "A02");
    EXPECT_EQ(preset->artikel().A_ART_NR.value().trimmed(), "123");
    // An unknown preset is no error: the picker starts at the top of the list, as it does without
    // one.
    auto missing = open(31, QStringLiteral("999       "));
    EXPECT_EQ(missing->artikel().A_KURZTEXT.value().trimmed(), "Bohrhammer");
}

TEST_F(Picker, ClosingHandsNothingOver)
{
    auto picker = open(199);
    // Closing through QDialog's own reject has to count as a cancel, just like the button used
    // below.
    picker->reject();
    EXPECT_TRUE(picker->ABBRUCH());
    picker = open(31);
    picker->control<QPushButton>(QStringLiteral("PSHABBRUCH"))->click();
    EXPECT_TRUE(picker->ABBRUCH());
}

TEST_F(Picker, TheCustomerWindowTakesItsSpecialPriceArticleFromThePicker)
{
    telv::test::ArticlesRegistered registered;
    WINSHELL shell;
    auto* window = new DTAKUNDEN(&shell);
    shell.showChild(window);
    window->MENUCOMMAND(QStringLiteral("PSHTAB3"));
    // The handler plays the user and must be registered before the click, since the picker runs
    // inside that click. It types at once without choosing an order, as a new picker already
    // searches by short name.
    messages.expectDialog<DLGDTAMIETARTSUCH>(QStringLiteral("MA_dlgdtaMietartSUCH2_VO"), [](DLGDTAMIETARTSUCH& picker) {
        telv::test::typeText(picker.control<platform::gui::FieldEdit>(QStringLiteral("SLESUCHE")), QStringLiteral("ZELT"));
        picker.PSHUEBER();
    });
    // PSHP2 fills the second special-price slot, hence the K_2_ fields below. The price stored is
    // the article's own 120.
    window->pages().page(QStringLiteral("TABKUNDARTIKEL"))->control<QPushButton>(QStringLiteral("PSHP2"))->click();
    EXPECT_EQ(storedCustomer("00004", {"K_2_ART_NR", "K_2_ART_KU", "K_2_ART_PR"}),
              (telv::test::StoredRecord{{"K_NUMMER", "00004"}, {"K_2_ART_NR", "ZELT"}, {"K_2_ART_KU", "Zelt"}, {"K_2_ART_PR", "120.00"}}));
    window->PSHENDE();
}

TEST_F(Picker, AnArticleDeletedWhileThePickerShowsItIsNotHandedOver)
{
    auto picker = open(199);
    // The picker has to stand on the article before it is deleted, so that it holds a record that
    // was still valid when it was read.
    choose(*picker, QStringLiteral("BOHRH"));
    {
        // Another station deletes it.
        dbMiet_Art other;
        // The lookup by article number needs the number order A01; the picker itself works in the
        // short-name order A02.
        other.SETORDER(QStringLiteral("A01"));
        ASSERT_TRUE(other.SEEK(platform::dataserver::FieldValue(QStringLiteral("12")), false));
        ASSERT_TRUE(other.DELETE());
        other.Close();
    }
    messages.expectBox(QStringLiteral("INFO!"), QStringLiteral("Der Artikel wurde inzwischen an einem anderen Arbeitsplatz gelöscht."));
    // The deletion only comes to light here: the hand-over notices that the record is gone, shows
    // the box and leaves every value empty that a caller would take for a choice.
    picker->control<QPushButton>(QStringLiteral("PSHUEBER"))->click();
    messages.verify();
    EXPECT_NE(picker->result(), QDialog::Accepted);
    EXPECT_TRUE(picker->ABBRUCH());
    EXPECT_TRUE(picker->ART_NR().isEmpty());
    // The list no longer offers it.
    EXPECT_NE(picker->artikel().A_ART_NR.value().trimmed(), QStringLiteral("12"));
}
