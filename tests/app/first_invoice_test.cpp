// The first day on a data folder fresh from the installer, without the demo data: the base data
// are there (VAT rates, units, salutations, holidays), so the first customer, a rental and a sale
// article and the first invoice are written through the windows without entering any of them, and
// the invoice is printed as a PDF that reads as it should.
#include "customer_fixture.h"

#include "articles/article_windows.h"
#include "articles/dlgdtamietartsuch.h"
#include "articles/dtamietartikel.h"
#include "customers/customer_windows.h"
#include "customers/dtadlgkunsuche.h"
#include "customers/dtakunden.h"
#include "dunning/mahnabfrage.h"
#include "dunning/working_days.h"
#include "invoices/invoice_windows.h"
#include "orders/dtadlgaufpos.h"
#include "orders/dtamiet_auft.h"
#include "orders/order_windows.h"
#include "platform/gui/field_edit.h"
#include "platform/gui/list_box.h"
#include "platform/report/preview_window.h"
#include "print/print_windows.h"
#include "shell/dlgrech_uni.h"
#include "shell/window_commands.h"
#include "shell/winshell.h"
#include "util/dlgauswahl.h"
#include "util/filldlg.h"
#include "util/global_store.h"

#include <QAction>
#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using platform::gui::FieldEdit;
using platform::gui::MessageAnswer;
using platform::runtime::Date;
using telv::test::StoredRecord;

namespace {

// The windows of the main menu, as the program registers them.
struct ProgramRegistered {
    ProgramRegistered()
    {
        registerCustomers(WindowCommands::standard());
        registerArticles(WindowCommands::standard());
        registerOrders(WindowCommands::standard());
        registerPrinting(WindowCommands::standard());
        registerInvoices();
    }
};

// The entries in list order, trimmed so that padding plays no part in a comparison.
QStringList shown(const PickList& list)
{
    QStringList texts;
    for (const PickEntry& entry : list)
        texts << entry.shown.trimmed();
    return texts;
}

// Drives the main window as a user would, by keys, buttons and the windows' own methods. A dialog
// opens inside the call that triggers it, so its answer must be handed to messages beforehand; the
// helpers below follow the same order.
class FirstDay : public telv::test::CustomerFixture {
protected:
    FirstDay()
    {
        SETGLOBAL("BILDER", platform::runtime::Value::text(folder.data().withSeparator() + "Bilder/"));
        shell.show();
        shell.activateWindow();
        // Without an active window Qt has no focus widget, and key() and type() depend on the
        // focus.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&shell));
    }

    // Types into a control of a page, after selecting what it holds.
    static void type(platform::gui::FormPage& page, const char* field, const QString& text)
    {
        QWidget* control = page.control<QWidget>(QString::fromLatin1(field));
        control->setFocus();
        // With the old content selected, the typed text replaces it instead of being added to it.
        // Controls other than FieldEdit get the keys without a selection.
        if (auto* edit = qobject_cast<FieldEdit*>(control))
            edit->selectAll();
        telv::test::typeText(control, text);
    }
    void key(QKeySequence keys)
    {
        // Goes to the control that has the focus, as a real key press would, or to the main window
        // when none has it.
        QWidget* focus = QApplication::focusWidget();
        QTest::keySequence(focus ? focus : &shell, keys);
    }
    // The next pick list chooses the entry shown as `entry`.
    void expectPick(const QString& entry)
    {
        // The entry is captured by value, because the handler runs later, after expectPick has
        // returned.
        messages.expectDialog<dlgauswahl>(QStringLiteral("dlgAuswahl_VO"), [entry](dlgauswahl& dialog) {
            auto* list = dialog.findChild<platform::gui::ListBox*>(QStringLiteral("LSTAW1"));
            for (int row = 0; row < list->count(); ++row) {
                if (list->item(row)->text().trimmed() == entry) {
                    list->setCurrentRow(row);
                    dialog.pshOK();
                    return;
                }
            }
            // The list is cancelled even when the entry is not found, so the test fails with a
            // message instead of being left with an open dialog.
            ADD_FAILURE() << "no entry " << entry.toStdString();
            dialog.pshAbbruch();
        });
    }
    // Answers the copy question with No, so the article starts from a blank record. With Yes the
    // second article would take over the values of the first, such as its unit and price.
    void newArticle()
    {
        messages.expectBox(QStringLiteral(" A N L E G E A R T "),
                           QStringLiteral("Möchten Sie die aktuellen Daten KOPIEREN?\r\n\r\n"
                                          "Bei \"JA\" wird die aktuelle Position KOPIERT.\r\n\r\n"
                                          "Bei \"NEIN\" wird ein LEERSATZ angelegt."),
                           MessageAnswer::No);
        key(QKeySequence(Qt::CTRL | Qt::Key_N));
    }
    // The order's next position: the article found by its short text, `quantity` of it.
    void addPosition(DTAMIET_AUFT& order, const QString& kurztext, const QString& quantity)
    {
        // Two dialogs follow each other, the article search and then the position itself, and both
        // are announced before PSHARTPOS starts the sequence. The search is chosen before the text
        // is typed into it.
        messages.expectDialog<DLGDTAMIETARTSUCH>(QStringLiteral("MA_dlgdtaMietartSUCH2_VO"), [kurztext](DLGDTAMIETARTSUCH& picker) {
            picker.search().choose(1);
            telv::test::typeText(picker.control<FieldEdit>(QStringLiteral("SLESUCHE")), kurztext);
            picker.PSHUEBER();
        });
        messages.expectDialog<DTADLGAUFPOS>(QStringLiteral("dtadlgAufPos_VO"), [quantity](DTADLGAUFPOS& dialog) {
            dialog.control<FieldEdit>(QStringLiteral("A_ANZAHL"))->setText(quantity);
            // Setting a text from code clears the modified flag of a Qt line edit, so it is set
            // afterwards to make the quantity look typed. The other order would lose it.
            dialog.control<FieldEdit>(QStringLiteral("A_ANZAHL"))->setModified(true);
            dialog.PSHENDE();
        });
        order.PSHARTPOS();
    }
    // Lets pdftotext write to standard output, where "-" stands for the output file, and keeps the
    // page's layout. If the tool cannot be started the result is empty, so the caller's text
    // checks fail rather than pass.
    static QString pdfText(const QString& pdf)
    {
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                                                    QStringLiteral("-")});
        process.waitForFinished(60000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // Members are built in the order of their declaration, so the commands are registered before
    // the main window is constructed. Swapping the two lines would change that.
    ProgramRegistered registered;
    WINSHELL shell;
};

} // namespace

TEST_F(FirstDay, TheBaseDataAreThereInGermanForm)
{
    // The rates are compared as a complete list in its order, while the units below only have to
    // contain the four named ones.
    EXPECT_EQ(shown(FILLDLG().MWST()), (QStringList{QStringLiteral("7,00 %"), QStringLiteral("19,00 %")}));
    const QStringList units = shown(FILLDLG().EINHEIT());
    for (const char* unit : {"Stk", "Std", "Tag", "Psch."})
        EXPECT_TRUE(units.contains(QString::fromUtf8(unit))) << unit;
    EXPECT_EQ(shown(FILLDLG().ANREDE()), (QStringList{"Firma", "Frau", "Herr"}));

    // The nationwide holidays of the next years, the feasts around Easter reckoned year by year.
    dunning::WorkingDays days;
    // Covers four years, the current one and the next three, so the expected dates move along with
    // the day of the test run.
    for (int year = Date::today().year(); year <= Date::today().year() + 3; ++year) {
        std::vector<Date> expected{Date::fromYmd(year, 1, 1), Date::fromYmd(year, 5, 1), Date::fromYmd(year, 10, 3),
                                   Date::fromYmd(year, 12, 25), Date::fromYmd(year, 12, 26)};
        const std::vector<Date>& holidays = days.holidays(year);
        for (const Date& day : expected)
            EXPECT_TRUE(std::find(holidays.begin(), holidays.end(), day) != holidays.end()) << day.toGerman();
        // The fixed days are checked by date, those around Easter only by their number: 5 + 6 =
        // 11.
        EXPECT_EQ(holidays.size(), 11u) << year << ": five fixed days and six around Easter";
    }
}

// Each step builds on records saved by the one before: the order needs the customer and both
// articles, and the invoice needs the order. Stored tables are read back after each window has
// saved, so a mistake shows up at its own step.
TEST_F(FirstDay, TheFirstInvoiceWithACustomerARentalAndASaleArticle)
{
    // The customer, with a salutation from the list.
    ASSERT_TRUE(shell.runCommand(QStringLiteral("KUNDENVERWALTUNG")));
    auto* customers = static_cast<DTAKUNDEN*>(shell.FIRSTCHILD(QStringLiteral("DTAKUNDEN")));
    ASSERT_NE(customers, nullptr);
    key(QKeySequence(Qt::Key_F2));
    // Announced before Ctrl+N brings up the question. The number 1 is stored padded to five
    // digits, as 00001.
    telv::test::expectNumberQuestion(messages, QStringLiteral("1"), QStringLiteral("1"));
    key(QKeySequence(Qt::CTRL | Qt::Key_N));
    platform::gui::FormPage& person = *customers->pages().page(QStringLiteral("TABKUNDEDATEN1"));
    type(person, "K_NACHNAME", QStringLiteral("Schmidt"));
    type(person, "K_VORNAME", QStringLiteral("Anna"));
    type(person, "K_STRASSE", QStringLiteral("Gartenweg 3"));
    type(person, "K_PLZ", QStringLiteral("80331"));
    type(person, "K_ORT", QStringLiteral("München"));
    // The choice must be in place before the click, since the click opens the list.
    expectPick(QStringLiteral("Frau"));
    person.control<QPushButton>(QStringLiteral("PSHANREDE"))->click();
    customers->PSHENDE();
    EXPECT_EQ(storedCustomer(QStringLiteral("00001"), {"K_ANREDE", "K_NACHNAME"}),
              (StoredRecord{{"K_NUMMER", "00001"}, {"K_ANREDE", "Frau"}, {"K_NACHNAME", "Schmidt"}}));
    // The greeting is looked up by customer number, so it depends on the salutation and surname
    // that PSHENDE has just saved.
    EXPECT_EQ(MAHNABFRAGE({}, QStringLiteral("999999999")).ANREDE(QStringLiteral("00001")),
              QStringLiteral("Sehr geehrte Frau Schmidt,"));

    // A tent for rent by the day and napkins for sale at the reduced rate; the short text stops at
    // its fifteen characters.
    ASSERT_TRUE(shell.runCommand(QStringLiteral("MIETARTIKEL")));
    auto* articles = static_cast<DTAMIETARTIKEL*>(shell.FIRSTCHILD(QStringLiteral("DTAMIETARTIKEL")));
    ASSERT_NE(articles, nullptr);
    key(QKeySequence(Qt::Key_F2));
    newArticle();
    type(articles->editPage(), "A_ART_NR", QStringLiteral("ZELT-1"));
    type(articles->editPage(), "A_KURZTEXT", QStringLiteral("Partyzelt 3x6"));
    // No VAT rate is entered for the tent; the 19.00 expected in the table below is what a new
    // article starts with.
    type(articles->editPage(), "A_PREIS", QStringLiteral("89"));
    expectPick(QStringLiteral("Tag"));
    articles->editPage().control<QPushButton>(QStringLiteral("PSHEINHEIT"))->click();
    newArticle();
    type(articles->editPage(), "A_ART_NR", QStringLiteral("SERV-1"));
    type(articles->editPage(), "A_KURZTEXT", QStringLiteral("Servietten weiß 100 Stück"));
    // The text has 25 characters and the field takes 15, so each of the last 10 is refused with a
    // beep. What remains is "Servietten weiß".
    EXPECT_EQ(messages.beeps(), 10);
    // Typed with a decimal comma, stored as 3.50.
    type(articles->editPage(), "A_PREIS", QStringLiteral("3,5"));
    // Replaces the preset 19 % by the reduced rate. The unit is left alone here, which is why Stk
    // is expected in the table.
    expectPick(QStringLiteral("7,00 %"));
    articles->editPage().control<QPushButton>(QStringLiteral("PSHMWST"))->click();
    articles->PSHENDE();
    EXPECT_EQ(stored(QStringLiteral("Miet_ART.dbf"), {"A_ART_NR", "A_KURZTEXT", "A_EINHEIT", "A_MWST", "A_PREIS"}),
              (std::vector<StoredRecord>{{{"A_ART_NR", "ZELT-1"}, {"A_KURZTEXT", "Partyzelt 3x6"}, {"A_EINHEIT", "Tag"},
                                          {"A_MWST", "19.00"}, {"A_PREIS", "89.00"}},
                                         {{"A_ART_NR", "SERV-1"}, {"A_KURZTEXT", "Servietten weiß"}, {"A_EINHEIT", "Stk"},
                                          {"A_MWST", "7.00"}, {"A_PREIS", "3.50"}}}));

    // The order for the customer with both articles; its invoice is printed to the preview and
    // saved from there as a PDF.
    ASSERT_TRUE(shell.runCommand(QStringLiteral("AUFTRAGSSUCHE")));
    auto* order = static_cast<DTAMIET_AUFT*>(shell.FIRSTCHILD(QStringLiteral("DTAMIET_AUFT")));
    ASSERT_NE(order, nullptr);
    order->MENUCOMMAND(QStringLiteral("PSHTAB2"));
    // The picker is confirmed without a search; the invoice row further down shows that customer
    // 00001 was taken over.
    messages.expectDialog<DTADLGKUNSUCHE>(QStringLiteral("dtadlgKunSUCHE_VO"), [](DTADLGKUNSUCHE& picker) { picker.PSHUEBERGABE(); });
    order->MENUCOMMAND(QStringLiteral("PSHNEU"));
    addPosition(*order, QStringLiteral("Partyzelt"), QStringLiteral("2"));
    addPosition(*order, QStringLiteral("Servietten"), QStringLiteral("10"));

    const QString pdf = QString::fromStdString((folder.work().path() / "erste-rechnung.pdf").string());
    messages.expectDialog<DLGRECH_UNI>(QStringLiteral("dlgRuri_Uni_VO"), [](DLGRECH_UNI& options) {
        // Chooses the preview as the target, which leads to the KitPreview dialog announced next.
        options.control<QRadioButton>(QStringLiteral("RDBVORSCHAU"))->setChecked(true);
        options.PSHOK();
    });
    // The file chooser is announced inside the handler, right before savePdf asks for it. The path
    // is captured by value and the preview is closed once the file is written.
    messages.expectDialog(QStringLiteral("KitPreview"), [this, pdf](QDialog& dialog) {
        messages.expectChooser(pdf);
        static_cast<platform::report::PreviewDialog&>(dialog).preview().savePdf();
        dialog.reject();
    });
    // This one click sets off the whole chain: print options, preview, file chooser. All answers
    // have to be ready by now.
    order->editPage().control<QPushButton>(QStringLiteral("PSHAUFT_BUCH"))->click();
    messages.verify();
    // The tent gives 178.00 + 33.82 = 211.82 and the napkins 35.00 + 2.45 = 37.45, together 249.27
    // gross.
    EXPECT_EQ(stored(QStringLiteral("RECHVERW.DBF"), {"I_RECHNUM", "I_KUNNR", "I_BRU_RURI"}),
              (std::vector<StoredRecord>{{{"I_RECHNUM", "000000001"}, {"I_KUNNR", "00001"}, {"I_BRU_RURI", "249.27"}}}))
        << "2 x 89.00 + 19 % and 10 x 3.50 + 7 %";

    const QString text = pdfText(pdf);
    // The PDF shows amounts with a decimal comma: 178,00 and 35,00 are the net sums of the
    // positions, 249,27 the gross total. The whole extracted text is added to a failure, so a
    // missing figure can be looked up.
    for (const char* expected : {"000000001", "Schmidt", "Partyzelt 3x6", "Servietten weiß", "178,00", "35,00", "249,27"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << " in\n" << text.toStdString();
    order->PSHENDE();
}
