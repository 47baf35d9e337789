/*
 * Carries out the window's commands on the order table whose current record both pages share. A
 * command reads that record, works through a dialog or a helper class, then has the totals
 * recomputed and the order or the position grid read again. Helpers may move the table or write to
 * it through objects of their own, so order and record numbers are kept in locals across such
 * calls. Invoicing is the longest path: guard, totals, record lock, customer, invoice and status,
 * unlock, then printing and stock. The constructor ends with the expiry and standing-order checks,
 * which decide the index and record the window opens on.
 */
#include "orders/dtamiet_auft.h"

#include "articles/bestand.h"
#include "db/base/datafolder.h"
#include "db/base/settingscounters.h"
#include "documents/dlgblitzpos.h"
#include "orders/auf_ruri.h"
#include "orders/dlgzuab.h"
#include "orders/dtadlgaufpos.h"
#include "orders/offer_copy.h"
#include "orders/order_checks.h"
#include "orders/order_customer.h"
#include "orders/order_deletion.h"
#include "orders/order_prints.h"
#include "platform/gui/message_service.h"
#include "platform/runtime/number_format.h"
#include "shell/customer_picker.h"
#include "shell/order_invoices.h"
#include "shell/record_writer.h"
#include "shell/winshell.h"
#include "util/filldlg.h"
#include "util/getsysdbf.h"
#include "util/global_store.h"
#include "util/rtrim.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QPushButton>

using platform::dataserver::FieldValue;
using platform::dataserver::Notification;
using platform::gui::MessageAnswer;
using platform::gui::MessageButtons;
using platform::gui::MessageIcon;
using platform::runtime::Date;

namespace {

// The tag in the second place ties an entry to numberWidth() and restoreIndex(). Two entries share
// MA10 and differ in caption and in their fourth value, so a tag alone does not identify an entry.
std::vector<SearchOrder> searchOrders()
{
    const QString ten(10, QLatin1Char('X'));
    return {{QStringLiteral("Kunden-Name  "), QStringLiteral("MA04"), QString(19, QLatin1Char('X'))},
            {QStringLiteral("VORLAGEN     "), QStringLiteral("MA10"), ten, QStringLiteral("VORLAGE")},
            {QStringLiteral("DAUER EIN    "), QStringLiteral("MA10"), ten, QStringLiteral("DAUER EIN")},
            {QStringLiteral("Kundennummer "), QStringLiteral("MA02"), ten},
            {QStringLiteral("AuftragsNr.  "), QStringLiteral("MA03"), QStringLiteral("999999999")}};
}

// The search keys of the number orders: the typed number with leading zeros to the field's width.
int numberWidth(const QString& tag)
{
    // 0 stands for a text search, and seekTyped() uses it as false. A new number index needs its
    // width here, otherwise its typed numbers are searched without leading zeros.
    return tag == QLatin1String("MA02") ? 5 : tag == QLatin1String("MA03") ? 9 : 0;
}

// The position grid's columns: field, caption, width in pixels.
const std::vector<PositionGrid::Column> kPositionColumns{
    {"A_POSITION", "F", 26},    {"A_LEER2", "R", 14},        {"A_MWST", "MwSt.", 50},     {"A_ANZAHL", "Anz.", 46},
    {"A_EINHEIT", "Einh.", 36}, {"A_ART_NR", "Art-Nr.", 60}, {"A_TEXT", "Langtext", 196}, {"A_PREIS", "VK", 62},
};

} // namespace

DTAMIET_AUFT::DTAMIET_AUFT(WINSHELL* owner, std::unique_ptr<dbMiet_Auf> orders)
    : DTAMIET_AUFT_VO(owner, std::move(orders))
{
    // The parameter `orders` hides the method of the same name and has already been moved into the
    // base class, hence this->orders().
    openPositions(std::make_unique<dbAuft_Art>(), editPage().grid(), PositionKind::order(), this->orders().A_AUFTRAG,
                  this->orders().A_KUN_NR);
    // The order's customer and status.
    addCommands<DTAMIET_AUFT>({{"PSHSTATUS", &DTAMIET_AUFT::PSHSTATUS},
                               {"PSHANREDE", &DTAMIET_AUFT::PSHANREDE},
                               {"PSHBERKUN", &DTAMIET_AUFT::PSHBERKUN},
                               {"PSHLAST", &DTAMIET_AUFT::PSHLAST}});
    // Price changes, offers and invoicing.
    addCommands<DTAMIET_AUFT>({{"PSHABZU", &DTAMIET_AUFT::PSHABZU},
                               {"PSHANGEBOTSANSICHT", &DTAMIET_AUFT::PSHANGEBOTSANSICHT},
                               {"PSHANG_KOP", &DTAMIET_AUFT::PSHANG_KOP},
                               {"PSHAUFT_BUCH", &DTAMIET_AUFT::PSHAUFT_BUCH}});
    // Must come before the two checks: both may call restoreIndex(), which reads the chosen search
    // entry.
    openSearch(searchOrders());
    ABGELAUFEN();
    // Runs after ABGELAUFEN(), because it may leave the table on the first standing order, and the
    // GoTop() and restoreIndex() of the expiry check would undo that.
    DAUER_EIN();

    // The DATANORM articles, when the data folder has them.
    showArticleButtons(QFileInfo::exists(db::dataFile(QStringLiteral("datanorm.DBF"))));
    editPage().control<QPushButton>(QStringLiteral("PSHANGEBOTSANSICHT"))->setEnabled(false);
    openDocument(kPositionColumns);
}

bool DTAMIET_AUFT::hasPositions() const
{
    return !orders().EoF() && orders().GetIstartikel();
}

void DTAMIET_AUFT::setCaption()
{
    // With no current record both names stay empty and the title shows just its fixed part.
    const QString vorname = orders().EoF() ? QString() : orders().A_VORNAME.value().trimmed();
    const QString name = orders().EoF() ? QString() : orders().A_KUNNAME.value().trimmed();
    setWindowTitle(QStringLiteral("ANGEBOTE-AUFTRÄGE - ") + vorname + QStringLiteral("  ") + name);
}

void DTAMIET_AUFT::enableButtons(bool withPositions)
{
    // Looked up as plain QWidget because the names passed in cover buttons as well as input
    // fields.
    const auto enable = [this](const char* name, bool on) {
        editPage().control<QWidget>(QString::fromLatin1(name))->setEnabled(on);
    };
    for (const char* button : {"PSHEDIT", "PSHART_LOESCHEN", "PSHKOPIE", "PSHABZU", "PSHANG_KOP"})
        enable(button, withPositions);
    enable("PSHANGEBOTSANSICHT", withPositions && printKinds().contains(QStringLiteral("ANGEBOT")));
    enable("PSHAUFT_BUCH", invoiceAllowed());
    // The status is stored padded with blanks, see PSHSTATUS(), so it is trimmed before it is
    // compared.
    const bool standing = !orders().EoF() && orders().A_STATUS.value().trimmed() == QLatin1String("DAUER EIN");
    for (const char* field : {"A_LEER2", "A_ART_ANZ", "A_BEGINN", "A_STILLEG"})
        enable(field, standing);
    enable("PSHLAST", standing && OrderInvoices::factory().installed());
}

bool DTAMIET_AUFT::seekTyped(const SearchOrder& order, const QString& text)
{
    // With MA02 a typed "42" becomes "00042", with MA03 "000000042". A number longer than the
    // width stays uncut, since rightJustified() does not truncate by default. Blank input returns
    // false before the table is touched.
    if (const int width = numberWidth(order.tag)) {
        const QString number = text.trimmed();
        return !number.isEmpty() && orders().SEEK(FieldValue(number.rightJustified(width, QLatin1Char('0'))), true);
    }
    const QString key = RTRIM(text);
    return !key.isEmpty() && orders().SeekValue(key);
}

void DTAMIET_AUFT::restoreIndex()
{
    orders().SETORDER(search().order().tag);
}

void DTAMIET_AUFT::PSHLOESCHEN()
{
    // The end-of-file test comes first, so without a current order neither the question nor the
    // deletion runs. The question names the same record that removeCurrent() then takes.
    if (!orders().EoF()
        && deletionAgreed(QStringLiteral("L Ö S C H E N !"),
                          QStringLiteral("Möchten Sie wirklich > ") + orders().A_AUFTRAG.value() + QStringLiteral(" < löschen?")))
        OrderDeletion::removeCurrent(orders());
}

void DTAMIET_AUFT::PSHDRUCKEN(const QString& kind)
{
    const QString nummer = numberToEdit();
    if (nummer.isEmpty())
        return;
    // The totals are brought up to date before the print request, which passes on just the order
    // number.
    recalculate(nummer);
    if (owner())
        owner()->SYSDRUCK(OrderPrints::order(nummer), kind);
}

// Invoicing.

bool DTAMIET_AUFT::invoiceAllowed() const
{
    if (orders().EoF() || !orders().GetIstartikel())
        return false;
    const QString status = orders().A_STATUS.value().trimmed();
    // An offer passes here although invoiceHeld() refuses that status: invoiceCustomer() sets it
    // to "IN ARBEIT" in between.
    if (status == QLatin1String("IN ARBEIT") || status == QLatin1String("ANGEBOT"))
        return true;
    // toInt() gives 0 for "00000", for blanks and for text that is no number, so a standing order
    // without a customer number is refused.
    return status == QLatin1String("DAUER EIN") && orders().A_KUN_NR.value().trimmed().toInt() != 0;
}

std::optional<DTAMIET_AUFT::InvoiceCustomer> DTAMIET_AUFT::invoiceCustomer(bool standing)
{
    // Runs while PSHAUFT_BUCH() holds the record lock, so its fields go through writeHeld(). There
    // are three cases: no customer number yet, a number whose customer is found, and a number
    // whose customer is gone.
    const QString notMade = QStringLiteral("Rechnung wird nicht erstellt!\r\n...");
    const QString given = orders().A_KUN_NR.value();
    if (given.trimmed().toInt() == 0) {
        if (platform::gui::questionBox(QStringLiteral("INFO!"),
                                       QStringLiteral("Soll die aufgeführte Person Kunde werden?\r\n"
                                                      "Überprüfen Sie evtl. die Angaben."),
                                       MessageButtons::YesNo, MessageIcon::Warning)
            != MessageAnswer::Yes) {
            platform::gui::infoBox(QStringLiteral("INFO!"), notMade);
            return std::nullopt;
        }
        // Made from the order's address while the order stays locked.
        const QString kunNr = KUNDEN_NEU();
        // A number that converts to 0 means that no customer was made. The command ends before the
        // order's number or status is written here.
        if (kunNr.trimmed().toInt() == 0) {
            platform::gui::infoBox(QStringLiteral("INFO!"), notMade);
            return std::nullopt;
        }
        writeHeld(QStringLiteral("A_KUN_NR"), kunNr);
        writeHeld(QStringLiteral("A_STATUS"), QStringLiteral("IN ARBEIT"));
        // A name that is not found becomes an empty string and does not stop the invoice. The
        // final true makes PSHAUFT_BUCH() show the new customer in the title.
        return InvoiceCustomer{kunNr, OrderCustomer::customerName(kunNr).value_or(QString()), true};
    }
    const std::optional<QString> name = OrderCustomer::customerName(given);
    if (!name) {
        platform::gui::infoBox(QStringLiteral("INFO!"), QStringLiteral("Der Kunde wurde aus der Kundendatei gelöscht.\r\n"
                                                                      "Die Rechnung wird nicht erstellt."));
        // Back to "00000", the value for an order without a customer. The next attempt on an order
        // in work then takes the branch above and offers to make a customer, while a standing
        // order is stopped by invoiceAllowed().
        writeHeld(QStringLiteral("A_KUN_NR"), QStringLiteral("00000"));
        return std::nullopt;
    }
    // An offer moves to "IN ARBEIT" here and so gets past the check in invoiceHeld(). A standing
    // order keeps its status.
    if (!standing)
        writeHeld(QStringLiteral("A_STATUS"), QStringLiteral("IN ARBEIT"));
    return InvoiceCustomer{given, *name};
}

void DTAMIET_AUFT::writeHeld(const QString& field, const FieldValue& value)
{
    // Needs the lock of the caller and leaves it in place, so several fields can be written under
    // one lock. A nil result from FIELDPUT means the value was refused, and then nothing is
    // committed.
    if (!orders().FIELDPUT(field, value).isNil())
        orders().Commit();
}

std::optional<QString> DTAMIET_AUFT::invoiceHeld(bool standing)
{
    // The status is read back from the record because writeHeld() reports no result: if the change
    // to "IN ARBEIT" was refused, the order is still an offer and the command ends here.
    if (orders().A_STATUS.value().trimmed() == QLatin1String("ANGEBOT")) {
        platform::gui::infoBox(QStringLiteral("INFO!"), QStringLiteral("Bei Status \"ANGEBOT\" kann kein Rechnungsdruck erfolgen!"));
        return std::nullopt;
    }
    const QString nummer = number();
    // An empty string is not the same as nullopt: the caller skips printing and stock but still
    // shows the pages again.
    if (nummer.isEmpty())
        return QString();
    const QString rechnum = AUF_RURI(nummer, QStringLiteral("R"), QStringLiteral("N")).RECHNUMM();
    // An invoice that exists is finished at once, whatever its totals warned: status, print and
    // stock once each, so that the order cannot be invoiced again.
    if (!rechnum.isEmpty())
        writeHeld(QStringLiteral("A_STATUS"), standing ? QStringLiteral("DAUER EIN") : QStringLiteral("ABGELAUFEN"));
    // Without an invoice number the status is left alone, so the order can be invoiced later. With
    // one, a standing order stays "DAUER EIN" and can be invoiced again, while "ABGELAUFEN" is a
    // status that invoiceAllowed() rejects.
    return rechnum;
}

void DTAMIET_AUFT::PSHAUFT_BUCH()
{
    SAVEWIN();
    // The button's rule holds for the command too: an invoiced order ("ABGELAUFEN") is not
    // invoiced a second time.
    if (!invoiceAllowed())
        return;
    // Taken once and used to the end, because the status field may be rewritten on the way.
    const bool standing = orders().A_STATUS.value().trimmed() == QLatin1String("DAUER EIN");
    const Date today = Date::today();
    // Both limits count as inside. With A_BEGINN on 1 March and A_STILLEG on 31 March the question
    // appears on 1, 15 and 31 March, but not on 1 April.
    if (standing && today >= orders().A_BEGINN.value() && today <= orders().A_STILLEG.value()
        && platform::gui::questionBox(QStringLiteral("DAUERBUCHUNG INFO"),
                                      QStringLiteral("Letzte Dauerbuchung liegt im Datumsbereich.\r\n"
                                                     "Möchten Sie noch immer eine Rechnung erzeugen?"),
                                      MessageButtons::YesNo, MessageIcon::Warning)
               != MessageAnswer::Yes)
        return;
    // The totals first: they are written through a lock of their own.
    if (!number().isEmpty())
        recalculate(number());
    // The order stays locked from reading its status again until its new status is written: of two
    // stations that show it in work, one makes the invoice and the other is told.
    if (!orders().RLOCK())
        return;
    // Each way out after the lock was granted calls this once. The notification follows the unlock
    // and has the window show the fields written under the lock.
    const auto release = [this] {
        orders().UNlock();
        orders().server().notify(Notification::FieldChanged);
    };
    if (!invoiceAllowed()) {
        // Read before release(), while the record is still locked and no other station can change
        // the status.
        const bool invoiced = orders().A_STATUS.value().trimmed() == QLatin1String("ABGELAUFEN");
        release();
        if (invoiced)
            platform::gui::infoBox(QStringLiteral("INFO!"), QStringLiteral("Der Auftrag wurde inzwischen an einem anderen "
                                                                          "Arbeitsplatz abgerechnet.\r\n"
                                                                          "Es wurde keine neue Rechnung erstellt."));
        return;
    }
    const std::optional<InvoiceCustomer> customer = invoiceCustomer(standing);
    if (!customer) {
        release();
        return;
    }
    const std::optional<QString> rechnum = invoiceHeld(standing);
    // The lock ends before printing and stock booking, which work from the invoice number and the
    // customer kept in locals.
    release();
    // nullopt means the refusal was already reported in a box. An empty number goes on to the page
    // change below.
    if (!rechnum)
        return;
    if (!rechnum->isEmpty()) {
        PRNZEZEDAZO(*rechnum);
        bookStock(*rechnum, *customer);
    }
    // Leaving the edit page and coming back makes it show the order again with its new status and
    // customer.
    pages().select(QStringLiteral("TABAUF_BROWSE"));
    pages().select(editPageSymbol());
    // The caption tells whom the walk-in order now belongs to, after the pages have shown the order.
    if (customer->made)
        setWindowTitle(QStringLiteral("  PAUSCHAL  Kund.Nr:   ") + customer->kunNr + QStringLiteral("   |   :  ")
                       + orders().A_KUNNAME.value().trimmed());
    if (standing)
        platform::gui::infoBox(QStringLiteral("Info!"),
                               QStringLiteral("Ändern Sie die nächste Datumsanfrage.\r\nDauerauftrag ist aktiv."));
}

void DTAMIET_AUFT::bookStock(const QString& rechnum, const InvoiceCustomer& customer)
{
    // The invoice number and customer have to be set before ANGEBOT_ZEZEDAZO(), and MELDUNG() is
    // read after it. An empty message means there is no shortage to show.
    BESTAND stock;
    stock.RECHNUM(rechnum);
    stock.KUN_NO(customer.kunNr);
    // Filled up with blanks to 50 characters; a longer name is not cut.
    stock.KUN_NAM(customer.name.leftJustified(50));
    stock.ANGEBOT_ZEZEDAZO();
    if (!stock.MELDUNG().isEmpty())
        platform::gui::infoBox(QStringLiteral("FEHLBESTAND!"),
                               QStringLiteral("Folgende(r) Artikel haben einen Fehlbestand: \r\n") + stock.MELDUNG());
}

void DTAMIET_AUFT::PRNZEZEDAZO(const QString& rechnum)
{
    if (rechnum.isEmpty())
        return;
    SAVEWIN();
    if (owner())
        owner()->SYSDRUCK(OrderPrints::invoice(rechnum), QStringLiteral("RECHNUNG"));
    editPage().setFocus();
}

// New orders and their customers.

bool DTAMIET_AUFT::PSHNEUAUFTRAG()
{
    // No picker means no customer was chosen; false tells PSHANG_KOP() to stop.
    const std::unique_ptr<CustomerPicker> picker = pickCustomer();
    if (!picker)
        return false;
    // The picker's offer entry is turned into "00000", which invoiceCustomer() later reads as an
    // order without a customer.
    const QString nummer = picker->K_NUMMER();
    NEU_PAUSCHAL(picker->K_NAME(), nummer == QLatin1String(CustomerPicker::kOffer) ? QStringLiteral("00000") : nummer,
                 picker->K_VORNAME());
    // True says that a customer was picked, not that an order was added: NEU_PAUSCHAL() returns
    // nothing. PSHANG_KOP() therefore compares the order numbers.
    return true;
}

double DTAMIET_AUFT::NEUE_AUFTRAGS_NUMMER()
{
    const double nummer = SettingsCounters::orderNumber();
    // 0 means no number was given, and the currency then keeps its earlier value. NEU_PAUSCHAL()
    // relies on this call coming before it uses m_waehrung.
    if (nummer != 0)
        m_waehrung = GETSYSDBF(QStringLiteral("S_STR9")).toText();
    return nummer;
}

void DTAMIET_AUFT::NEU_PAUSCHAL(const QString& name, const QString& kunNr, const QString& vorname)
{
    const double nummer = NEUE_AUFTRAGS_NUMMER();
    if (nummer == 0)
        return;
    // The pages are changed just when the order was appended; otherwise the window stays as it is.
    if (OrderCustomer::appendOrder(orders(), {SettingsCounters::nineDigits(std::int64_t(nummer)), kunNr, name, vorname,
                                              m_waehrung},
                                   Date::today())) {
        pages().select(0);
        pages().select(editPageSymbol());
    }
}

void DTAMIET_AUFT::PSHANREDE()
{
    SAVEWIN();
    const QString anrede = chooseFrom(FILLDLG().ANREDE(), QStringLiteral(" A N R E D E "), true);
    // The chosen form of address is stored in A_FAXE. An empty choice leaves the field as it was.
    if (!anrede.isEmpty())
        RecordWriter(orders()).write(QStringLiteral("A_FAXE"), anrede);
    editPage().setFocus();
}

void DTAMIET_AUFT::PSHBERKUN()
{
    // Blanks, "00000" and text that is no number convert to 0 and are refused like an order
    // without a customer.
    if (orders().EoF() || orders().A_KUN_NR.value().trimmed().toInt() <= 0) {
        platform::gui::infoBox(QStringLiteral("ACHTUNG!"),
                               QStringLiteral("Nur bei Kunden aus der Kundendatei können Daten geändert werden. "));
        return;
    }
    SAVEWIN();
    OrderCustomer::correctCustomer(orders());
}

QString DTAMIET_AUFT::KUNDEN_NEU()
{
    return OrderCustomer::KUNDEN_NEU(orders(), this);
}

// Status, expiry and standing orders.

void DTAMIET_AUFT::PSHSTATUS()
{
    SAVEWIN();
    // Trimmed for the check and padded to ten characters again for writing, so "ANGEBOT" is stored
    // with three blanks behind it. An empty choice writes nothing.
    const QString status = chooseFrom(FILLDLG().AUFT_STATUS(), QStringLiteral(" S T A T U S "), false).trimmed();
    if (!dbMiet_Auf::statusAllowed(status, kunNr()))
        platform::gui::infoBox(QStringLiteral("INFO"), QStringLiteral("Nur Kunden können den Status DAUER EIN bekommen."));
    else if (!status.isEmpty())
        RecordWriter(orders()).write(QStringLiteral("A_STATUS"), status.leftJustified(10));
    editPage().setFocus();
}

void DTAMIET_AUFT::ABGELAUFEN()
{
    // A setting of 0 switches the expiry check off. The return comes before notifications are
    // suspended, so suspending and resetting stay paired.
    const int days = int(GETSYSDBF(QStringLiteral("S_N14")).toNumber());
    if (days == 0)
        return;
    orders().SuspendNotification();
    // The record numbers are fetched once, before the first deletion. A record that GoTo() cannot
    // reach is skipped, so removeCurrent() does not delete whatever order happens to be current.
    for (const std::uint32_t recno : OrderChecks::expired(orders(), days, Date::today()))
        if (orders().GoTo(recno))
            OrderDeletion::removeCurrent(orders());
    // After deletions the table may stand anywhere, so it goes to the top and takes the index of
    // the search field again.
    orders().GoTop();
    restoreIndex();
    orders().ResetNotification();
    // Moves made while notifications were suspended went unannounced, so the list is told once
    // about the index and once about the record.
    orders().server().notify(Notification::OrderChanged);
    orders().server().notify(Notification::RecordMoved);
}

void DTAMIET_AUFT::DAUER_EIN()
{
    orders().SuspendNotification();
    // When the answer is yes, the seek below relies on the index this call leaves set. A change of
    // index in between would look for the status key in the wrong order.
    const bool wanted = OrderChecks::standingOrdersWanted(orders(), Date::today());
    if (wanted) {
        // The list stays sorted by status, on the first standing order.
        orders().SEEK(FieldValue(OrderChecks::key("DAUER EIN")), false);
    } else {
        orders().GoTop();
        restoreIndex();
    }
    orders().ResetNotification();
    orders().server().notify(Notification::OrderChanged);
    orders().server().notify(Notification::RecordMoved);
}

void DTAMIET_AUFT::PSHLAST()
{
    SAVEWIN();
    if (orders().EoF())
        return;
    // The request carries the order's values as they are now, after SAVEWIN() has written what was
    // typed.
    OrderInvoicesRequest request{this,
                                 orders().A_AUFTRAG.value(),
                                 orders().A_KUN_NR.value(),
                                 orders().A_KUNNAME.value(),
                                 orders().A_RECHMODI.value(),
                                 QStringLiteral("AUFTRAG")};
    // Needs an installed factory; enableButtons() ties the button to that condition.
    OrderInvoices::factory().make(request)->Show();
}

// Positions.

void DTAMIET_AUFT::recalculate(const QString& nummer)
{
    // The whole run happens inside the constructor, and the temporary is gone at the end of the
    // statement.
    AUF_RURI(nummer, QStringLiteral("A"), QStringLiteral("R"));
}

void DTAMIET_AUFT::refreshOrder()
{
    // A move by zero records stays on the order and reads it again, picking up what other objects
    // wrote to it.
    orders().Skip(0);
}

void DTAMIET_AUFT::openPosition(std::uint32_t recno, const QString& modus)
{
    // Callers recompute totals right after this returns, so Show() has to last until the dialog is
    // closed. The dialog also ends with this scope.
    DTADLGAUFPOS dialog(this, recno, number(), kunNr(), modus);
    dialog.Show();
}

void DTAMIET_AUFT::PSHARTPOS()
{
    const QString nummer = number();
    if (nummer.isEmpty()) {
        // Without an order there is nothing to add to, so the waiting article is dropped and not
        // kept for a later order.
        forgetArticle();
        return;
    }
    const std::optional<TakenArticle> article = takeArticle();
    if (!article)
        return;
    SAVEWIN();
    // append() gives the new record number, or 0 when no position was added. The position exists
    // before its dialog opens, so the totals are recomputed however the dialog ends.
    if (const std::uint32_t recno = PositionTakeover::append(PositionKind::order(), nummer, *article)) {
        openPosition(recno);
        refreshOrder();
        SAVEWIN();
        recalculate(nummer);
    }
    SUBREFRECH();
}

void DTAMIET_AUFT::PSHARTDATA()
{
    // A picked DATANORM article goes the same way as any other article, through takeArticle() in
    // PSHARTPOS().
    if (pickDatanorm())
        PSHARTPOS();
}

void DTAMIET_AUFT::PSHLEERPOS()
{
    const QString nummer = numberToEdit();
    if (nummer.isEmpty())
        return;
    // Record number 0 stands for no existing position; the mode tells the dialog what to start
    // with.
    openPosition(0, QStringLiteral("LEER"));
    recalculate(nummer);
    SUBREFRECH();
    // Moving to the last position comes after SUBREFRECH(), which scopes the grid anew and would
    // lose the place.
    positions().GoBottom();
}

void DTAMIET_AUFT::PSHEDIT()
{
    const std::uint32_t recno = positionToEdit();
    if (recno == 0)
        return;
    SAVEWIN();
    openPosition(recno);
    recalculate(number());
    SUBREFRECH();
    // The record number was kept from before the refresh, so the grid returns to the edited
    // position.
    positions().GoTo(recno);
}

void DTAMIET_AUFT::PSHART_LOESCHEN()
{
    const QString nummer = number();
    const std::uint32_t recno = currentPosition();
    if (recno == 0)
        return;
    if (!deletionAgreed(QStringLiteral("INFO!"), QStringLiteral("Wirklich diesen Artikel > ") + positions().A_ART_NR.value()
                                                     + QStringLiteral(" < löschen ?"))) {
        // The refresh scopes the grid anew: stay on the position the user kept.
        SUBREFRECH();
        positions().GoTo(recno);
        return;
    }
    positions().DELETE();
    recalculate(nummer);
    // Checked after the recomputation: once the last position is gone, A_BRU_ANGE is set back to 0
    // so that no amount stays on an empty order.
    if (!orders().GetIstartikel()) {
        SAVEWIN();
        RecordWriter(orders()).write(QStringLiteral("A_BRU_ANGE"), 0.0);
    }
    SUBREFRECH();
}

void DTAMIET_AUFT::PSHBLITZPOS()
{
    const QString nummer = numberToEdit();
    if (nummer.isEmpty())
        return;
    DLGBLITZPOS dialog(this, QStringLiteral("PAUSCHAL"), orders().A_AUFTRAG.value(), orders().A_KUN_NR.value());
    dialog.Show();
    // Read again twice: here for what the dialog changed, and after the recomputation for the new
    // totals.
    refreshOrder();
    recalculate(nummer);
    refreshOrder();
    SAVEWIN();
    positions().GoBottom();
}

void DTAMIET_AUFT::PSHABZU()
{
    const QString nummer = number();
    SAVEWIN();
    {
        // The inner block destroys the dialog before the totals are recomputed.
        DLGZUAB dialog(this, nummer);
        dialog.Show();
    }
    if (nummer.isEmpty())
        return;
    recalculate(nummer);
    refreshOrder();
    SAVEWIN();
    // Opened after the recomputation and the second SAVEWIN(), so the dialog starts from an order
    // with current totals.
    openPosition(0, QStringLiteral("FRISCHE"));
    refreshOrder();
}

void DTAMIET_AUFT::PSHANG_KOP()
{
    // Kept before PSHNEUAUFTRAG() makes the new order the current one; afterwards number() gives
    // the new number.
    const QString alt = number();
    SAVEWIN();
    if (!PSHNEUAUFTRAG())
        return;
    SAVEWIN();
    const QString neu = number();
    // Equal numbers mean that no new order was added, for example because the counter gave 0.
    // Copying would then double the order's own positions.
    if (neu == alt || alt.isEmpty())
        return;
    OfferCopy::copyPositions(alt, neu);
    refreshOrder();
    pages().select(0);
    pages().select(editPageSymbol());
}
