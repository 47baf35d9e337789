// A day's work without the mouse, on a fresh data folder: the first start makes the user, the next
// one logs in; then a customer, an order with two positions from the article search, its invoice
// and a payment, each with the keys a German office user presses. After every key the test reads
// where the focus is; after each step what the tables hold.
#include "order_fixture.h"

#include "articles/article_windows.h"
#include "customers/customer_windows.h"
#include "invoices/invoice_windows.h"
#include "orders/order_windows.h"
#include "keyboard.h"
#include "shell/app.h"
#include "shell/print_request.h"
#include "shell/window_commands.h"
#include "shell/winshell.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>

using telv::test::focused;
using telv::test::press;
using telv::test::StoredRecord;
using telv::test::typeKeys;

namespace {

class KeyboardFlow : public telv::test::OrderFixture {
protected:
    KeyboardFlow()
    {
        addArticles({{QStringLiteral("Z-1"), 11, QStringLiteral("Zelt"), 89, 45, 19, QStringLiteral("Tag"), QStringLiteral("Partyzelt 3 x 6 m")},
                     {QStringLiteral("T-1"), 13, QStringLiteral("Tisch"), 12, 6, 19, QStringLiteral("Stk"), QStringLiteral("Stehtisch")}});
        // The program's own windows and pickers, as its start-up adds them.
        registerCustomers(WindowCommands::standard());
        registerArticles(WindowCommands::standard());
        registerOrders(WindowCommands::standard());
        registerInvoices();
        m_previousMenu = WINSHELL::installPrintMenu([this](WINSHELL&, const PrintRequest& request, const QString& kind) {
            printed << request.scopeKey() + QLatin1Char(' ') + kind;
        });
    }
    ~KeyboardFlow() override { WINSHELL::installPrintMenu(m_previousMenu); }

    // One key, then where the focus is.
    static void key(Qt::Key key, const char* focus, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        press(key, modifiers);
        EXPECT_EQ(focused(), focus) << "after key " << QKeySequence(key | modifiers).toString().toStdString();
    }
    static void type(const QString& text, const char* focus)
    {
        typeKeys(text);
        EXPECT_EQ(focused(), focus) << "after typing " << text.toStdString();
    }
    // The letter of a control's or menu item's mnemonic, as the windows show it.
    static QChar letter(const QString& text)
    {
        const QChar found = telv::test::mnemonicLetter(text);
        EXPECT_FALSE(found.isNull()) << text.toStdString() << " has no mnemonic";
        return found;
    }
    // Alt and the letter of a main-menu pop-up, then the letter of its item.
    void menu(WINSHELL& shell, const char* command)
    {
        QAction* item = shell.menu().actions(QString::fromLatin1(command)).value(0);
        ASSERT_NE(item, nullptr);
        auto* popup = qobject_cast<QMenu*>(item->parent());
        ASSERT_NE(popup, nullptr);
        press(Qt::Key(letter(popup->title()).toUpper().unicode()), Qt::AltModifier);
        ASSERT_EQ(QApplication::activePopupWidget(), popup) << "Alt opens the pop-up " << popup->title().toStdString();
        press(Qt::Key(letter(item->text()).toUpper().unicode()));
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
    // Alt and the letter of a button of the active window.
    static void button(QWidget& window, const char* name)
    {
        auto* target = window.findChild<QAbstractButton*>(QString::fromLatin1(name));
        ASSERT_NE(target, nullptr) << name;
        telv::test::pressMnemonic(letter(target->text()));
    }

    QStringList printed;

private:
    WINSHELL::PrintMenu m_previousMenu;
};

} // namespace

TEST_F(KeyboardFlow, FromTheFirstStartToAPaidInvoice)
{
    // The first start: the first user, Return after each field.
    {
        messages.expectDialog("dDlgUserErtst_VO", [](QDialog& dialog) {
            ASSERT_TRUE(telv::test::showActive(dialog));
            EXPECT_EQ(focused(), "SLEUSER");
            type(QStringLiteral("chef"), "SLEUSER");
            key(Qt::Key_Return, "SLEPW");
            type(QStringLiteral("geheim"), "SLEPW");
            key(Qt::Key_Return, "SLEPW1");
            type(QStringLiteral("geheim"), "SLEPW1");
            press(Qt::Key_Return);
            EXPECT_FALSE(dialog.isVisible());
        });
        messages.expectBox("WICHTIG!", "   Eingabe war erfolgreich. \r\nBitte User und Passwort merken.");
        APP first;
        ASSERT_TRUE(first.prepare());
        messages.verify();
    }
    EXPECT_EQ(stored(QStringLiteral("USER.dbf"), {"F1"}).size(), 1u);

    // The login: the name, Return, the password, Return.
    messages.expectDialog("dDlgPW_VO", [](QDialog& dialog) {
        ASSERT_TRUE(telv::test::showActive(dialog));
        EXPECT_EQ(focused(), "SLEUSER");
        type(QStringLiteral("chef"), "SLEUSER");
        key(Qt::Key_Return, "SLEPW");
        type(QStringLiteral("geheim"), "SLEPW");
        press(Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
    });
    APP app;
    ASSERT_TRUE(app.prepare());
    messages.verify();
    WINSHELL& shell = *app.shell();
    ASSERT_TRUE(telv::test::showActive(shell));

    // A customer: the customer window from the menu, a new record, its fields, stored when the list
    // page is chosen again.
    menu(shell, "KUNDENVERWALTUNG");
    QWidget* customers = shell.FIRSTCHILD(QStringLiteral("DTAKUNDEN"));
    ASSERT_NE(customers, nullptr);
    EXPECT_EQ(focused(), "SLESEARCHVAL");
    // No customer yet: the page's fields wait for a record, Tab reaches the number's button first.
    key(Qt::Key_F2, "PSHKNR");
    messages.expectDialog("dlgString_VO", [](QDialog& dialog) {
        ASSERT_TRUE(telv::test::showActive(dialog));
        EXPECT_EQ(dialog.windowTitle(), "Kundennummer");
        press(Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
    });
    key(Qt::Key_N, "K_VORNAME", Qt::ControlModifier);
    messages.verify();
    type(QStringLiteral("Jana"), "K_VORNAME");
    key(Qt::Key_Tab, "K_NACHNAME");
    type(QStringLiteral("Schulz"), "K_NACHNAME");
    key(Qt::Key_Tab, "K_ANSPRECH");
    key(Qt::Key_Tab, "K_NACHERW");
    key(Qt::Key_Tab, "K_STRASSE");
    type(QStringLiteral("Lindenstraße 5"), "K_STRASSE");
    key(Qt::Key_Tab, "K_LAND");
    type(QStringLiteral("D"), "K_LAND");
    key(Qt::Key_Tab, "K_PLZ");
    type(QStringLiteral("80331"), "K_PLZ");
    key(Qt::Key_Tab, "K_ORT");
    type(QStringLiteral("München"), "K_ORT");
    key(Qt::Key_F1, "SLESEARCHVAL");
    const StoredRecord customer = storedCustomer(QStringLiteral("00001"), {"K_VORNAME", "K_NACHNAME", "K_STRASSE", "K_PLZ", "K_ORT"});
    EXPECT_EQ(customer, (StoredRecord{{"K_NUMMER", "00001"}, {"K_VORNAME", "Jana"}, {"K_NACHNAME", "Schulz"},
                                      {"K_STRASSE", "Lindenstraße 5"}, {"K_PLZ", "80331"}, {"K_ORT", "München"}}))
        << customer.keys().join(QLatin1Char(' ')).toStdString();
    key(Qt::Key_F4, "(nichts)", Qt::ControlModifier);
    EXPECT_EQ(shell.FIRSTCHILD(QStringLiteral("DTAKUNDEN")), nullptr) << "Ctrl+F4 closed the window";

    // An order for her: the order window, a new order through the customer search.
    menu(shell, "AUFTRAGSSUCHE");
    QWidget* orders = shell.FIRSTCHILD(QStringLiteral("DTAMIET_AUFT"));
    ASSERT_NE(orders, nullptr);
    EXPECT_EQ(focused(), "SLESUCHE");
    // No order yet: the page's fields wait for a record, Tab reaches the status button first.
    key(Qt::Key_F2, "PSHSTATUS");
    messages.expectDialog("dtadlgKunSUCHE_VO", [](QDialog& dialog) {
        ASSERT_TRUE(telv::test::showActive(dialog));
        EXPECT_EQ(focused(), "SLESUCHE");
        type(QStringLiteral("SCH"), "SLESUCHE");
        press(Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible()) << "Return takes the customer found";
    });
    press(Qt::Key_N, Qt::ControlModifier);
    messages.verify();
    const QStringList numbers = orderNumbers();
    ASSERT_EQ(numbers.size(), 1);
    const QString order = numbers.front();
    EXPECT_EQ(orderField(order, "A_KUN_NR").toText(), "00001");
    EXPECT_NE(focused(), "(nichts)");

    // Two positions from the article search: the search term, Return, the quantity, Escape.
    const auto position = [this, orders](const QString& search, const QString& quantity) {
        messages.expectDialog("MA_dlgdtaMietartSUCH2_VO", [search](QDialog& dialog) {
            ASSERT_TRUE(telv::test::showActive(dialog));
            EXPECT_EQ(focused(), "SLESUCHE");
            type(search, "SLESUCHE");
            press(Qt::Key_Return);
            EXPECT_FALSE(dialog.isVisible());
        });
        messages.expectDialog("dtadlgAufPos_VO", [quantity](QDialog& dialog) {
            ASSERT_TRUE(telv::test::showActive(dialog));
            EXPECT_EQ(focused(), "A_ANZAHL") << "the quantity of the article taken over comes first";
            type(quantity, "A_ANZAHL");
            key(Qt::Key_Return, "A_TEXT");
            press(Qt::Key_Escape);
            EXPECT_FALSE(dialog.isVisible());
        });
        const std::string before = focused();
        button(*orders, "PSHARTPOS");
        messages.verify();
        EXPECT_EQ(focused(), before) << "the focus returns where the user was";
    };
    position(QStringLiteral("Z-1"), QStringLiteral("2"));
    position(QStringLiteral("T-1"), QStringLiteral("10"));
    EXPECT_EQ(positionsOf(order, {"A_ART_NR", "A_ANZAHL", "A_PREIS"}),
              (std::vector<StoredRecord>{{{"A_ART_NR", "Z-1"}, {"A_ANZAHL", "2.00"}, {"A_PREIS", "89.00"}},
                                         {{"A_ART_NR", "T-1"}, {"A_ANZAHL", "10.00"}, {"A_PREIS", "12.00"}}}));

    // Its invoice, printed through the print entry.
    button(*orders, "PSHAUFT_BUCH");
    messages.verify();
    EXPECT_EQ(printed.size(), 1);
    const std::vector<StoredRecord> invoices = stored(QStringLiteral("RECHVERW.DBF"), {"I_RECHNUM", "I_AUFTRAG", "I_BRU_RURI"});
    ASSERT_EQ(invoices.size(), 1u);
    EXPECT_EQ(invoices.front().value("I_AUFTRAG"), order);
    EXPECT_EQ(invoices.front().value("I_BRU_RURI"), "354.62") << "(2 x 89 + 10 x 12) x 1.19";
    key(Qt::Key_F4, "(nichts)", Qt::ControlModifier);

    // The payment: the invoice window, its edit page, the amount, the kind, Enter on "Betrag BUCHEN".
    menu(shell, "ZEZEDAZOSSUCHE");
    ASSERT_NE(shell.FIRSTCHILD(QStringLiteral("DTARECHVERW")), nullptr);
    key(Qt::Key_F2, "SLEZAHLUNG");
    type(QStringLiteral("354,62"), "SLEZAHLUNG");
    key(Qt::Key_Tab, "SLEART");
    type(QStringLiteral("Bar"), "SLEART");
    key(Qt::Key_Tab, "PSHBUCHEN");
    press(Qt::Key_Return);
    messages.verify();
    const StoredRecord paid = stored(QStringLiteral("RECHVERW.DBF"), {"I_ZAHLT", "I_DIFF"}).front();
    EXPECT_EQ(paid, (StoredRecord{{"I_ZAHLT", "354.62"}, {"I_DIFF", "0.00"}}));
    key(Qt::Key_Escape, "(nichts)");
    EXPECT_EQ(shell.FIRSTCHILD(QStringLiteral("DTARECHVERW")), nullptr) << "Escape closed the window";
}

TEST_F(KeyboardFlow, ClosingAWindowGivesTheFocusBackWhereTheUserWorkedInTheWindowUnderIt)
{
    addCustomers({{QStringLiteral("00001"), QStringLiteral("Schulz"), QStringLiteral("Jana")}});
    WINSHELL shell;
    shell.SHELLVOGABEGROESSE();
    ASSERT_TRUE(telv::test::showActive(shell));
    menu(shell, "KUNDENVERWALTUNG");
    key(Qt::Key_F2, "K_VORNAME");
    key(Qt::Key_Tab, "K_NACHNAME");
    menu(shell, "ZEZEDAZOSSUCHE");
    EXPECT_EQ(focused(), "SLESUCHE");
    key(Qt::Key_F4, "K_NACHNAME", Qt::ControlModifier);
    EXPECT_EQ(shell.FIRSTCHILD(QStringLiteral("DTARECHVERW")), nullptr);
    key(Qt::Key_F4, "(nichts)", Qt::ControlModifier);
}
