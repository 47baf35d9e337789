// The documents a customer receives, made on a fresh data folder through the program's own windows
// and commands, printed with telv-print and read back as text: an offer with two VAT rates and the
// typed offer text, a standing order and its invoice of the billed period, an invoice with
// discount, credit and part payment with its delivery note and confirmation, a cancelled invoice,
// and the reminder and dunning letters 1 to 3 of the partly paid invoice. One table of cases: what
// each shows in reading order, what it must not show, and whether its totals block adds up. The
// first page of each is kept as a picture among the test artefacts.
#include "golden_text.h"
#include "invoice_fixture.h"
#include "report_fixture.h"

#include "db/master/dbkunden.h"
#include "db/settings/dbkopf_fus.h"
#include "db/settings/dbmahnung.h"
#include "dunning/mahnabfrage.h"
#include "invoices/dlgrechstorno.h"
#include "orders/dtadlgaufpos.h"
#include "orders/dtamiet_auft.h"
#include "platform/gui/field_edit.h"
#include "platform/gui/gridbrowser.h"
#include "platform/gui/multi_line_edit.h"
#include "platform/runtime/number_format.h"
#include "shell/dtadlgbestaetigung.h"
#include "temp_data_folder.h"
#include "util/dlgstring.h"
#include "util/getsysdbf.h"

#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <map>

using platform::gui::FieldEdit;
using platform::gui::MessageAnswer;
using platform::gui::MultiLineEdit;
using platform::runtime::Date;
using telv::test::GoldenText;

namespace {

QString german(Date date)
{
    return QString::fromStdString(date.toGerman());
}

// The first day of the month `months` after the month of `date`.
Date monthStart(Date date, int months)
{
    // Counts months from year 0 with January as 0, so the year end needs no case of its own:
    // December 2024 plus 1 gives 2024 * 12 + 11 + 1 = 24300, which splits into year 2025 and
    // remainder 0, hence January 2025.
    const int index = date.year() * 12 + date.month() - 1 + months;
    return Date::fromYmd(index / 12, index % 12 + 1, 1);
}

// Used for expected amounts that are read from the books at run time; the other amounts in the
// cases are written out by hand as they must be printed.
QString money(double amount)
{
    return QString::fromStdString(platform::runtime::formatGerman(amount, 2, true));
}

// One document as printed and what the reader must find in it.
struct Case {
    // Passed unchanged to telv-print as the document kind, and also part of the artefact's file
    // name.
    QString kind;
    // An invoice number or, for the offer and the standing order, an order number. Its last two
    // characters go into the file name.
    QString number;
    QStringList shown;   // in reading order
    // Searched as plain substrings, so a short entry also hits inside a longer text: "89,00" would
    // be found in "189,00" too.
    QStringList absent;  // nowhere
    // Number of VAT rates the totals block must list: 2 where tents and pretzels are billed
    // together, 1 where the positions are at 19 % throughout.
    int vatLines = 0;    // 0: no totals block
};

// Texts that must stand whole on one printed line: the company name in the letterhead.
const QStringList kOneLine{QStringLiteral("Zeltverleih Sonnenschein GmbH & Co. KG")};

// Fixture that fills the data folder in its constructor and offers helpers for the order window,
// the invoice register and the printing. The helpers that open a dialog queue the answer first and
// give the command afterwards, because the dialog is answered while the command is still running.
class GoldenDocuments : public telv::test::InvoiceFixture {
protected:
    // googletest's fatal assertions need a function returning void and cannot stand in a
    // constructor, so the steps that use ASSERT_TRUE live in customers() and letterhead(). A
    // failure there leaves that helper early, but the constructor goes on.
    GoldenDocuments()
    {
        // The documents are printed by telv-print afterwards; the windows' own prints go nowhere.
        m_previousMenu = WINSHELL::installPrintMenu([](WINSHELL&, const PrintRequest&, const QString&) {});
        settings({{"S_SLANG2", kInvoiceText}, {"S_STR6", "0000"}, {"S_L1", false}, {"S_L2", false}, {"S_N10", 90.0}});
        customers();
        letterhead();
        // Ids, prices and VAT rates are repeated in the pick list of addPosition(); a change here
        // must be made there as well.
        addArticles({{"Z-1", 11, "Partyzelt 3x6", 89, 45, 19, "Tag", "Partyzelt 3 x 6 m, weiß"},
                     {"B-1", 12, "Brezen", 0.80, 0.35, 7, "Stk", "Butterbrezen vom Bäcker"},
                     {"L-1", 13, "Lieferung", 45, 0, 19, "Std", "Lieferung, Auf- und Abbau"}});
    }
    // The print handler is set through a static call and outlives the fixture, so the earlier one
    // is put back for whatever runs next in this process.
    ~GoldenDocuments() override { WINSHELL::installPrintMenu(m_previousMenu); }

    void customers()
    {
        // Customer 00002 is the one with a contact person and a VAT id. The delivery note,
        // confirmation and offer must name that contact, and the offer must not show the town in
        // its place.
        dbkunden table;
        const std::vector<telv::test::Values> rows{
            {{"K_NUMMER", "00001"}, {"K_ANREDE", "Herr"}, {"K_VORNAME", "Jürgen"}, {"K_NACHNAME", "Müller"},
             {"K_STRASSE", "Schäferstraße 12"}, {"K_PLZ", "80331"}, {"K_ORT", "München"}, {"K_LAND", "D"}},
            {{"K_NUMMER", "00002"}, {"K_ANREDE", "Firma"}, {"K_NACHNAME", "Groß & Söhne GmbH"},
             {"K_ANSPRECH", "Frau Petra Klein"}, {"K_STRASSE", "Industriestraße 40"}, {"K_PLZ", "40210"},
             {"K_ORT", "Düsseldorf"}, {"K_LAND", "D"}, {"K_NR_MWST", "DE812345678"}},
            {{"K_NUMMER", "00003"}, {"K_ANREDE", "Frau"}, {"K_VORNAME", "Bärbel"}, {"K_NACHNAME", "Schäfer"},
             {"K_STRASSE", "Am Römerhof 3"}, {"K_PLZ", "50667"}, {"K_ORT", "Köln"}, {"K_LAND", "D"}},
        };
        // The lock is released after each row, once its fields are written.
        for (const auto& row : rows) {
            ASSERT_TRUE(table.append());
            write(table, row);
            ASSERT_TRUE(table.UNlock());
        }
        table.Close();
    }
    // The letterhead and footers of the one print-options record the installer delivered.
    void letterhead()
    {
        dbKopf_Fus texts;
        // The conditions short-circuit: the lock is tried only when the table has a first record.
        // The texts are then written into that record, none is appended.
        ASSERT_TRUE(texts.GoTop() && !texts.EoF() && texts.RLOCK());
        // Builds the field names AK_16 to AK_18 and RK_16 to RK_18 and gives both sets the same
        // texts, so the cases can expect one common letterhead whichever set a document uses.
        for (const char* p : {"A", "R"}) {
            const QString k = QLatin1String(p) + QStringLiteral("K_");
            // The field names are temporaries whose constData() pointers stay valid until the end
            // of this statement; they must be built inside the call and not kept in pointers
            // beforehand.
            write(texts, {{(k + QStringLiteral("16")).toLatin1().constData(), kCompany},
                          {(k + QStringLiteral("17")).toLatin1().constData(), "Hauptstraße 1\r\n80331 München\r\nTel. 089 7654321"},
                          {(k + QStringLiteral("18")).toLatin1().constData(), "Zeltverleih Sonnenschein · Hauptstraße 1 · 80331 München"}});
        }
        write(texts, {{"RF_11", "Steuernummer 143/123/45678"}, {"RF_05", "Amtsgericht München"},
                      {"RF_09", "USt-IdNr. DE298765432"}, {"RF_13", "Zahlbar innerhalb von 14 Tagen ohne Abzug."},
                      {"AF_12", "Zeltverleih Sonnenschein · Steuernummer 143/123/45678"}});
        ASSERT_TRUE(texts.UNlock());
        texts.Close();
    }

    // Orders through the order window.
    void openOrders()
    {
        // The other order helpers use this pointer, which is null until here, so openOrders() has
        // to run before them.
        orders = new DTAMIET_AUFT(&shell);
        shell.showChild(orders);
        orders->MENUCOMMAND(QStringLiteral("PSHTAB2"));
    }
    void newOrder(const char* kunNr, const char* name, const char* vorname)
    {
        // The customer choice is queued before PSHNEU asks for it. The name is padded with blanks
        // to 50 characters; the number and first name are passed as they are.
        customerPicks.expect({QString::fromLatin1(kunNr), QString::fromUtf8(name).leftJustified(50), QString::fromUtf8(vorname)});
        orders->MENUCOMMAND(QStringLiteral("PSHNEU"));
    }
    // Adds one article to the current order. PSHARTPOS first asks for an article, answered from
    // articlePicks, and then opens the position dialog, answered by the queued function; both
    // answers must be in place before the command.
    void addPosition(const char* artNr, double quantity, const QString& text = {})
    {
        const QString customer = orders->orders().A_KUN_NR.value().trimmed();
        // Built once on the first call and shared by later ones. It repeats what addArticles()
        // stored, keyed by article number.
        static const std::map<QString, telv::test::ArticlePick> picks = [] {
            std::map<QString, telv::test::ArticlePick> all;
            const auto pick = [&](const char* nr, const char* kurz, double preis, double mwst, const char* einheit, std::uint32_t id) {
                telv::test::ArticlePick p{false, QString::fromLatin1(nr), QString::fromUtf8(kurz), preis, 0};
                p.artId = id;
                p.mwst = mwst;
                p.einheit = QString::fromLatin1(einheit);
                all[p.artNr] = p;
            };
            pick("Z-1", "Partyzelt 3x6", 89, 19, "Tag", 11);
            pick("B-1", "Brezen", 0.80, 7, "Stk", 12);
            pick("L-1", "Lieferung", 45, 19, "Std", 13);
            return all;
        }();
        // A copy, because the expected customer differs from order to order while the shared list
        // stays constant. An article number that is not in the list makes at() throw.
        telv::test::ArticlePick pick = picks.at(QString::fromLatin1(artNr));
        pick.expectedCustomer = customer;
        articlePicks.expect(pick);
        // Quantity and text are captured by value, since the function is stored here and runs
        // later, inside PSHARTPOS.
        messages.expectDialog<DTADLGAUFPOS>(QStringLiteral("dtadlgAufPos_VO"), [quantity, text](DTADLGAUFPOS& dialog) {
            // Types the number with a decimal comma: 2 becomes "2" and 0.5 becomes "0,5".
            // QString::number keeps six significant digits by default, so a quantity of 1000000
            // would turn into "1e+06".
            dialog.control<FieldEdit>(QStringLiteral("A_ANZAHL"))->setText(QString::number(quantity).replace('.', ','));
            // Without a text of its own the position keeps what the dialog already holds.
            if (!text.isEmpty())
                ASSERT_TRUE(dialog.control<MultiLineEdit>(QStringLiteral("A_TEXT"))->setValue(text).ok());
            dialog.PSHENDE();
        });
        orders->PSHARTPOS();
    }
    // Makes an existing order the current one for invoice() and typeOrderField(). MA03 must be the
    // active index order before SEEK, because SEEK looks the value up in the active order. The
    // switch back to the second tab comes after the record is found.
    void showOrder(const QString& auftrag)
    {
        orders->MENUCOMMAND(QStringLiteral("PSHTAB1"));
        orders->search().choose(5);
        orders->orders().SETORDER(QStringLiteral("MA03"));
        ASSERT_TRUE(orders->orders().SEEK(platform::dataserver::FieldValue(auftrag), false));
        orders->MENUCOMMAND(QStringLiteral("PSHTAB2"));
    }
    void typeOrderField(const char* field, const QString& text)
    {
        auto* edit = orders->editPage().control<FieldEdit>(QString::fromLatin1(field));
        edit->setText(text);
        // Qt's line edit clears its modified mark when setText is called, so the mark is set after
        // the text; the other way round the entry would look untouched to SAVEWIN.
        edit->setModified(true);
        ASSERT_TRUE(orders->SAVEWIN());
    }
    // Makes the invoice of the current order; its number.
    QString invoice()
    {
        // The new number is recognised by the change of S_STR1 across the booking. The check is an
        // EXPECT because a function returning a value cannot use ASSERT; if nothing was booked,
        // the old number is returned and the test carries on with it.
        const QString before = setting("S_STR1").toText();
        orders->PSHAUFT_BUCH();
        const QString made = setting("S_STR1").toText();
        EXPECT_NE(made, before) << "no invoice made";
        return made;
    }

    // The register's commands on one invoice.
    void typeInvoiceField(const char* field, const char* text)
    {
        // Leaves the field typed but not saved, unlike typeOrderField(); the register command
        // given next has to take it over.
        auto* edit = window->editPage().control<FieldEdit>(QString::fromLatin1(field));
        edit->setText(QString::fromUtf8(text));
        edit->setModified(true);
    }
    // The percentage goes into the dialog as raw field text, here with a decimal point, while the
    // amounts typed into the register use a comma.
    void discount(const char* percent)
    {
        messages.expectDialog<dlgString>(QStringLiteral("dlgString_VO"), [percent](dlgString& input) {
            input.control<FieldEdit>(QStringLiteral("SLE10"))->setText(QString::fromLatin1(percent));
            input.pshOK();
        });
        window->PSHRABATT();
    }

    // Prints with the command-line print; the first page's picture goes among the artefacts.
    void print(const Case& c, int run)
    {
        // The run number keeps letters apart that share kind and invoice number: for an invoice
        // ending in 01, run 0 gives golden-mahnung-01 and run 3 gives golden-mahnung-01-3.
        const QString name = QStringLiteral("golden-%1-%2").arg(c.kind, c.number.right(2)) + (run ? QStringLiteral("-%1").arg(run) : QString());
        const QString pdf = QString::fromStdString((telv::test::artifactFolder() / (name + ".pdf").toStdString()).string());
        // Removes a PDF left by an earlier run, so that an old document cannot be read as this
        // one's result.
        QFile::remove(pdf);
        QProcess process;
        // A separate process opens the same data folder, so the document is made from what the
        // windows have written to disk, not from anything still held in their memory.
        process.start(QStringLiteral(TELV_PRINT), {QStringLiteral("--data"), QString::fromStdString(folder.data().withSeparator()),
                                                   c.kind, c.number, pdf});
        // Waits up to two minutes; a program that could not be started also ends here. A failed
        // ASSERT leaves print() only, so the caller goes on with the next document.
        ASSERT_TRUE(process.waitForFinished(120000));
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        // Draws page 1 at 60 dpi. pdftoppm adds ".png" itself, which is why the four characters of
        // ".pdf" are cut off: golden-angebot-01.pdf yields golden-angebot-01.png.
        telv::test::runProgram(QStringLiteral("pdftoppm"),
                               {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"),
                                QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"),
                                pdf, pdf.chopped(4)});
        const GoldenText text = GoldenText::ofPdf(pdf);
        // Compared with an empty string instead of tested for true, so a failure names the missing
        // text; the printed lines are added to show what stood there.
        EXPECT_EQ(text.missingInOrder(c.shown).toStdString(), "") << text.lines().join(QLatin1Char(10)).toStdString();
        for (const QString& wrong : c.absent)
            EXPECT_FALSE(text.flowing().contains(wrong)) << wrong.toStdString();
        // Looked up line by line: a company name broken over two printed lines is contained in
        // neither of them.
        for (const QString& whole : kOneLine)
            EXPECT_TRUE(std::any_of(text.lines().begin(), text.lines().end(),
                                    [&whole](const QString& line) { return line.contains(whole); }))
                << whole.toStdString() << " does not stand on one line";
        // Skipped for documents with 0 VAT lines, such as the delivery note and the dunning
        // letters.
        if (c.vatLines > 0)
            EXPECT_EQ(text.totalsFault(c.vatLines).toStdString(), "") << text.lines().join(QLatin1Char(10)).toStdString();
    }
    double amount(const QString& rechnum, const char* field) { return invoiceField(rechnum, field).toNumber(); }

    // The date and payment deadline of the invoice's latest dunning letter, as the run stored them.
    static std::pair<Date, Date> latestLetter(const QString& rechnum)
    {
        dbMahnung entries;
        std::pair<Date, Date> latest;
        // Reads the whole table and keeps the newest entry of this invoice. The test is "not
        // earlier than", so of two entries with the same date the one read later wins. The number
        // is trimmed because the stored field may carry blanks. Without a match the dates stay as
        // default-made.
        for (bool more = entries.GoTop(); more && !entries.EoF(); more = entries.Skip(1))
            if (entries.RECHNR.value().toText().trimmed() == rechnum && !(entries.M_DATUM.value().toDate() < latest.first))
                latest = {entries.M_DATUM.value().toDate(), entries.FRIST_AB.value().toDate()};
        entries.Close();
        return latest;
    }

    // Letterhead record, expected texts and the one-line check take the name from one string, so
    // they cannot drift apart.
    static inline const QString kCompany = kOneLine.front();
    // Stored as S_SLANG2 and expected on the invoices; the delivery note and the confirmation must
    // not carry it.
    static inline const QString kInvoiceText =
        QStringLiteral("Vielen Dank für Ihren Auftrag. Wir berechnen Ihnen wie folgt:");
    telv::test::OrdersRegistered ordersRegistered;
    DTAMIET_AUFT* orders = nullptr;

private:
    WINSHELL::PrintMenu m_previousMenu;
};

} // namespace

// Runs as one test because the steps build on each other: orders are entered, turned into
// invoices, changed in the register, and then printed. The dunning runs come last, since they need
// the booked part payment and add entries of their own.
TEST_F(GoldenDocuments, EveryDocumentAsTheCustomerReadsIt)
{
    // Read once, so that the month limits and expected dates fit together even if the run passes
    // midnight.
    const Date today = Date::today();
    const Date first = monthStart(today, 0);
    // The day before the next month's first, which gets the month length right without a table:
    // for February 2024 it is 1 March less a day, the 29th.
    const Date last = monthStart(today, 1).addDays(-1);
    const Date nextFirst = monthStart(today, 1);
    const Date nextLast = monthStart(today, 2).addDays(-1);

    // An offer for a firm, with the text typed for it: two tents, two hundred pretzels, delivery.
    openOrders();
    newOrder("00002", "Groß & Söhne GmbH", "");
    const QString offer = orders->orders().A_AUFTRAG.value();
    auto* offerText = orders->editPage().control<MultiLineEdit>(QStringLiteral("A_KUNINFO"));
    ASSERT_TRUE(offerText->setValue(QStringLiteral("Sommerfest der Belegschaft am 14. Juni")).ok());
    // The text is set by code and not by typing, so the document is marked as changed before
    // SAVEWIN.
    offerText->document()->setModified(true);
    ASSERT_TRUE(orders->SAVEWIN());
    // The positions come to 2 * 89 = 178, 200 * 0.80 = 160 and 6 * 45 = 270, together 608 net. Of
    // this 448 bear 19 % (85.12) and 160 bear 7 % (11.20), which makes the offer's 704.32.
    addPosition("Z-1", 2);
    addPosition("B-1", 200);
    addPosition("L-1", 6);
    // Checked after the positions are added, so it also shows that adding them did not lose the
    // text.
    ASSERT_EQ(orders->orders().A_KUNINFO.value().trimmed(), QStringLiteral("Sommerfest der Belegschaft am 14. Juni"));

    // A cancelled order's invoice, and the rental text of an order without a period.
    newOrder("00003", "Schäfer", "Bärbel");
    const QString toCancel = orders->orders().A_AUFTRAG.value();
    // This order gets no period, so both placeholders must vanish: the invoice has to read "Miete
    // vom bis" and must not contain ". .", the dots of an empty date.
    addPosition("Z-1", 1, QStringLiteral("Miete vom ##VON## bis ##BIS##"));

    // A standing order billed for this month, then moved on to the next.
    newOrder("00001", "Müller", "Jürgen");
    const QString standing = orders->orders().A_AUFTRAG.value();
    // The choice in the status list is queued before PSHSTATUS opens it; it belongs to the
    // standing order just created.
    expectPick(QStringLiteral(" S T A T U S "), 5, false);
    orders->PSHSTATUS();
    typeOrderField("A_BEGINN", german(first));
    typeOrderField("A_STILLEG", german(last));
    // 89 for the tent and 2 * 45 for delivery give 179 net; with 34.01 VAT that is the 213.01
    // expected on both the invoice and the order document.
    addPosition("Z-1", 1);
    addPosition("L-1", 2);

    // The invoices: the offer's, the one to cancel, and the standing order's of this month.
    showOrder(offer);
    const QString main = invoice();
    showOrder(toCancel);
    const QString cancelled = invoice();
    showOrder(standing);
    // Both boxes come up while invoice() books the standing order, first the question and then the
    // notice, so they are queued in that order beforehand.
    messages.expectBoxBeginning(QStringLiteral("DAUERBUCHUNG INFO"), QStringLiteral("Letzte Dauerbuchung liegt im Datumsbereich."),
                                MessageAnswer::Yes);
    messages.expectBox(QStringLiteral("Info!"), QStringLiteral("Ändern Sie die nächste Datumsanfrage.\r\nDauerauftrag ist aktiv."));
    const QString billed = invoice();
    // Moves the order on after billing. The invoice must still print the old period and not
    // mention the new one, while the order document must show the new one.
    typeOrderField("A_BEGINN", german(nextFirst));
    typeOrderField("A_STILLEG", german(nextLast));
    orders->PSHENDE();

    // The register: 10 % off, a credit of 25,00 for "Kulanz", 300,00 paid; a confirmation. The
    // second invoice is cancelled today.
    open();
    show(main);
    // 10 % of 608 is 60.80, leaving 547.20 net. The rates shrink alike: 403.20 at 19 % gives 76.61
    // and 144.00 at 7 % gives 10.08, so 633.89 gross.
    discount(" 10.000");
    // The amount has to stand in the field before PSHGUT, which then asks for the reason; the
    // reason is printed as the label of the credit line.
    typeInvoiceField("I_GUTSCHR", "25,00");
    messages.expectDialog<dlgString>(QStringLiteral("dlgString_VO"), [](dlgString& input) {
        input.control<FieldEdit>(QStringLiteral("SLE20"))->setText(QStringLiteral("Kulanz"));
        input.pshOK();
    });
    window->PSHGUT();
    // The same percentage is entered again after the credit. The documents still expect a single
    // 10 %, -60.80, so the second entry must replace the first and not add to it.
    discount(" 10.000");
    window->editPage().control<FieldEdit>(QStringLiteral("SLEZAHLUNG"))->setText(QStringLiteral("300,00"));
    window->editPage().control<FieldEdit>(QStringLiteral("SLEART"))->setText(QStringLiteral("Überweisung"));
    window->editPage().PSHBUCHEN();
    messages.expectBox(QStringLiteral("Bestätigung!"), QStringLiteral("Möchten Sie jetzt die Bestätigung erzeugen?"),
                       MessageAnswer::Yes);
    // Opens after the question above is answered with Yes. I_TEXT is expected ahead of the totals
    // and I_TEXT2 behind them.
    messages.expectDialog<DTADLGBESTAETIGUNG>(QStringLiteral("RE_dtadlgBestaetigung_VO"), [](DTADLGBESTAETIGUNG& editor) {
        auto* page = editor.pages()->page(0);
        page->control<FieldEdit>(QStringLiteral("I_TITEL"))->setText(QStringLiteral("Auftragsbestätigung"));
        ASSERT_TRUE(page->control<MultiLineEdit>(QStringLiteral("I_TEXT"))
                        ->setValue(QStringLiteral("Wir bestätigen Ihren Auftrag vom Telefonat."))
                        .ok());
        ASSERT_TRUE(page->control<MultiLineEdit>(QStringLiteral("I_TEXT2"))
                        ->setValue(QStringLiteral("Wir freuen uns auf die Zusammenarbeit."))
                        .ok());
        editor.PSHOK();
    });
    window->PSHBESTAETIGUNG();
    show(cancelled);
    messages.expectDialog<DLGRECHSTORNO>(QStringLiteral("dlgRuriStorno_VO"), [today](DLGRECHSTORNO& dialog) {
        dialog.control<FieldEdit>(QStringLiteral("SLESTORNO"))->setText(german(today));
        dialog.PSHSTORNO();
    });
    window->PSHSTORNIEREN();
    window->PSHENDE();
    // Settles the queued dialogs before anything is printed, so a window that did not come up is
    // reported here and not as a puzzling difference in a document.
    messages.verify();

    // What the books say, to the cent; the documents must print the same.
    const double gross = amount(main, "I_BRU_RURI");
    const double paid = amount(main, "I_ZAHLT");
    // Exact comparison of doubles works here because 300 and 25 are whole numbers. For the
    // discount the test asks just that something was booked; its amount is checked on the printed
    // page.
    ASSERT_EQ(paid, 300.0);
    ASSERT_EQ(amount(main, "I_GUTSCHR"), 25.0);
    ASSERT_NE(amount(main, "I_RAB_SUM"), 0.0);
    const QString todayText = german(today);
    const QString period = german(first) + QStringLiteral(" - ") + german(last);
    const QStringList letterhead{QStringLiteral("Hauptstraße 1"), kCompany};
    const QStringList footer{QStringLiteral("Steuernummer 143/123/45678"), QStringLiteral("USt-IdNr. DE298765432")};
    // What a rate kept as a fraction would look like when printed with one decimal: 0.19 becomes
    // "0,2 %" and 0.07 becomes "0,1 %".
    const QStringList wrongRates{QStringLiteral("0,2 %"), QStringLiteral("0,1 %")};

    // Expected texts follow the reading order across the page, so address lines and the date block
    // beside them alternate, as in the cancelled invoice. The offer keeps its undiscounted 704.32
    // although it has been invoiced: discount and credit were entered on the invoice, not on the
    // order.
    const std::vector<Case> documents{
        {QStringLiteral("rechnung"), main,
         letterhead + QStringList{QStringLiteral("Firma"), QStringLiteral("Groß & Söhne GmbH"), QStringLiteral("Industriestraße 40"),
                                  QStringLiteral("40210 Düsseldorf"), QStringLiteral("Rechnung"),
                                  QStringLiteral("Sommerfest der Belegschaft am 14. Juni"), kInvoiceText, QStringLiteral("Pos."),
                                  QStringLiteral("2 Tag Partyzelt 3x6 19 % 89,00 178,00"), QStringLiteral("200 Stk Brezen"),
                                  QStringLiteral("0,80 160,00"),
                                  QStringLiteral("6 Std Lieferung 19 % 45,00 270,00"), QStringLiteral("Summe der Positionen 608,00"),
                                  QStringLiteral("abzgl. 10 % Rabatt -60,80"), QStringLiteral("Nettobetrag 547,20"),
                                  QStringLiteral("zzgl. 19 % USt. auf 403,20 76,61"), QStringLiteral("zzgl. 7 % USt. auf 144,00 10,08"),
                                  QStringLiteral("Bruttobetrag 633,89"), QStringLiteral("Kulanz -25,00"),
                                  QStringLiteral("Rechnungsbetrag EUR ") + money(gross),
                                  QStringLiteral("Zahlbar innerhalb von 14 Tagen ohne Abzug.")} + footer,
         QStringList{QStringLiteral("STORNIERT"), QStringLiteral("Leistungszeitraum")} + wrongRates, 2},
        {QStringLiteral("rechnung"), cancelled,
         letterhead + QStringList{QStringLiteral("Rechnungsdatum ") + todayText, QStringLiteral("Frau"),
                                  QStringLiteral("Leistungsdatum ") + todayText, QStringLiteral("Bärbel Schäfer"), QStringLiteral("Rechnung"),
                                  QStringLiteral("STORNIERT am ") + todayText, kInvoiceText, QStringLiteral("Miete vom bis"),
                                  QStringLiteral("zzgl. 19 % USt. auf 89,00 16,91"), QStringLiteral("Rechnungsbetrag EUR 105,91")},
         QStringList{QStringLiteral(". ."), QStringLiteral("Kulanz")} + wrongRates, 1},
        {QStringLiteral("rechnung"), billed,
         letterhead + QStringList{QStringLiteral("Herr"), QStringLiteral("Leistungszeitraum ") + period, QStringLiteral("Jürgen Müller"),
                                  QStringLiteral("Rechnung"), kInvoiceText, QStringLiteral("zzgl. 19 % USt. auf 179,00 34,01"),
                                  QStringLiteral("Rechnungsbetrag EUR 213,01")},
         QStringList{QStringLiteral("STORNIERT"), german(nextFirst)} + wrongRates, 1},
        {QStringLiteral("lieferschein"), main,
         letterhead + QStringList{QStringLiteral("Lieferschein-Nr. 000000001"), QStringLiteral("Lieferdatum ") + todayText,
                                  QStringLiteral("Rechnungsnummer ") + main, QStringLiteral("Ansprechpartner Frau Petra Klein"),
                                  QStringLiteral("Lieferschein"), QStringLiteral("2 Tag Partyzelt 3x6"),
                                  QStringLiteral("Ware vollständig und einwandfrei erhalten:")},
         QStringList{kInvoiceText, QStringLiteral("89,00"), QStringLiteral("Rechnungsbetrag")}, 0},
        {QStringLiteral("bestaetigung"), main,
         letterhead + QStringList{QStringLiteral("Vorgang ") + main, QStringLiteral("Ansprechpartner Frau Petra Klein"),
                                  QStringLiteral("Auftragsbestätigung"), QStringLiteral("Wir bestätigen Ihren Auftrag vom Telefonat."),
                                  QStringLiteral("Nettobetrag 547,20"), QStringLiteral("Kulanz -25,00"),
                                  QStringLiteral("Gesamtbetrag EUR ") + money(gross), QStringLiteral("Wir freuen uns auf die Zusammenarbeit.")},
         QStringList{kInvoiceText} + wrongRates, 2},
        {QStringLiteral("angebot"), offer,
         letterhead + QStringList{QStringLiteral("Angebotsnummer ") + offer, QStringLiteral("Kundennummer 00002"),
                                  QStringLiteral("Ansprechpartner Frau Petra Klein"), QStringLiteral("Angebot"),
                                  QStringLiteral("Sommerfest der Belegschaft am 14. Juni"), QStringLiteral("Nettobetrag 608,00"),
                                  QStringLiteral("zzgl. 19 % USt. auf 448,00 85,12"), QStringLiteral("zzgl. 7 % USt. auf 160,00 11,20"),
                                  QStringLiteral("Gesamtbetrag EUR 704,32"), QStringLiteral("Zeltverleih Sonnenschein · Steuernummer")},
         QStringList{QStringLiteral("Mietzeitraum"), QStringLiteral("Ansprechpartner Düsseldorf"),
                     QStringLiteral("Vielen Dank für Ihre Anfrage")} + wrongRates, 2},
        {QStringLiteral("auftrag"), standing,
         letterhead + QStringList{QStringLiteral("Auftragsnummer ") + standing,
                                  QStringLiteral("Mietzeitraum ") + german(nextFirst) + QStringLiteral(" - ") + german(nextLast),
                                  QStringLiteral("Auftrag"), QStringLiteral("Wir bestätigen Ihren Auftrag wie folgt:"),
                                  QStringLiteral("Gesamtbetrag EUR 213,01")},
         wrongRates, 1},
    };
    for (const Case& c : documents) {
        // Adds kind and number to failures raised inside print(), which look alike for all the
        // cases otherwise.
        SCOPED_TRACE((c.kind + QLatin1Char(' ') + c.number).toStdString());
        print(c, 0);
    }
    // The number printed on the delivery note must also stand in the invoice's record afterwards.
    EXPECT_EQ(invoiceText(main, "I_LIEF_NR"), QStringLiteral("000000001"));

    // The reminder and the three dunning letters of the partly paid invoice, one run each, two
    // weeks apart. Each letter is dated the day of its run, and its deadline is a working day after it.
    const QString open = money(gross - paid);
    // The fee is 0,00 at each of the four levels, so the amount to pay equals the open amount.
    const QStringList amounts{QStringLiteral("Rechnung ") + main, QStringLiteral("Rechnung vom ") + todayText,
                              QStringLiteral("Rechnungsbetrag ") + money(gross), QStringLiteral("bereits bezahlt 300,00"),
                              QStringLiteral("offener Betrag ") + open, QStringLiteral("Mahngebühr 0,00"),
                              QStringLiteral("zu zahlender Betrag ") + open};
    // Days are counted from today, the invoice date, 14 apart. The order must stay ascending
    // because each run builds on the letter before it. The first and second dunning letters share
    // their text, so the title tells them apart.
    const struct {
        int days;
        const char* title;
        const char* text;
    } levels[] = {
        {15, "Zahlungserinnerung", "sicher ist es Ihrer Aufmerksamkeit entgangen, dass die folgende Rechnung noch nicht beglichen ist:"},
        {29, "1. Mahnung", "bei der Durchsicht unserer Konten haben wir festgestellt, dass die folgende Rechnung noch offen ist:"},
        {43, "2. Mahnung", "bei der Durchsicht unserer Konten haben wir festgestellt, dass die folgende Rechnung noch offen ist:"},
        {57, "3. und letzte Mahnung", "trotz unserer bisherigen Schreiben ist die folgende Rechnung noch immer nicht bezahlt:"},
    };
    int run = 0;
    for (const auto& level : levels) {
        SCOPED_TRACE(level.title);
        messages.expectBoxBeginning(QStringLiteral("INFO Mahnwesen!"), QString());
        // The run is given its date, so the test need not wait for it. The braces end the
        // MAHNABFRAGE object before its entry is read and the letter printed.
        const Date day = today.addDays(level.days);
        { MAHNABFRAGE dunning(true, {}, day); }
        messages.verify();
        const auto [dated, deadline] = latestLetter(main);
        // Also catches a run that wrote nothing: the latest entry would then still be the previous
        // letter, dated 14 days earlier.
        EXPECT_EQ(dated, day);
        EXPECT_LT(day, deadline);
        // Days of the week count from Sunday as 1 to Saturday as 7, unlike Qt's QDate, where
        // Monday is 1.
        EXPECT_NE(deadline.dayOfWeek(), 1) << "no deadline on a Sunday";
        EXPECT_NE(deadline.dayOfWeek(), 7) << "no deadline on a Saturday";
        // telv-print receives the invoice number but no dunning level, so the expected title and
        // date also prove that it picks the latest letter. The counter goes up before the call,
        // which numbers the four files 1 to 4.
        print({QStringLiteral("mahnung"), main,
               letterhead + QStringList{QStringLiteral("Datum ") + german(day), QStringLiteral("Kundennummer 00002"),
                                        QStringLiteral("Groß & Söhne GmbH"), QString::fromUtf8(level.title), QStringLiteral("Sehr geehrte Damen und Herren,"),
                                        QString::fromUtf8(level.text)} + amounts
                   + QStringList{german(deadline), QStringLiteral("Mit freundlichen Grüßen")} + footer,
               {}, 0},
              ++run);
    }
}
