// A day with the offers and orders on a fresh data folder, through the main window and the
// window's commands: a new order for a picked customer, positions from the article picker, an
// empty and a quick position, an edit with the markup, a surcharge, a deletion and renumbering,
// the offer copied for another customer, a standing order reported when the window opens again,
// and the order deleted with its positions. After each step the tables are read back and the
// stored totals are those the calculation gives.
#include "documents/dlgblitzpos.h"
#include "order_fixture.h"
#include "orders/auf_ruri.h"
#include "orders/dlgzuab.h"
#include "orders/dtadlgaufpos.h"
#include "orders/dtamiet_auft.h"

#include "platform/gui/field_edit.h"
#include "shell/winshell.h"

#include <QAction>
#include <QPushButton>

using platform::gui::FieldEdit;
using platform::gui::MessageAnswer;
using telv::test::OrderFixture;
using telv::test::orderNumber;
using telv::test::StoredRecord;

namespace {

class OrderFlow : public OrderFixture {
protected:
    OrderFlow()
    {
        addCustomers({{"00012", "Berger", "Anna", "Berlin", "12345", "D"}, {"00008", "Neumann", "Nina", "Kiel", "24103", "D"}});
        addArticles({{"Z-1", 11, "Zelt", 100, 60, 19, "Tag", "Partyzelt 3 x 6 m"},
                     {"B-1", 12, "Bierbank", 5, 2, 7, "Stk", "Bierbank 2 m"},
                     {"T-1", 13, "Tisch", 20, 10, 19, "Stk", "Stehtisch"}});
        setQuickSlots({{"T-1", "Tisch"}});
        shell.show();
    }
    static telv::test::ArticlePick article(const char* artNr, const char* kurztext, double preis, double aktBest, double mwst,
                                          const char* einheit, std::uint32_t id)
    {
        telv::test::ArticlePick pick{false, QString::fromLatin1(artNr), QString::fromLatin1(kurztext), preis, 199};
        pick.artId = id;
        pick.aktBest = aktBest;
        pick.mwst = mwst;
        pick.einheit = QString::fromLatin1(einheit);
        pick.expectedCustomer = QStringLiteral("00012");
        return pick;
    }
    void expectPositionDialog(std::function<void(DTADLGAUFPOS&)> drive)
    {
        messages.expectDialog<DTADLGAUFPOS>(QStringLiteral("dtadlgAufPos_VO"), [drive](DTADLGAUFPOS& dialog) {
            drive(dialog);
            dialog.PSHENDE();
        });
    }
    static void type(DTADLGAUFPOS& dialog, const char* field, const QString& text)
    {
        dialog.control<FieldEdit>(QString::fromLatin1(field))->setText(text);
    }
    void select(int number)
    {
        dbAuft_Art& positions = window->positions();
        for (positions.GoTop(); !positions.EoF(); positions.Skip(1))
            if (int(positions.A_POSITION.value()) == number)
                return;
        ADD_FAILURE() << "no position " << number;
    }
    // The stored gross total; it must be what a new calculation of the order gives.
    QString totals(const QString& auftrag)
    {
        const double stored = orderField(auftrag, "A_BRU_ANGE").toNumber();
        const AUF_RURI calculation(auftrag, QStringLiteral("A"), QStringLiteral("R"));
        EXPECT_FALSE(calculation.FEHLER());
        EXPECT_EQ(orderField(auftrag, "A_BRU_ANGE").toNumber(), stored) << "stale totals for " << auftrag.toStdString();
        EXPECT_EQ(window->editPage().control<FieldEdit>(QStringLiteral("A_BRU_ANGE"))->text(),
                  QString::number(stored, 'f', 2).replace('.', ','));
        return QString::number(stored, 'f', 2);
    }
    QStringList positionTexts(const QString& auftrag) const
    {
        QStringList texts;
        for (const StoredRecord& p : positionsOf(auftrag, {"A_POSITION", "A_ART_NR", "A_ANZAHL", "A_PREIS"}))
            texts << QStringLiteral("%1 %2 %3 x %4").arg(p.value("A_POSITION").section('.', 0, 0), p.value("A_ART_NR"),
                                                          p.value("A_ANZAHL"), p.value("A_PREIS"));
        return texts;
    }

    telv::test::OrdersRegistered registered;
    WINSHELL shell;
    DTAMIET_AUFT* window = nullptr;
};

} // namespace

TEST_F(OrderFlow, FromANewOfferToItsDeletion)
{
    const QString first = orderNumber(1);
    const QString second = orderNumber(2);

    // The main menu opens the window on an empty table.
    QAction* item = shell.menu().actions(QStringLiteral("AUFTRAGSSUCHE")).front();
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    window = static_cast<DTAMIET_AUFT*>(shell.FIRSTCHILD(QStringLiteral("DTAMIET_AUFT")));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->listPage().grid()->rowCountShown(), 0);

    // F2, Ctrl+N: a new order for the picked customer.
    window->MENUCOMMAND(QStringLiteral("PSHTAB2"));
    customerPicks.expect({QStringLiteral("00012"), QStringLiteral("Berger").leftJustified(50), QStringLiteral("Anna")});
    window->MENUCOMMAND(QStringLiteral("PSHNEU"));
    EXPECT_EQ(orderNumbers(), QStringList({first}));
    EXPECT_EQ(orderField(first, "A_ANSPRECH").toText().trimmed(), "Berlin");
    EXPECT_FALSE(window->editPage().control<QWidget>(QStringLiteral("PSHEDIT"))->isEnabled());

    // Two articles from the picker; the bench's quantity is typed in the position dialog.
    articlePicks.expect(article("Z-1", "Zelt", 100, 60, 19, "Tag", 11)).expect(article("B-1", "Bierbank", 5, 2, 7, "Stk", 12));
    expectPositionDialog([](DTADLGAUFPOS&) {});
    window->editPage().control<QPushButton>(QStringLiteral("PSHARTPOS"))->click();
    expectPositionDialog([](DTADLGAUFPOS& dialog) { type(dialog, "A_ANZAHL", QStringLiteral("10")); });
    window->PSHARTPOS();
    EXPECT_EQ(positionTexts(first), QStringList({"1 Z-1 1.00 x 100.00", "2 B-1 10.00 x 5.00"}));
    EXPECT_EQ(totals(first), "172.50") << "100 + 19 % and 50 + 7 %";
    EXPECT_TRUE(window->editPage().control<QWidget>(QStringLiteral("PSHEDIT"))->isEnabled());

    // An empty position and a quick position.
    expectPositionDialog([](DTADLGAUFPOS& dialog) {
        type(dialog, "A_ART_NR", QStringLiteral("AUFBAU"));
        type(dialog, "A_PREIS", QStringLiteral("20"));
    });
    window->PSHLEERPOS();
    messages.expectDialog<DLGBLITZPOS>(QStringLiteral("dlgBlitzPos_VO"), [](DLGBLITZPOS& dialog) { dialog.PSHWAHL(1); });
    window->PSHBLITZPOS();
    EXPECT_EQ(positionTexts(first),
              QStringList({"1 Z-1 1.00 x 100.00", "2 B-1 10.00 x 5.00", "3 AUFBAU 1.00 x 20.00", "4 T-1 1.00 x 20.00"}));
    EXPECT_EQ(totals(first), "220.10");
    EXPECT_EQ(window->editPage().grid()->rowCountShown(), 4);

    // The tent edited: 50 % on its purchase price of 60.
    select(1);
    expectPositionDialog([](DTADLGAUFPOS& dialog) {
        type(dialog, "SLEAUF", QStringLiteral("50"));
        dialog.PSHAUF();
    });
    window->PSHEDIT();
    EXPECT_EQ(positionTexts(first).front(), "1 Z-1 1.00 x 90.00");
    EXPECT_EQ(totals(first), "208.20");

    // +10 % on every position.
    messages.expectDialog<DLGZUAB>(QStringLiteral("dlgZu_Ab_VO"), [this](DLGZUAB& dialog) {
        dialog.control<QPushButton>(QStringLiteral("PSHPLUS"))->click();
        dialog.control<FieldEdit>(QStringLiteral("SLEPROZ"))->setText(QStringLiteral("10"));
        messages.expectBox(QStringLiteral("BERECHNEN!"), QStringLiteral("Möchten Sie mit >  + 10,00 % < neu berechnen?"),
                           MessageAnswer::Yes);
        dialog.PSHOK();
    });
    window->PSHABZU();
    EXPECT_EQ(positionTexts(first),
              QStringList({"1 Z-1 1.00 x 99.00", "2 B-1 10.00 x 5.50", "3 AUFBAU 1.00 x 22.00", "4 T-1 1.00 x 22.00"}));
    EXPECT_EQ(totals(first), "229.02");

    // The benches deleted; the gap closed by renumbering.
    select(2);
    messages.expectBox(QStringLiteral("INFO!"), QStringLiteral("Wirklich diesen Artikel > B-1        < löschen ?"),
                       MessageAnswer::Yes);
    window->PSHART_LOESCHEN();
    EXPECT_EQ(totals(first), "170.17");
    messages.expectBox(QStringLiteral("INFo"),
                       QStringLiteral("Die neue Nummerierung der Positionsanzeigefolge wurde durchgeführt!"));
    window->PSHFOLGENEU();
    EXPECT_EQ(positionTexts(first), QStringList({"1 Z-1 1.00 x 99.00", "2 AUFBAU 1.00 x 22.00", "3 T-1 1.00 x 22.00"}));

    // The offer copied for another customer: the same positions, totals once it is calculated.
    customerPicks.expect({QStringLiteral("00008"), QStringLiteral("Neumann"), QStringLiteral("Nina")});
    window->PSHANG_KOP();
    EXPECT_EQ(window->orders().A_AUFTRAG.value(), second);
    EXPECT_EQ(positionTexts(second), positionTexts(first));
    EXPECT_EQ(orderField(second, "A_BRU_ANGE").toNumber(), 0.0);
    select(1);
    expectPositionDialog([](DTADLGAUFPOS&) {});
    window->PSHEDIT();
    EXPECT_EQ(totals(second), "170.17");

    // The copy becomes a standing order, due from today.
    expectPick(QStringLiteral(" S T A T U S "), 5, false);
    window->PSHSTATUS();
    auto* beginn = window->editPage().control<FieldEdit>(QStringLiteral("A_BEGINN"));
    ASSERT_TRUE(beginn->isEnabled());
    beginn->setText(QString::fromStdString(platform::runtime::Date::today().toGerman()));
    beginn->setModified(true);
    window->PSHENDE();
    EXPECT_EQ(orderField(second, "A_STATUS").toText().trimmed(), "DAUER EIN");
    EXPECT_EQ(orderField(second, "A_BEGINN").toDate(), platform::runtime::Date::today());

    // Opening again reports it; the list stands on it, sorted by status.
    messages.expectBox(QStringLiteral("INFO - DAUERBUCHUNG"),
                       QStringLiteral("Es liegen Dauerbuchungen an,\r\nsollen sie angezeigt werden?"), MessageAnswer::Yes);
    shell.runCommand(QStringLiteral("AUFTRAGSSUCHE"));
    window = static_cast<DTAMIET_AUFT*>(shell.FIRSTCHILD(QStringLiteral("DTAMIET_AUFT")));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->orders().A_AUFTRAG.value(), second);
    EXPECT_EQ(window->orders().OrderName(), "MA10");

    // The first order deleted with its positions; the copy keeps its own.
    window->search().choose(5);
    telv::test::typeText(window->control<FieldEdit>(QStringLiteral("SLESUCHE")), QStringLiteral("1"));
    EXPECT_EQ(window->orders().A_AUFTRAG.value(), first);
    messages.expectBox(QStringLiteral("L Ö S C H E N !"), QStringLiteral("Möchten Sie wirklich > 000000001 < löschen?"),
                       MessageAnswer::Yes);
    window->MENUCOMMAND(QStringLiteral("PSHLOESCHEN"));
    EXPECT_EQ(orderNumbers(), QStringList({second}));
    EXPECT_TRUE(positionsOf(first, {"A_POSITION"}).empty());
    EXPECT_EQ(positionsOf(second, {"A_POSITION"}).size(), 3u);
    window->PSHENDE();
    messages.expectBox(QStringLiteral("Beenden"), QStringLiteral("Wollen Sie das Programm beenden? "), MessageAnswer::Yes);
    EXPECT_TRUE(shell.QUERYCLOSE()) << "no order window left open";
}
