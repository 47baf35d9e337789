// The offers and orders window: opening, the search as you type in its five index entries, the
// page keys, deleting an order with its positions, the button states, the DATANORM buttons, help,
// caption and closing.
#include "order_fixture.h"
#include "orders/dtamiet_auft.h"

#include "db/documents/dbmiet_auf.h"
#include "db/settings/dbsysdruck.h"
#include "platform/gui/field_edit.h"
#include "shell/context_menu.h"
#include "shell/winshell.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <fstream>

using platform::gui::FieldEdit;
using platform::gui::MessageAnswer;
using telv::test::OrderFixture;
using telv::test::orderNumber;

namespace {

// Each test starts from the same four orders, added as records 1 to 4: 12, 120, 3 and 4. Only
// order 12 has positions, three of them, so an empty or filled position grid shows which order is
// current. Tests call open() first, work the window through menu commands and typed text, and read
// the result from the window or from the tables. Boxes are announced on messages before the
// command that raises them.
class OrderWindow : public OrderFixture {
protected:
    OrderWindow()
    {
        addOrder(orderNumber(12), {{"A_KUNNAME", "Müller"}, {"A_VORNAME", "Jürgen"}, {"A_KUN_NR", "00012"}});
        addOrder(orderNumber(120), {{"A_KUNNAME", "Abel"}, {"A_KUN_NR", "00070"}});
        addOrder(orderNumber(3), {{"A_KUNNAME", "Zeller"}, {"A_KUN_NR", "00007"}, {"A_STATUS", "VORLAGE"}});
        addOrder(orderNumber(4), {{"A_KUNNAME", "Berg"}, {"A_KUN_NR", "00004"}, {"A_STATUS", "DAUER EIN"}});
        for (int number : {1, 2, 3})
            addPosition(orderNumber(12), number);
    }
    // Shows a new window in the shell and replaces the window pointer. A test that has closed its
    // window with PSHENDE calls this again before it uses window.
    DTAMIET_AUFT* open()
    {
        window = new DTAMIET_AUFT(&shell);
        shell.showChild(window);
        return window;
    }
    // Gives an empty string when the table stands past its last record, so a comparison with an
    // order number fails there instead of reading a field without a record.
    QString current() const { return window->orders().EoF() ? QString() : window->orders().A_AUFTRAG.value(); }
    FieldEdit* searchField() const { return window->control<FieldEdit>(QStringLiteral("SLESUCHE")); }
    // Clears the field first, so the text does not join what an earlier search left there. With an
    // empty text the clearing is all that happens.
    void type(const QString& text) const
    {
        searchField()->clear();
        telv::test::typeText(searchField(), text);
    }
    // Fetches the control as a plain QWidget, since the tests ask buttons, fields and check boxes
    // alike only whether they are enabled or visible.
    QWidget* onEditPage(const char* name) const { return window->editPage().control<QWidget>(QString::fromLatin1(name)); }

    // Members are built in this order and destroyed in reverse, so registered is in place before
    // the shell exists and outlasts it.
    telv::test::OrdersRegistered registered;
    WINSHELL shell;
    DTAMIET_AUFT* window = nullptr;
};

} // namespace

TEST_F(OrderWindow, OpensOnTheListSortedByNameWithThePositionsOfTheCurrentOrder)
{
    open();
    EXPECT_EQ(shell.COUNTCHILD(QStringLiteral("DTAMIET_AUFT")), 1);
    EXPECT_EQ(window->orders().OrderName(), "MA04");
    // On the first order by status (the standing-order check looked there), listed by name.
    EXPECT_EQ(current(), orderNumber(4));
    // The caption is first name, two blanks, name. Berg has no first name, so three blanks follow
    // the dash; order 12 below gives "Jürgen  Müller".
    EXPECT_EQ(window->windowTitle(), "ANGEBOTE-AUFTRÄGE -   Berg");
    EXPECT_EQ(window->pages().selectedSymbol(), "TABAUF_BROWSE");
    EXPECT_EQ(window->helpTopic(), "Auftragsbearbeitung");
    EXPECT_EQ(window->listPage().grid()->rowCountShown(), 4);
    auto* index = window->control<QComboBox>(QStringLiteral("CMBINDEX"));
    QStringList entries;
    for (int i = 0; i < index->count(); ++i)
        entries << index->itemText(i);
    EXPECT_EQ(entries, QStringList({"Kunden-Name  ", "VORLAGEN     ", "DAUER EIN    ", "Kundennummer ", "AuftragsNr.  "}));
    // Berg's order 4 has no positions here, so the position grid is empty until the next step
    // moves to order 12.
    EXPECT_EQ(window->editPage().grid()->rowCountShown(), 0);

    // By name the list reads Abel, Berg, Müller, Zeller, so one step on from Berg reaches Müller's
    // order 12 and its three positions.
    window->MENUCOMMAND(QStringLiteral("PSHNEXT"));
    EXPECT_EQ(current(), orderNumber(12));
    EXPECT_EQ(window->windowTitle(), "ANGEBOTE-AUFTRÄGE - Jürgen  Müller");
    platform::gui::GridBrowser& positions = *window->editPage().grid();
    EXPECT_EQ(positions.rowCountShown(), 3);
    QStringList captions;
    for (int column = 0; column < positions.columnCountOpen(); ++column)
        captions << positions.columnCaption(column);
    EXPECT_EQ(captions, QStringList({"F", "R", "MwSt.", "Anz.", "Einh.", "Art-Nr.", "Langtext", "VK"}));

    // F2 and a double click show the edit page; help follows the page.
    window->MENUCOMMAND(QStringLiteral("PSHTAB2"));
    EXPECT_EQ(window->pages().selectedSymbol(), "TABAUF_EDIT1");
    EXPECT_EQ(window->helpTopic(), "Auftragsanzeige");
    window->MENUCOMMAND(QStringLiteral("PSHTAB1"));
    // Emits the grid's signal directly instead of sending mouse events. The page was set back to
    // the list just before, so the change to the edit page must come from this signal.
    emit window->listPage().grid()->cellDoubleClicked();
    EXPECT_EQ(window->pages().selectedSymbol(), "TABAUF_EDIT1");

    // A third page does not exist: the command answers with this box and the edit page stays
    // selected.
    messages.expectBox(QString(), QStringLiteral("Es gibt nur 2 Laschen!\r\nIn menData_vo ist ein Fehler..."));
    window->MENUCOMMAND(QStringLiteral("PSHTAB3"));
    EXPECT_EQ(window->pages().selectedSymbol(), "TABAUF_EDIT1");
}

TEST_F(OrderWindow, SearchesAsTheUserTypesInTheChosenIndex)
{
    open();
    struct Case {
        // Position in the index list counted from 1, as choose() takes it: 1 is the name, 4 the
        // customer number, 5 the order number.
        int entry;
        const char* typed;
        int expected;  // order number; 0: the order stays
    };
    // Names match from their beginning without regard to case, umlauts included: "mü" finds
    // Müller. Numbers match whole, as if filled with leading zeros: "12" under entry 5 finds
    // 000000012 and not 000000120, and "7" under entry 4 finds customer 00007, which is order 3,
    // and not 00070.
    const Case cases[] = {
        {1, "mü", 12},   {1, "ZEL", 3},    {1, "xyz", 0}, {1, "", 0},
        {5, "12", 12},   {5, "120", 120},  {5, "7", 0},   {5, "", 0},
        {4, "7", 3},     {4, "70", 120},   {4, "12", 12}, {4, "99", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.entry) + " " + c.typed);
        window->search().choose(c.entry);
        // Choosing an entry can itself move to another order, so the starting record is set after
        // choose() and before the typing. Each case then starts from Abel, whatever the case
        // before it found.
        window->orders().GoTo(2);  // Abel, 000000120
        const QString before = current();
        type(QString::fromUtf8(c.typed));
        // Only the order reached after the last key counts. A search without a hit must leave the
        // table on the record it had before.
        EXPECT_EQ(current(), c.expected ? orderNumber(c.expected) : before);
    }
    // The last case found nothing, and still its text remains in the field: a miss does not clear
    // what the user typed.
    EXPECT_EQ(searchField()->text(), "99");

    // The templates and the standing orders are found by choosing their entries.
    window->search().choose(2);
    EXPECT_EQ(searchField()->text(), "VORLAGE");
    EXPECT_EQ(current(), orderNumber(3));
    window->search().choose(3);
    EXPECT_EQ(current(), orderNumber(4));
    // Going back to the name entry empties the field that the fixed entries had filled, but it
    // does not move away from the standing order found last.
    window->search().choose(1);
    EXPECT_EQ(searchField()->text(), "");
    EXPECT_EQ(current(), orderNumber(4)) << "the order stays";
    EXPECT_EQ(window->orders().OrderName(), "MA04");

    // On the edit page typing searches nothing.
    window->MENUCOMMAND(QStringLiteral("PSHTAB2"));
    // On the list page this text would lead to Abel's order 120; here the current order must
    // remain 4.
    type(QStringLiteral("Abel"));
    EXPECT_EQ(current(), orderNumber(4));
}

TEST_F(OrderWindow, DeletingAnOrderTakesItsPositionsWithIt)
{
    open();
    // Makes order 12 current through the order number index. It is the order with positions, so
    // the test can see whether they go with it.
    window->search().choose(5);
    type(QStringLiteral("12"));
    const QString question = QStringLiteral("Möchten Sie wirklich > 000000012 < löschen?");
    // Answering No must end the command before anything is removed, so all four orders are still
    // counted.
    messages.expectBox(QStringLiteral("L Ö S C H E N !"), question, MessageAnswer::No);
    window->MENUCOMMAND(QStringLiteral("PSHLOESCHEN"));
    EXPECT_EQ(orderNumbers().size(), 4);

    // An order locked by another station stays, with its positions.
    {
        // A second table object stands in for the other station: it goes to the same record number
        // and holds the record lock while the window tries to delete.
        dbMiet_Auf other;
        ASSERT_TRUE(other.GoTo(window->orders().RECNO()));
        ASSERT_TRUE(other.RLOCK());
        // Two boxes come in this order: the question is answered Yes, then the lock is refused and
        // the retry declined, which ends the attempt.
        messages.expectBox(QStringLiteral("L Ö S C H E N !"), question, MessageAnswer::Yes);
        messages.expectBox(QStringLiteral("Achtung!"), QStringLiteral("Datensatz konnte nicht gesperrt werden.\r\nNochmal versuchen?"),
                           MessageAnswer::No);
        window->MENUCOMMAND(QStringLiteral("PSHLOESCHEN"));
        // Closed before the last attempt, which has to get the lock on the same record.
        other.Close();
    }
    // The positions must not be deleted ahead of the order's lock, or a refused lock would leave
    // an order without them.
    EXPECT_EQ(positionNumbers(orderNumber(12)).size(), 3u);

    messages.expectBox(QStringLiteral("L Ö S C H E N !"), question, MessageAnswer::Yes);
    window->MENUCOMMAND(QStringLiteral("PSHLOESCHEN"));
    EXPECT_EQ(orderNumbers(), QStringList({orderNumber(120), orderNumber(3), orderNumber(4)}));
    EXPECT_TRUE(positionNumbers(orderNumber(12)).empty());
}

TEST_F(OrderWindow, ButtonsFollowPositionsStatusAndCustomer)
{
    addPosition(orderNumber(4), 1);
    addPosition(orderNumber(3), 1);
    // A standing order with customer number 00000. It is expected to enable the same controls as
    // order 4, which has a real customer number.
    addOrder(orderNumber(5), {{"A_KUNNAME", "Ohne"}, {"A_KUN_NR", "00000"}, {"A_STATUS", "DAUER EIN"}});
    addPosition(orderNumber(5), 1);
    open();
    struct Case {
        int order;
        // The first flag is true for an order that has positions, the second for one whose status
        // is DAUER EIN. Order 3 has a position and the status VORLAGE, so only its first flag is
        // set.
        bool positions, standing;
    };
    // These work on an existing position or print the positions, so they are enabled only for
    // orders that have some.
    const char* positionButtons[] = {"PSHEDIT", "PSHART_LOESCHEN", "PSHKOPIE", "PSHABZU", "PSHANGEBOTSANSICHT", "PSHANG_KOP"};
    // These belong to the standing order and follow the status alone.
    const char* standingControls[] = {"A_LEER2", "A_ART_ANZ", "A_BEGINN", "A_STILLEG", "PSHLAST"};
    for (const Case& c : {Case{120, false, false}, Case{12, true, false}, Case{3, true, false}, Case{4, true, true},
                          Case{5, true, true}}) {
        SCOPED_TRACE(c.order);
        // The round before ended on the edit page, where typing searches nothing. Without this
        // step the next order would not be found.
        window->MENUCOMMAND(QStringLiteral("PSHTAB1"));
        EXPECT_TRUE(window->menu().action(DataWindow::kDelete)->isEnabled());
        EXPECT_FALSE(window->menu().action(DataWindow::kNew)->isEnabled());
        window->search().choose(5);
        type(orderNumber(c.order));
        EXPECT_EQ(window->menu().action(14060)->isEnabled(), c.positions) << "print";
        window->MENUCOMMAND(QStringLiteral("PSHTAB2"));
        // Delete and New swap with the page: the list page allows deleting and not adding, the
        // edit page the reverse.
        EXPECT_FALSE(window->menu().action(DataWindow::kDelete)->isEnabled());
        EXPECT_TRUE(window->menu().action(DataWindow::kNew)->isEnabled());
        for (const char* button : positionButtons)
            EXPECT_EQ(onEditPage(button)->isEnabled(), c.positions) << button;
        for (const char* control : standingControls)
            EXPECT_EQ(onEditPage(control)->isEnabled(), c.standing) << control;
        // These stay enabled even for order 120, which has neither positions nor the status DAUER
        // EIN.
        for (const char* always : {"PSHSTATUS", "PSHANREDE", "PSHBERKUN", "PSHARTPOS", "PSHLEERPOS", "PSHBLITZPOS",
                                   "PSHFOLGENEU", "PSHUP", "PSHDOWN"})
            EXPECT_TRUE(onEditPage(always)->isEnabled()) << always;
    }
    window->PSHENDE();

    // Without a template print for offers "&Angebotsansicht" stays disabled.
    dbSysDruck definitions;
    definitions.SETORDER(QString());
    for (bool more = definitions.GoTop(); more && !definitions.EoF(); more = definitions.Skip(1)) {
        // Character fields come back filled with blanks to their width, so the value is trimmed
        // before it is compared.
        if (definitions.D_VOR_REP.value().toText().trimmed() == QLatin1String("ANGEBOT")) {
            ASSERT_TRUE(definitions.DELETE());
        }
    }
    definitions.Close();
    open();
    window->search().choose(5);
    type(orderNumber(12));
    window->MENUCOMMAND(QStringLiteral("PSHTAB2"));
    // Another kind of print is still on offer, so only the missing ANGEBOT definition can explain
    // the disabled button. PSHEDIT below shows that the order does have positions.
    EXPECT_TRUE(window->ADRUCKARTEN().contains(QStringLiteral("RECHNUNG")));
    EXPECT_FALSE(onEditPage("PSHANGEBOTSANSICHT")->isEnabled());
    EXPECT_TRUE(onEditPage("PSHEDIT")->isEnabled());
}

TEST_F(OrderWindow, TheDataNormButtonsShowWhenTheDataFolderHasTheTable)
{
    telv::test::ScriptedDatanormPicker installed;
    open();
    // The window opens on the list page, so the edit page is hidden and isVisible() would be false
    // for its buttons. isVisibleTo() asks whether a button would show once the page does.
    EXPECT_TRUE(onEditPage("PSHARTPOS")->isVisibleTo(&window->editPage()));
    EXPECT_FALSE(onEditPage("PSHARTPOS1")->isVisibleTo(&window->editPage()));
    EXPECT_FALSE(onEditPage("PSHARTDATA")->isVisibleTo(&window->editPage()));
    window->PSHENDE();

    // The temporary stream closes at the end of this statement, so the file exists before the
    // window is opened again.
    std::ofstream(folder.data().file("datanorm.DBF")) << "";
    open();
    EXPECT_FALSE(onEditPage("PSHARTPOS")->isVisibleTo(&window->editPage()));
    EXPECT_TRUE(onEditPage("PSHARTPOS1")->isVisibleTo(&window->editPage()));
    EXPECT_TRUE(onEditPage("PSHARTDATA")->isVisibleTo(&window->editPage()));
}

TEST_F(OrderWindow, TheContextMenuRunsThePositionCommands)
{
    open();
    window->search().choose(5);
    type(orderNumber(12));
    window->MENUCOMMAND(QStringLiteral("PSHTAB2"));
    ContextMenu* menu = window->editPage().contextMenu();
    QStringList items;
    for (QAction* action : menu->menu()->actions())
        items << action->text();
    // The texts are compared exactly, with their closing blanks and with the ampersand that marks
    // the access key.
    EXPECT_EQ(items, QStringList({"&U Artikel 1 X nach OBEN verschieben. ", "&D Artikel 1 X nach UNTEN verschieben.",
                                  "&1 Position editieren", "&2 Position neu aus Artikeldatei", "&3 Position leer einfügen",
                                  "&4 Blitzposition einfügen", "&5 Position löschen ",
                                  "&6 Kopiere Artikel in die Artikeldatenbank ",
                                  "&7 Neue Nummerierung der Folge durchführen. "}));
    // Record 1 is position 1 of order 12, the first one the constructor added.
    window->positions().GoTo(1);
    menu->actions(QStringLiteral("PSHDOWN")).front()->trigger();
    // Moving position 1 down exchanges it with position 2; position 3 keeps its place.
    EXPECT_EQ(positionNumbers(orderNumber(12)), (std::vector<int>{2, 1, 3}));
}

TEST_F(OrderWindow, ClosingSavesTheOrderAndLeavesTheMainWindow)
{
    open();
    window->search().choose(5);
    type(orderNumber(12));
    window->MENUCOMMAND(QStringLiteral("PSHTAB2"));
    auto* info = window->editPage().control<FieldEdit>(QStringLiteral("A_S5_ORT"));
    info->setText(QStringLiteral("Aufbau Freitag"));
    // In Qt, setting a text from code does not mark a field as edited, so the flag is set by hand
    // to make the change look like typing.
    info->setModified(true);
    window->PSHENDE();
    // Read from the table after closing, without any save command before it, so PSHENDE itself
    // must have written the field.
    EXPECT_EQ(orderField(orderNumber(12), "A_S5_ORT").toText().trimmed(), "Aufbau Freitag");
    EXPECT_EQ(shell.COUNTCHILD(QStringLiteral("DTAMIET_AUFT")), 0);
    // Only the question about ending the program is expected, and answering Yes lets the shell
    // close.
    messages.expectBox(QStringLiteral("Beenden"), QStringLiteral("Wollen Sie das Programm beenden? "), MessageAnswer::Yes);
    EXPECT_TRUE(shell.QUERYCLOSE()) << "no order window left open";

    // The main menu opens one window at most.
    shell.runCommand(QStringLiteral("AUFTRAGSSUCHE"));
    // Announced only before the second call: the first one opens the window without a box, the
    // second shows this box and the count stays at one.
    messages.expectBox(QStringLiteral("INFO!"), QStringLiteral("Nicht mehr als ein Fenster.\r\n.. "));
    shell.runCommand(QStringLiteral("AUFTRAGSSUCHE"));
    EXPECT_EQ(shell.COUNTCHILD(QStringLiteral("DTAMIET_AUFT")), 1);
}
