/*
 * Runs the invoice register window, from finding an invoice to changing its head and positions
 * while totals and stock keep step. Most handlers take the same path: SAVEWIN writes what is
 * pending on the page, the change goes into the table, recalculate works out the totals from the
 * stored records, and Skip(0) or SUBREFRECH brings the window up to date. Stock follows a position
 * by the difference in quantity, and positions of a cancelled invoice leave it alone. Dunning,
 * confirmations and addresses are handed to three member objects that work on the same invoice
 * table.
 */
#include "invoices/dtarechverw.h"

#include "articles/bestand.h"
#include "db/base/datafolder.h"
#include "db/master/dbar_id_sn.h"
#include "documents/dlgblitzpos.h"
#include "invoices/dlgrech_info.h"
#include "invoices/dlgrechstorno.h"
#include "invoices/dtadlgrechart_edit.h"
#include "invoices/dtadlgserie.h"
#include "invoices/invoice_register.h"
#include "invoices/ruri_del_mehr.h"
#include "orders/auf_ruri.h"
#include "orders/order_prints.h"
#include "platform/gui/field_edit.h"
#include "platform/gui/field_text.h"
#include "platform/gui/message_service.h"
#include "platform/runtime/number_format.h"
#include "shell/article_picker.h"
#include "shell/customer_picker.h"
#include "shell/datanorm_picker.h"
#include "shell/print_request.h"
#include "shell/record_writer.h"
#include "shell/winshell.h"
#include "util/dlgstring.h"
#include "util/filldlg.h"
#include "util/fixed_point.h"
#include "util/rtrim.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>

using platform::dataserver::FieldValue;
using platform::gui::FieldEdit;
using platform::runtime::Date;

namespace {

// orderChosen tests for entries 0 and 1 by number, so these two must stay in front; they share the
// order I04 and differ only in the end that is jumped to. seekTyped goes by the tags: I01 and I03
// are padded numbers, I04 and I06 dates, and the rest is text.
std::vector<SearchOrder> searchOrders()
{
    const QString date = QStringLiteral("99.99.9999");
    return {{QStringLiteral("Offene Rechnungen:"), QStringLiteral("I04"), date},
            {QStringLiteral("Letzte Buchung:   "), QStringLiteral("I04"), date},
            {QStringLiteral("Rechnungs-Nr.:    "), QStringLiteral("I03"), QStringLiteral("999999999")},
            {QStringLiteral("Kunden-Nr.:       "), QStringLiteral("I01"), QStringLiteral("99999")},
            {QStringLiteral("Kunden-Name:      "), QStringLiteral("I02"), QString(23, QLatin1Char('X'))},
            {QStringLiteral("Rechnungs-Datum:  "), QStringLiteral("I06"), date}};
}

// The position grid's columns: field, caption, width in pixels.
const std::vector<PositionGrid::Column> kPositionColumns{
    {"A_POSITION", "F", 26},    {"A_LEER2", "R", 14},        {"A_MWST", "MwSt.", 50},     {"A_ANZAHL", "Anz.", 46},
    {"A_EINHEIT", "Einh.", 36}, {"A_ART_NR", "Art-Nr.", 60}, {"A_TEXT", "Langtext", 200}, {"A_GRUND_PR", "VK", 62},
};

// Invoice positions made from an article keep its dealer.
const PositionKind& takenPositions()
{
    // The flag is set on a copy, so the plain PositionKind::invoice() that the constructor gives
    // to openPositions stays without it.
    static const PositionKind kind = [] {
        PositionKind invoice = PositionKind::invoice();
        invoice.carriesDealer = true;
        return invoice;
    }();
    return kind;
}

} // namespace

// The parameter hides the method of the same name and has been moved from once the base is built,
// so the table is reached through this->invoices() throughout. Members are built in the order of
// their declaration in the class; m_dunning and m_confirmations must stay declared before
// m_addresses, which receives both.
DTARECHVERW::DTARECHVERW(WINSHELL* owner, std::unique_ptr<dbRURIVerw> invoices)
    : DTARECHVERW_VO(owner, std::move(invoices))
    , m_dunning(*this, this->invoices(), editPage(), [this] { return SAVEWIN(); })
    , m_confirmations(*this, this->invoices(), editPage())
    , m_addresses(*this, this->invoices(), [this] { return SAVEWIN(); }, m_confirmations, m_dunning)
{
    openPositions(std::make_unique<dbRuri_Art>(), editPage().grid(), PositionKind::invoice(), this->invoices().I_RECHNUM,
                  this->invoices().I_KUNNR);
    addCommands<DTARECHVERW>({{"PSHRABATT", &DTARECHVERW::PSHRABATT},
                              {"PSHZAHLUNG", &DTARECHVERW::PSHZAHLUNG},
                              {"PSHGUT", &DTARECHVERW::PSHGUT},
                              {"PSHSTORNIEREN", &DTARECHVERW::PSHSTORNIEREN},
                              {"PSHSERIEN", &DTARECHVERW::PSHSERIEN},
                              {"PSHDRUCKEZEZEDAZO", &DTARECHVERW::PSHDRUCKEZEZEDAZO},
                              {"PSHDRUCKELIEFERSCHEIN", &DTARECHVERW::PSHDRUCKELIEFERSCHEIN},
                              {"PSHDRUCKEBESTAETIGUNG", &DTARECHVERW::PSHDRUCKEBESTAETIGUNG},
                              {"PSHM0", &DTARECHVERW::PSHM0},
                              {"PSHM1", &DTARECHVERW::PSHM1},
                              {"PSHM2", &DTARECHVERW::PSHM2},
                              {"PSHM3", &DTARECHVERW::PSHM3},
                              {"PSHIK", &DTARECHVERW::PSHIK},
                              {"PSHMAHNBUCH", &DTARECHVERW::PSHMAHNBUCH},
                              {"PSHBESTAETIGUNG", &DTARECHVERW::PSHBESTAETIGUNG},
                              {"PSHZEZEDAZOSANSCHRIFT", &DTARECHVERW::PSHZEZEDAZOSANSCHRIFT},
                              {"PSHLIEFERSCHEINANSCHRIFT", &DTARECHVERW::PSHLIEFERSCHEINANSCHRIFT},
                              {"PSHBESTAETIGUNGSANSCHRIFT", &DTARECHVERW::PSHBESTAETIGUNGSANSCHRIFT},
                              {"PSHINFO", &DTARECHVERW::PSHINFO}});
    this->invoices().GoTop();
    openSearch(searchOrders());
    // activated comes only from a choice by the user, and also when the same entry is chosen
    // again, so "Offene Rechnungen" can be picked twice to jump back to the top.
    connect(control<QComboBox>(QStringLiteral("CMBINDEX")), &QComboBox::activated, this, &DTARECHVERW::orderChosen);

    // The DATANORM articles, when the data folder has them and this station is set up for them.
    showArticleButtons(QFileInfo::exists(db::dataFile(QStringLiteral("datanorm.DBF")))
                       && QFileInfo::exists(QDir::current().filePath(QStringLiteral("data.ini"))));
    connect(editPage().control<FieldEdit>(QStringLiteral("I_GUTSCHR")), &FieldEdit::editingFinished, this,
            &DTARECHVERW::creditTyped);
    // The reference for enableButtons, which looks for an invoice date that differs from this one.
    // With no invoice at all it is the empty date.
    m_startRechDat = this->invoices().EoF() ? Date() : this->invoices().I_RURI_DAT.value();
    openDocument(kPositionColumns);
    // A large position file slows every station down: offer to delete old booked invoices.
    RURI_DEL_MEHR(this, 500000,
                  QStringLiteral("Sie haben viele Altrechnungen. Um die Programmgeschwindigkeit nicht zu behindern, "
                                 "sollten Sie GEBUCHTE Altrechnungen LÖSCHEN!"));
}

bool DTARECHVERW::hasPositions() const
{
    return !invoices().EoF() && invoices().GetIstartikel();
}

void DTARECHVERW::setCaption()
{
    // Without a current invoice the title keeps its labels and leaves the values blank.
    const auto field = [this](const QString& value) { return invoices().EoF() ? QString() : value.trimmed(); };
    setWindowTitle(QStringLiteral("RECHNUNGSVERWALTUNG - Rechnungs-Nr.: ") + field(invoices().I_RECHNUM.value())
                   + QStringLiteral(" - Kunden-Nr.: ") + field(invoices().I_KUNNR.value())
                   + QStringLiteral(" - Kundenname: ") + field(invoices().I_KUNNAME.value()));
}

void DTARECHVERW::documentShown()
{
    editPage().NOTIFY();
}

void DTARECHVERW::documentChanged()
{
    editPage().showOpenAmount();
}

void DTARECHVERW::listShown()
{
    listPage().grid()->refresh();
}

void DTARECHVERW::editShown()
{
    editPage().EXPOSE();
    MAHNBOTTENCHECK();
    CHECK_BESTAETIGUNG();
    LEERE_KUNDENNUMMERN();
    ZEIGE_NAECHSTES_MAHNDATUM();
}

void DTARECHVERW::enableButtons(bool withPositions)
{
    const auto enable = [this](const char* name, bool on) {
        editPage().control<QWidget>(QString::fromLatin1(name))->setEnabled(on);
    };
    // A print button needs both positions and a template of its kind: with positions but no
    // "LIEFERSCHEIN" template, only the delivery note's button stays disabled. Editing and
    // deleting a position further down depend on the positions alone.
    enable("PSHDRUCKEZEZEDAZO", withPositions && printKinds().contains(QStringLiteral("RECHNUNG")));
    enable("PSHDRUCKELIEFERSCHEIN", withPositions && printKinds().contains(QStringLiteral("LIEFERSCHEIN")));
    enable("PSHDRUCKEBESTAETIGUNG", withPositions && printKinds().contains(QStringLiteral("BESTAETIGUNG")));
    // A printed invoice has a due date for its dunning from now on.
    if (!invoices().EoF() && invoices().I_RURI_DAT.value() != m_startRechDat)
        ZEIGE_NAECHSTES_MAHNDATUM();
    for (const char* button : {"PSHEDIT", "PSHART_LOESCHEN"})
        enable(button, withPositions);
}

// Turns the typed text into a key of the form the chosen order uses. Returns false without moving
// the table when there is nothing to seek yet, as with blank input or a date not yet complete.
bool DTARECHVERW::seekTyped(const SearchOrder& order, const QString& text)
{
    const int width = order.tag == QLatin1String("I01") ? 5 : order.tag == QLatin1String("I03") ? 9 : 0;
    QString key;
    if (width != 0) {
        const QString number = text.trimmed();
        // Numbers are filled with zeros from the left: "42" becomes "00042" in I01 and "000000042"
        // in I03. Longer input is not cut.
        key = number.isEmpty() ? QString() : number.rightJustified(width, QLatin1Char('0'));
    } else if (order.tag == QLatin1String("I04") || order.tag == QLatin1String("I06")) {
        // A date only once it is complete.
        const Date date = Date::fromGerman(text.trimmed().toStdString());
        key = date.isEmpty() ? QString() : QString::fromStdString(date.toKey());
    } else {
        key = RTRIM(text).toUpper();
    }
    return !key.isEmpty() && invoices().SEEK(FieldValue(key), true);
}

// Entries from 2 on leave the current invoice where it is.
void DTARECHVERW::orderChosen(int index)
{
    // The open invoices begin the payment order, the latest booking ends it.
    if (index == 0)
        invoices().GoTop();
    else if (index == 1)
        invoices().GoBottom();
}

// New invoices, printing, deletion.

void DTARECHVERW::PSHNEU()
{
    const std::unique_ptr<CustomerPicker> picker = pickCustomer();
    if (!picker)
        return;
    const QString nummer = picker->K_NUMMER();
    // The picker can return this mark in place of a customer number. It is refused before anything
    // is saved or appended.
    if (nummer == QLatin1String(CustomerPicker::kOffer)) {
        platform::gui::infoBox(QStringLiteral("INFO"),
                               QStringLiteral("Im Rechnungsmodus können nur Kunden aus der Kundendatei ausgewählt werden."));
        return;
    }
    // What is pending on the page belongs to the invoice that is still current, so it is written
    // before the new one is appended to the same table.
    SAVEWIN();
    if (InvoiceRegister::appendByHand(invoices(), {nummer, picker->K_NAME(), picker->K_VORNAME()})) {
        pages().select(0);
        pages().select(editPageSymbol());
    }
    editPage().setFocus();
    setCaption();
}

void DTARECHVERW::PSHDRUCKEN(const QString& kind)
{
    SAVEWIN();
    const QString nummer = number();
    if (nummer.isEmpty())
        return;
    // The request carries only the invoice number, so the totals have to be in the record before
    // it is sent off.
    recalculate();
    const PrintRequest request = OrderPrints::invoice(nummer.leftJustified(9));
    if (owner())
        owner()->SYSDRUCK(request, kind);
    // The edit page shows what the print wrote (the invoice date).
    invoices().Skip(0);
    // Any change of page will do for the redraw: from page 0 it goes to 1 and back, from another
    // page to 0 and back. The user ends on the page he started from.
    const int page = pages().selected();
    pages().select(page == 0 ? 1 : 0);
    pages().select(page);
}

void DTARECHVERW::PSHINFO()
{
    DLGRECH_INFO info(this);
    info.Show();
}

void DTARECHVERW::PSHDRUCKEBESTAETIGUNG()
{
    if (m_confirmations.printable())
        PSHDRUCKEN(QStringLiteral("BESTAETIGUNG"));
}

void DTARECHVERW::ANSCHRIFTAENDERUNG(const QString& kind)
{
    // The title carries the customer's number and name, so it is set again when the call reports a
    // change.
    if (m_addresses.ANSCHRIFTAENDERUNG(kind))
        setCaption();
}

void DTARECHVERW::LOESCHEN()
{
    if (invoices().EoF())
        return;
    // Copied now, because removeBelongings needs the number after the record is gone.
    const QString nummer = invoices().I_RECHNUM.value();
    if (!deletionAgreed(QStringLiteral("L Ö S C H E N !"),
                        QStringLiteral("Möchten Sie wirklich Rechnung > ?") + nummer + QStringLiteral(" < löschen?")))
        return;
    // A cancelled invoice's articles went back into stock with the cancellation.
    const auto stock = invoices().cancelled() ? InvoiceRegister::Stock::Keep : InvoiceRegister::Stock::Restore;
    // The invoice itself goes first. If it can't be removed, the method ends here and its
    // positions, stock and other records stay untouched.
    if (!RecordWriter(invoices()).remove())
        return;
    InvoiceRegister::removeBelongings(nummer, stock);
    AUFTRAGSCOPE();
    SET_MENUE_B0TTEN();
}

// Positions.

void DTARECHVERW::recalculate()
{
    AUF_RURI(number(), QStringLiteral("R"), QStringLiteral("R"));
}

void DTARECHVERW::openEditor(std::uint32_t recno, const QString& modus)
{
    DTADLGRECHART_EDIT editor(this, recno, number(), kunNr(), modus);
    editor.Show();
}

// A positive quantity is taken out of stock and a negative one goes back in. Article id 0 marks a
// position without an article of the article file, for which there is no stock to book or check.
// The shortage box can appear after a mere check too.
void DTARECHVERW::bookStock(std::uint32_t artId, const QString& artNr, double anzahl, bool checkOnly)
{
    if (artId == 0)
        return;
    BESTAND stock;
    stock.ART_ID(artId);
    stock.ART_NO(artNr);
    stock.ANZ(anzahl);
    // The articles of a cancelled invoice are not sold: its positions change no stock.
    if (checkOnly || invoices().cancelled())
        stock.ZEZEDAZO_ANZAHL_ANZEIGEN();
    else
        stock.ZEZEDAZO_ANZAHL_NEU();
    showShortage(stock.MELDUNG());
}

void DTARECHVERW::showShortage(const QString& meldung)
{
    if (!meldung.isEmpty())
        platform::gui::infoBox(QStringLiteral("FEHLBESTAND!"),
                               QStringLiteral("Folgende(r) Artikel haben einen Fehlbestand: \r\n") + meldung);
}

void DTARECHVERW::PSHARTPOS()
{
    SAVEWIN();
    const QString nummer = number();
    // Without an invoice a waiting article is dropped, so that it does not turn up later in some
    // other invoice.
    if (nummer.isEmpty()) {
        forgetArticle();
        return;
    }
    // The picker is needed only when no article is waiting already.
    if (!articleWaits() && !ArticlePicker::factory().installed())
        return;
    const std::optional<TakenArticle> article = takeArticle();
    if (!article)
        return;
    // Record number 0 means that no position was added; there is then nothing to edit or to book.
    const std::uint32_t recno = PositionTakeover::append(takenPositions(), nummer, *article);
    if (recno == 0) {
        invoices().Skip(0);
        return;
    }
    // The editor comes before the booking, because the quantity can still be changed in it. What
    // counts for stock is the quantity read back from the record afterwards.
    openEditor(recno);
    recalculate();
    invoices().Skip(0);
    SAVEWIN();
    // A table object of its own reads the record, so the window's positions are not moved. If the
    // record can't be found any more, the article id stays 0 and bookStock does nothing.
    dbRuri_Art position;
    const bool found = position.GoTo(recno) && !position.EoF();
    const std::uint32_t artId = found ? std::uint32_t(position.A_ART_ID.value()) : 0;
    const double anzahl = found ? position.A_ANZAHL.value() : 0;
    const QString artNr = found ? position.A_ART_NR.value() : QString();
    position.Close();
    SUBREFRECH();
    bookStock(artId, artNr, anzahl);
    // The grid was read anew in between, so the new position is made current again.
    positions().GoTo(recno);
}

void DTARECHVERW::PSHARTDATA()
{
    if (DatanormPicker::factory().installed() && pickDatanorm())
        PSHARTPOS();
}

void DTARECHVERW::PSHLEERPOS()
{
    const QString nummer = numberToEdit();
    if (nummer.isEmpty())
        return;
    std::uint32_t recno = 0;
    {
        // The record number is fetched before the dialog is shown and outlives it. The inner block
        // destroys the editor before the window rereads its tables. Unlike PSHARTPOS, this way of
        // adding a position books no stock.
        DTADLGRECHART_EDIT editor(this, 0, nummer, QString(), QStringLiteral("LEER"));
        recno = editor.SATZNUMMER();
        editor.Show();
    }
    if (recno == 0)
        return;
    SAVEWIN();
    invoices().Skip(0);
    recalculate();
    SUBREFRECH();
    positions().GoTo(recno);
}

void DTARECHVERW::PSHEDIT()
{
    const std::uint32_t recno = positionToEdit();
    if (recno == 0)
        return;
    // Quantity and article are taken before the editor opens, since afterwards the record holds
    // the new values.
    const double before = positions().A_ANZAHL.value();
    const std::uint32_t artId = std::uint32_t(positions().A_ART_ID.value());
    SAVEWIN();
    openEditor(recno);
    recalculate();
    SUBREFRECH();
    if (artId != 0) {
        dbRuri_Art position;
        const bool found = position.GoTo(recno) && !position.EoF();
        // A record that can't be read counts as unchanged, which leads to a check without a
        // booking.
        const double after = found ? position.A_ANZAHL.value() : before;
        const QString artNr = found ? position.A_ART_NR.value() : QString();
        position.Close();
        // Only the difference is booked: from 5 to 8 takes 3 more out of stock, from 8 to 5 books
        // -3 and so gives 3 back. With an unchanged quantity the stock is only checked.
        if (after == before)
            bookStock(artId, artNr, after, true);
        else
            bookStock(artId, artNr, after - before);
    }
    positions().GoTo(recno);
    editPage().setFocus();
}

void DTARECHVERW::PSHBLITZPOS()
{
    SAVEWIN();
    const QString nummer = number();
    if (nummer.isEmpty())
        return;
    std::uint32_t artId = 0;
    double anzahl = 0;
    QString artNr;
    {
        DLGBLITZPOS dialog(this, QStringLiteral("RECHNUNG"), invoices().I_RECHNUM.value(), invoices().I_KUNNR.value());
        dialog.Show();
        // The results are copied out while the dialog still exists. An article id of 0 makes the
        // bookStock call below return at once.
        artId = dialog.NARTIDENT();
        anzahl = dialog.NARTANZAHL();
        artNr = dialog.CART_NO();
    }
    invoices().Skip(0);
    recalculate();
    bookStock(artId, artNr, anzahl);
    invoices().Skip(0);
    SAVEWIN();
    AUFTRAGSCOPE();
    editPage().setFocus();
    positions().GoBottom();
}

void DTARECHVERW::PSHART_LOESCHEN()
{
    const std::uint32_t recno = currentPosition();
    if (recno == 0)
        return;
    if (deletionAgreed(QStringLiteral("INFO!"),
                       QStringLiteral("Wirklich den Artikel > ") + positions().A_ART_NR.value() + QStringLiteral(" < löschen ?"))) {
        // Read before DELETE, because the booking that follows needs the values of the deleted
        // position.
        const double anzahl = positions().A_ANZAHL.value();
        const std::uint32_t artId = std::uint32_t(positions().A_ART_ID.value());
        const QString artNr = positions().A_ART_NR.value();
        // The quantity goes back into stock through the same locked booking, where stock is kept;
        // a cancelled invoice gave it back already.
        if (positions().DELETE() && artId != 0 && !invoices().cancelled()) {
            BESTAND stock;
            stock.ART_ID(artId);
            stock.ART_NO(artNr);
            // The sign is turned round: deleting a position of 4 books -4, which puts four pieces
            // back.
            stock.ANZ(-anzahl);
            stock.ZEZEDAZO_ANZAHL_NEU();
        }
    }
    recalculate();
    SUBREFRECH();
}

void DTARECHVERW::PSHFOLGENEU()
{
    DocumentWindow::PSHFOLGENEU();
    positions().GoBottom();
}

// Discount, payment term, credit text, cancellation, serial numbers.

bool DTARECHVERW::writeInvoice(const QString& field, const FieldValue& value)
{
    return RecordWriter(invoices()).write(field, value);
}

void DTARECHVERW::PSHRABATT()
{
    if (invoices().EoF())
        return;
    SAVEWIN();
    dlgString input(this);
    input.Laenge(10);
    // Seven places with three decimals, to match the input mask 999.999.
    input.Vorgabe(QString::fromStdString(platform::runtime::str(invoices().I_RABATT.value(), 7, 3)));
    input.Maske(QStringLiteral("999.999"));
    input.Caption(QStringLiteral(" - RABATT"));
    input.txt(QStringLiteral("Minus Rabatt in %:"));
    input.Show();
    // Blank input leaves the discount as it is.
    if (!input.rueck().trimmed().isEmpty()) {
        const double rabatt = platform::runtime::parseNumberPrefix(input.rueck().toStdString());
        // The limit itself is excluded: 99.999 is accepted, 100 is refused and nothing is written.
        if (rabatt < 100) {
            SAVEWIN();
            writeInvoice(QStringLiteral("I_RABATT"), rabatt);
            // AUF_RURI is given only the invoice number, so the discount must be stored before
            // this call.
            recalculate();
            invoices().Skip(0);
            SAVEWIN();
        } else {
            platform::gui::infoBox(QStringLiteral("INFO!"), QStringLiteral("Der Rabatt muß unter 100 % liegen"));
        }
    }
    editPage().setFocus();
}

void DTARECHVERW::PSHZAHLUNG()
{
    if (invoices().EoF())
        return;
    SAVEWIN();
    const QString picked = chooseFrom(FILLDLG().RECHBEM(), QStringLiteral(" Zahlungsart: "), true);
    // Both sides are compared without their padding blanks, so picking the same term again writes
    // nothing. A longer text is cut to the length of the field.
    if (!picked.isEmpty() && picked.trimmed() != invoices().I_KURZINFO.value().trimmed())
        writeInvoice(QStringLiteral("I_KURZINFO"), picked.left(invoices().FIELDLEN("I_KURZINFO")));
    editPage().setFocus();
}

void DTARECHVERW::PSHGUT()
{
    if (invoices().EoF())
        return;
    dlgString input(this);
    input.Laenge(20);
    input.Vorgabe(invoices().creditCaption().value());
    input.txt(QStringLiteral("Text: "));
    input.Beschreibung(QStringLiteral("Text für Rechnungsdruck."));
    input.Caption(QStringLiteral("Rechnungstext"));
    input.Show();
    SAVEWIN();
    // Blank input keeps the present caption.
    QString text = input.rueck().trimmed().isEmpty() ? invoices().creditCaption().value().trimmed() : input.rueck().trimmed();
    // The text is stored with a leading minus: "Gutschrift" becomes "-Gutschrift", while "-Bonus"
    // stays as typed. The sign counts towards the field length to which the text is cut below.
    if (!text.startsWith(QLatin1Char('-')))
        text.prepend(QLatin1Char('-'));
    writeInvoice(invoices().creditCaption().name(), text.left(invoices().FIELDLEN(invoices().creditCaption().name())));
    editPage().setFocus();
}

void DTARECHVERW::creditTyped()
{
    auto* edit = editPage().control<FieldEdit>(QStringLiteral("I_GUTSCHR"));
    if (invoices().EoF())
        return;
    const platform::dataserver::FieldSpec spec = invoices().server().fieldSpec(QStringLiteral("I_GUTSCHR"));
    const FieldValue stored = invoices().FIELDGET("I_GUTSCHR");
    const std::optional<FieldValue> typed = platform::gui::FieldText::read(edit->value(), spec);
    // The field can be left without a change, so the amounts are compared as Money. The same
    // amount written differently triggers neither a write nor a new calculation.
    if (!typed || Money::of(typed->toNumber()) == Money::of(stored.toNumber()))
        return;
    const auto refuse = [&](const QString& text) {
        platform::gui::infoBox(QStringLiteral("INFO!"), text);
        // The stored credit shown again, as the page shows it, so that nothing is left to write.
        if (const QString shown = platform::gui::FieldText::show(stored, spec); !edit->setValue(shown))
            edit->setText(shown);
        edit->setModified(false);
    };
    if (typed->toNumber() < 0) {
        refuse(QStringLiteral("Keine Negativbeträge bei der Gutschrift verwenden."));
        return;
    }
    // The stored total already has the old credit taken off, so that is added back before the new
    // one is subtracted: a total of 100.00 with a credit of 10.00 stored and 25.00 typed gives
    // 85.00.
    const Money gross = Money::of(invoices().FIELDGET("I_BRU_RURI").toNumber()) + Money::of(stored.toNumber())
                        - Money::of(typed->toNumber());
    const int width = invoices().FIELDLEN("I_BRU_RURI");
    // Tested in cents against the width of the total's field before anything is written, so a
    // refused credit leaves the record as it was.
    if (!FixedPoint::fits(gross.cents(), width, 2)) {
        const auto amount = [](Units units) { return QString::fromStdString(FixedPoint::german(units, 2)); };
        refuse(QStringLiteral("Mit dieser Gutschrift läge der Rechnungsbetrag außerhalb dessen, was sein Feld fasst "
                              "(%1 bis %2).")
                   .arg(amount(FixedPoint::smallest(width, 2)), amount(FixedPoint::largest(width, 2))));
        return;
    }
    // The total follows the credit at once, so that a payment booked next counts against it.
    if (!SAVEWIN())
        return;
    recalculate();
    invoices().Skip(0);
}

void DTARECHVERW::PSHSTORNIEREN()
{
    if (invoices().EoF())
        return;
    int wahl = 3;
    Date date;
    {
        DLGRECHSTORNO dialog(this, invoices().cancellationDate().value());
        dialog.Show();
        wahl = dialog.WAHL();
        date = dialog.STORNODATE();
    }
    // Choice 1 cancels the invoice and needs a date; choice 2 withdraws the cancellation by
    // storing an empty date. Choice 1 without a date changes nothing, nor does any other value,
    // such as the 3 set at the start.
    if ((wahl == 1 && !date.isEmpty()) || wahl == 2) {
        const Date cancelled = wahl == 1 ? date : Date();
        // Whether the invoice was cancelled is read under the lock, so that of two stations only one
        // books its consequences.
        bool before = false;
        const bool written = RecordWriter(invoices()).update(invoices().cancellationDate().name(), [&](const FieldValue& stored) {
            before = !stored.toDate().isEmpty();
            return FieldValue(cancelled);
        });
        // True only when the state really changes. Not cancelled before and a date now gives false
        // == false, so the consequences are booked; cancelled before and an empty date now gives
        // true == true, booked as well. A new date for an invoice already cancelled gives true ==
        // false, and stock is not booked a second time.
        if (written && before == cancelled.isEmpty())
            showShortage(InvoiceRegister::cancellationChanged(number(), !cancelled.isEmpty()));
    }
    invoices().Skip(0);
    SAVEWIN();
}

void DTARECHVERW::PSHSERIEN()
{
    const std::uint32_t recno = currentPosition();
    if (recno == 0)
        return;
    SAVEWIN();
    dbRuri_Art position;
    if (!position.GoTo(recno) || position.EoF()) {
        position.Close();
        return;
    }
    // Everything the dialog needs is copied here, because the position is closed before the dialog
    // opens.
    SerialPosition serial{position.A_IDENT.value(), number(), kunNr(), std::uint32_t(position.A_ART_ID.value()),
                          position.A_ART_NR.value(), position.A_INFO1.value()};
    if (serial.artId == 0) {
        position.Close();
        platform::gui::infoBox(QStringLiteral(" * Seriennummern * "),
                               QStringLiteral("Es können nur Artikel aus der Artikeldatenbank verwendet werden!"));
        return;
    }
    dbAR_ID_SN serials;
    // An ident counts as known only if it begins with "I" and the serial-number table has a record
    // for it. Otherwise a new one is drawn, even when the position already carries some text in
    // A_IDENT.
    const bool known = serial.ident.startsWith(QLatin1Char('I')) && serials.SETORDER(QStringLiteral("A01"))
                       && serials.SEEK(FieldValue(serial.ident.toUpper()));
    if (!known) {
        // The position takes the ident only once its first record is stored.
        serial.ident = serials.drawPositionIdent(
            {double(serial.artId), serial.rechNr, serial.artNr, serial.haendler, serial.kunNr, position.A_KURZTEXT.value()});
        // If no ident was drawn or the position could not take it, the ident is emptied, and the
        // test further down ends the method without opening the dialog.
        if (serial.ident.isEmpty() || !RecordWriter(position).write(QStringLiteral("A_IDENT"), serial.ident))
            serial.ident.clear();
    }
    serials.Close();
    position.Close();
    invoices().Skip(0);
    if (serial.ident.isEmpty())
        return;
    DTADLGSERIE dialog(this, serial);
    dialog.Show();
}
