#include "orders/dtamiet_auft.h"

#include "articles/bestand.h"
#include "db/base/datafolder.h"
#include "db/base/settingscounters.h"
#include "db/settings/dbsysdruck.h"
#include "orders/auf_ruri.h"
#include "orders/dlgblitzpos.h"
#include "orders/dlgzuab.h"
#include "orders/dtadlgaufpos.h"
#include "orders/kopiereinartikeldatenbank.h"
#include "orders/offer_copy.h"
#include "orders/order_checks.h"
#include "orders/order_customer.h"
#include "orders/order_deletion.h"
#include "orders/order_prints.h"
#include "platform/gui/caption_fit.h"
#include "platform/gui/field_edit.h"
#include "platform/gui/message_service.h"
#include "platform/runtime/number_format.h"
#include "shell/article_picker.h"
#include "shell/customer_picker.h"
#include "shell/datanorm_picker.h"
#include "shell/order_invoices.h"
#include "shell/record_refresh.h"
#include "shell/record_writer.h"
#include "shell/winshell.h"
#include "util/dlgauswahl.h"
#include "util/filldlg.h"
#include "util/getsysdbf.h"
#include "util/global_store.h"
#include "util/rtrim.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>

using platform::dataserver::FieldValue;
using platform::dataserver::Notification;
using platform::gui::FieldEdit;
using platform::gui::MessageAnswer;
using platform::gui::MessageButtons;
using platform::gui::MessageIcon;
using platform::runtime::Date;

namespace {

constexpr int kPrintItem = 14060;
const QString kEditPage = QStringLiteral("TABAUF_EDIT1");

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
    , m_positions(std::make_unique<dbAuft_Art>())
    , m_grid(editPage().grid(), *m_positions, PositionKind::order())
{
    addCommands<DTAMIET_AUFT>({{"CHANGE_EDITWIN", &DTAMIET_AUFT::CHANGE_EDITWIN},
                               {"PSHSTATUS", &DTAMIET_AUFT::PSHSTATUS},
                               {"PSHANREDE", &DTAMIET_AUFT::PSHANREDE},
                               {"PSHBERKUN", &DTAMIET_AUFT::PSHBERKUN},
                               {"PSHLAST", &DTAMIET_AUFT::PSHLAST},
                               {"PSHEDIT", &DTAMIET_AUFT::PSHEDIT},
                               {"PSHART_LOESCHEN", &DTAMIET_AUFT::PSHART_LOESCHEN},
                               {"PSHARTPOS", &DTAMIET_AUFT::PSHARTPOS},
                               {"PSHARTPOS1", &DTAMIET_AUFT::PSHARTPOS1},
                               {"PSHARTDATA", &DTAMIET_AUFT::PSHARTDATA},
                               {"PSHLEERPOS", &DTAMIET_AUFT::PSHLEERPOS},
                               {"PSHBLITZPOS", &DTAMIET_AUFT::PSHBLITZPOS},
                               {"PSHKOPIE", &DTAMIET_AUFT::PSHKOPIE},
                               {"PSHUP", &DTAMIET_AUFT::PSHUP},
                               {"PSHDOWN", &DTAMIET_AUFT::PSHDOWN},
                               {"PSHFOLGENEU", &DTAMIET_AUFT::PSHFOLGENEU},
                               {"PSHABZU", &DTAMIET_AUFT::PSHABZU},
                               {"PSHANGEBOTSANSICHT", &DTAMIET_AUFT::PSHANGEBOTSANSICHT},
                               {"PSHANG_KOP", &DTAMIET_AUFT::PSHANG_KOP},
                               {"PSHAUFT_BUCH", &DTAMIET_AUFT::PSHAUFT_BUCH}});
    auto* field = control<FieldEdit>(QStringLiteral("SLESUCHE"));
    setSearchField(field);
    m_search = new OrderSearch(control<QComboBox>(QStringLiteral("CMBINDEX")), field, this->orders(), searchOrders(),
                               [this](const SearchOrder& order, const QString& text) { return seek(order, text); });
    ABGELAUFEN();
    DAUER_EIN();

    // The DATANORM articles, when the data folder has them; every picker only when it is installed.
    const bool dataNorm = QFileInfo::exists(db::dataFile(QStringLiteral("datanorm.DBF")));
    const bool articles = ArticlePicker::factory().installed();
    editPage().control<QPushButton>(QStringLiteral("PSHARTPOS"))->setVisible(!dataNorm);
    editPage().control<QPushButton>(QStringLiteral("PSHARTPOS1"))->setVisible(dataNorm);
    editPage().control<QPushButton>(QStringLiteral("PSHARTDATA"))->setVisible(dataNorm);
    for (const char* button : {"PSHARTPOS", "PSHARTPOS1"})
        editPage().control<QPushButton>(QString::fromLatin1(button))->setEnabled(articles);
    editPage().control<QPushButton>(QStringLiteral("PSHARTDATA"))->setEnabled(DatanormPicker::factory().installed());
    editPage().control<QPushButton>(QStringLiteral("PSHANGEBOTSANSICHT"))->setEnabled(false);

    INITGRID();
    m_druckArten = dbSysDruck::PRUEFEDRUCKBUTTON();
    this->orders().server().attach(this);
    m_observing = true;
    connect(&pages(), &platform::gui::TabPages::selectedChanged, this, &DTAMIET_AUFT::pageSelected);
    serverNotified(this->orders().server(), Notification::RecordMoved);
    pageSelected(pages().selected());
    platform::gui::fitCaptions(*this);
}

DTAMIET_AUFT::~DTAMIET_AUFT()
{
    m_grid.release();
    if (m_observing)
        orders().server().detach(this);
}

void DTAMIET_AUFT::INITGRID()
{
    AUFTRAGSCOPE();
    m_grid.open(kPositionColumns);
}

QString DTAMIET_AUFT::auftrag() const
{
    return orders().EoF() ? QString() : orders().A_AUFTRAG.value().trimmed().toUpper();
}

QString DTAMIET_AUFT::kunNr() const
{
    return orders().EoF() ? QString() : orders().A_KUN_NR.value().toUpper();
}

void DTAMIET_AUFT::AUFTRAGSCOPE()
{
    m_grid.scope(orders().EoF() ? QString() : orders().A_AUFTRAG.value());
}

std::uint32_t DTAMIET_AUFT::currentPosition() const
{
    return m_grid.current(auftrag());
}

void DTAMIET_AUFT::serverNotified(platform::dataserver::DataServer&, Notification what)
{
    if (what == Notification::Closed || closing())
        return;
    if (what == Notification::RecordMoved || what == Notification::RecordAppended || what == Notification::RecordDeleted) {
        const QString vorname = orders().EoF() ? QString() : orders().A_VORNAME.value().trimmed();
        const QString name = orders().EoF() ? QString() : orders().A_KUNNAME.value().trimmed();
        setWindowTitle(QStringLiteral("ANGEBOTE-AUFTRÄGE - ") + vorname + QStringLiteral("  ") + name);
        AUFTRAGSCOPE();
    }
    SET_MENUE_B0TTEN();
}

void DTAMIET_AUFT::pageSelected(int index)
{
    SET_MENUE_B0TTEN();
    if (index == 0)
        control<FieldEdit>(QStringLiteral("SLESUCHE"))->setFocus();
}

void DTAMIET_AUFT::SET_MENUE_B0TTEN()
{
    if (closing())
        return;
    const bool withPositions = !orders().EoF() && orders().GetIstartikel();
    menu().action(kPrintItem)->setEnabled(withPositions);
    if (pages().selectedSymbol() != kEditPage)
        return;
    const auto enable = [this](const char* name, bool on) {
        editPage().control<QWidget>(QString::fromLatin1(name))->setEnabled(on);
    };
    for (const char* button : {"PSHEDIT", "PSHART_LOESCHEN", "PSHKOPIE", "PSHABZU", "PSHANG_KOP"})
        enable(button, withPositions);
    enable("PSHANGEBOTSANSICHT", withPositions && m_druckArten.contains(QStringLiteral("ANGEBOT")));
    enable("PSHAUFT_BUCH", invoiceAllowed());
    const bool standing = !orders().EoF() && orders().A_STATUS.value().trimmed() == QLatin1String("DAUER EIN");
    for (const char* field : {"A_LEER2", "A_ART_ANZ", "A_BEGINN", "A_STILLEG"})
        enable(field, standing);
    enable("PSHLAST", standing && OrderInvoices::factory().installed());
}

bool DTAMIET_AUFT::seek(const SearchOrder& order, const QString& text)
{
    // Typing searches only while the list is shown.
    if (pages().selectedSymbol() != QLatin1String("TABAUF_BROWSE"))
        return false;
    if (const int width = numberWidth(order.tag)) {
        const QString number = text.trimmed();
        return !number.isEmpty() && orders().SEEK(FieldValue(number.rightJustified(width, QLatin1Char('0'))), true);
    }
    const QString key = RTRIM(text);
    return !key.isEmpty() && orders().SeekValue(key);
}

void DTAMIET_AUFT::restoreIndex()
{
    orders().SETORDER(m_search->order().tag);
}

void DTAMIET_AUFT::CHANGE_EDITWIN()
{
    pages().select(kEditPage);
}

void DTAMIET_AUFT::PSHLOESCHEN()
{
    if (orders().EoF())
        return;
    const QString nummer = orders().A_AUFTRAG.value();
    if (platform::gui::questionBox(QStringLiteral("L Ö S C H E N !"),
                                   QStringLiteral("Möchten Sie wirklich > ") + nummer + QStringLiteral(" < löschen?"),
                                   MessageButtons::YesNo, MessageIcon::Warning)
        == MessageAnswer::Yes)
        OrderDeletion::removeCurrent(orders());
}

void DTAMIET_AUFT::closeEvent(QCloseEvent* event)
{
    if (m_observing) {
        orders().server().detach(this);
        m_observing = false;
    }
    DTAMIET_AUFT_VO::closeEvent(event);
    m_grid.release();
    m_positions->Close();
}

void DTAMIET_AUFT::PSHDRUCKEN(const QString& kind)
{
    const QString nummer = auftrag();
    if (nummer.isEmpty())
        return;
    SAVEWIN();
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
    if (status == QLatin1String("IN ARBEIT") || status == QLatin1String("ANGEBOT"))
        return true;
    return status == QLatin1String("DAUER EIN") && orders().A_KUN_NR.value().trimmed().toInt() != 0;
}

std::optional<DTAMIET_AUFT::InvoiceCustomer> DTAMIET_AUFT::invoiceCustomer(bool standing)
{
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
        if (kunNr.trimmed().toInt() == 0) {
            platform::gui::infoBox(QStringLiteral("INFO!"), notMade);
            return std::nullopt;
        }
        writeHeld(QStringLiteral("A_KUN_NR"), kunNr);
        writeHeld(QStringLiteral("A_STATUS"), QStringLiteral("IN ARBEIT"));
        return InvoiceCustomer{kunNr, OrderCustomer::customerName(kunNr).value_or(QString()), true};
    }
    const std::optional<QString> name = OrderCustomer::customerName(given);
    if (!name) {
        platform::gui::infoBox(QStringLiteral("INFO!"), QStringLiteral("Der Kunde wurde aus der Kundendatei gelöscht.\r\n"
                                                                      "Die Rechnung wird nicht erstellt."));
        writeHeld(QStringLiteral("A_KUN_NR"), QStringLiteral("00000"));
        return std::nullopt;
    }
    if (!standing)
        writeHeld(QStringLiteral("A_STATUS"), QStringLiteral("IN ARBEIT"));
    return InvoiceCustomer{given, *name};
}

void DTAMIET_AUFT::writeHeld(const QString& field, const FieldValue& value)
{
    if (!orders().FIELDPUT(field, value).isNil())
        orders().Commit();
}

std::optional<QString> DTAMIET_AUFT::invoiceHeld(bool standing)
{
    if (orders().A_STATUS.value().trimmed() == QLatin1String("ANGEBOT")) {
        platform::gui::infoBox(QStringLiteral("INFO!"), QStringLiteral("Bei Status \"ANGEBOT\" kann kein Rechnungsdruck erfolgen!"));
        return std::nullopt;
    }
    const QString nummer = auftrag();
    if (nummer.isEmpty())
        return QString();
    const QString rechnum = AUF_RURI(nummer, QStringLiteral("R"), QStringLiteral("N")).RECHNUMM();
    // An invoice that exists is finished at once, whatever its totals warned: status, print and
    // stock once each, so that the order cannot be invoiced again.
    if (!rechnum.isEmpty())
        writeHeld(QStringLiteral("A_STATUS"), standing ? QStringLiteral("DAUER EIN") : QStringLiteral("ABGELAUFEN"));
    return rechnum;
}

void DTAMIET_AUFT::PSHAUFT_BUCH()
{
    SAVEWIN();
    // The button's rule holds for the command too: an invoiced order ("ABGELAUFEN") is not
    // invoiced a second time.
    if (!invoiceAllowed())
        return;
    const bool standing = orders().A_STATUS.value().trimmed() == QLatin1String("DAUER EIN");
    const Date today = Date::today();
    if (standing && today >= orders().A_BEGINN.value() && today <= orders().A_STILLEG.value()
        && platform::gui::questionBox(QStringLiteral("DAUERBUCHUNG INFO"),
                                      QStringLiteral("Letzte Dauerbuchung liegt im Datumsbereich.\r\n"
                                                     "Möchten Sie noch immer eine Rechnung erzeugen?"),
                                      MessageButtons::YesNo, MessageIcon::Warning)
               != MessageAnswer::Yes)
        return;
    // The totals first: they are written through a lock of their own.
    if (!auftrag().isEmpty())
        recalculate(auftrag());
    // The order stays locked from reading its status again until its new status is written: of two
    // stations that show it in work, one makes the invoice and the other is told.
    if (!orders().RLOCK())
        return;
    const auto release = [this] {
        orders().UNlock();
        orders().server().notify(Notification::FieldChanged);
    };
    if (!invoiceAllowed()) {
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
    release();
    if (!rechnum)
        return;
    if (!rechnum->isEmpty()) {
        PRNZEZEDAZO(*rechnum);
        bookStock(*rechnum, *customer);
    }
    pages().select(QStringLiteral("TABAUF_BROWSE"));
    pages().select(kEditPage);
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
    BESTAND stock;
    stock.RECHNUM(rechnum);
    stock.KUN_NO(customer.kunNr);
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
    const std::unique_ptr<CustomerPicker> picker = CustomerPicker::factory().make(this, QString());
    picker->Show();
    const QString nummer = picker->K_NUMMER();
    if (nummer.trimmed().isEmpty())
        return false;
    NEU_PAUSCHAL(picker->K_NAME(), nummer == QLatin1String(CustomerPicker::kOffer) ? QStringLiteral("00000") : nummer,
                 picker->K_VORNAME());
    return true;
}

double DTAMIET_AUFT::NEUE_AUFTRAGS_NUMMER()
{
    const double nummer = SettingsCounters::orderNumber();
    if (nummer != 0)
        m_waehrung = GETSYSDBF(QStringLiteral("S_STR9")).toText();
    return nummer;
}

void DTAMIET_AUFT::NEU_PAUSCHAL(const QString& name, const QString& kunNr, const QString& vorname)
{
    const double nummer = NEUE_AUFTRAGS_NUMMER();
    if (nummer == 0)
        return;
    if (OrderCustomer::appendOrder(orders(), {SettingsCounters::nineDigits(std::int64_t(nummer)), kunNr, name, vorname,
                                              m_waehrung},
                                   Date::today())) {
        pages().select(0);
        pages().select(kEditPage);
    }
}

void DTAMIET_AUFT::PSHANREDE()
{
    SAVEWIN();
    dlgauswahl list(this);
    list.sort(true);
    list.Fuell(FILLDLG().ANREDE());
    list.setWindowTitle(QStringLiteral(" A N R E D E "));
    list.Show();
    if (!list.rueck().isEmpty())
        RecordWriter(orders()).write(QStringLiteral("A_FAXE"), list.rueck());
    editPage().setFocus();
}

void DTAMIET_AUFT::PSHBERKUN()
{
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
    dlgauswahl list(this);
    list.sort(false);
    list.Fuell(FILLDLG().AUFT_STATUS());
    list.setWindowTitle(QStringLiteral(" S T A T U S "));
    list.Show();
    const QString status = list.rueck().trimmed();
    if (!dbMiet_Auf::statusAllowed(status, kunNr()))
        platform::gui::infoBox(QStringLiteral("INFO"), QStringLiteral("Nur Kunden können den Status DAUER EIN bekommen."));
    else if (!status.isEmpty())
        RecordWriter(orders()).write(QStringLiteral("A_STATUS"), status.leftJustified(10));
    editPage().setFocus();
}

void DTAMIET_AUFT::ABGELAUFEN()
{
    const int days = int(GETSYSDBF(QStringLiteral("S_N14")).toNumber());
    if (days == 0)
        return;
    orders().SuspendNotification();
    for (const std::uint32_t recno : OrderChecks::expired(orders(), days, Date::today()))
        if (orders().GoTo(recno))
            OrderDeletion::removeCurrent(orders());
    orders().GoTop();
    restoreIndex();
    orders().ResetNotification();
    orders().server().notify(Notification::OrderChanged);
    orders().server().notify(Notification::RecordMoved);
}

void DTAMIET_AUFT::DAUER_EIN()
{
    orders().SuspendNotification();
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
    OrderInvoicesRequest request{this,
                                 orders().A_AUFTRAG.value(),
                                 orders().A_KUN_NR.value(),
                                 orders().A_KUNNAME.value(),
                                 orders().A_RECHMODI.value(),
                                 QStringLiteral("AUFTRAG")};
    OrderInvoices::factory().make(request)->Show();
}

// Positions.

void DTAMIET_AUFT::recalculate(const QString& nummer)
{
    AUF_RURI(nummer, QStringLiteral("A"), QStringLiteral("R"));
}

void DTAMIET_AUFT::refreshViews()
{
    DTAMIET_AUFT_VO::refreshViews();
    RecordRefresh::reread(*m_positions);
}

void DTAMIET_AUFT::refreshOrder()
{
    orders().Skip(0);
}

void DTAMIET_AUFT::SUBREFRECH()
{
    refreshOrder();
    SAVEWIN();
    pages().select(kEditPage);
    editPage().setFocus();
}

void DTAMIET_AUFT::openPosition(std::uint32_t recno, const QString& modus)
{
    DTADLGAUFPOS dialog(this, recno, auftrag(), kunNr(), modus);
    dialog.Show();
}

void DTAMIET_AUFT::PSHARTPOS()
{
    const QString nummer = auftrag();
    if (nummer.isEmpty()) {
        m_dataNorm.reset();
        return;
    }
    if (!m_dataNorm) {
        ArticlePickRequest request{owner(), this, 199, QString(), kunNr()};
        const std::unique_ptr<ArticlePicker> picker = ArticlePicker::factory().make(request);
        picker->Show();
        if (picker->ABBRUCH())
            return;
        m_dataNorm = TakenArticle::of(*picker);
    }
    SAVEWIN();
    const TakenArticle article = *m_dataNorm;
    m_dataNorm.reset();
    if (const std::uint32_t recno = PositionTakeover::append(PositionKind::order(), nummer, article)) {
        openPosition(recno);
        refreshOrder();
        SAVEWIN();
        recalculate(nummer);
    }
    SUBREFRECH();
}

void DTAMIET_AUFT::PSHARTDATA()
{
    const std::unique_ptr<DatanormPicker> picker = DatanormPicker::factory().make(this);
    picker->Show();
    if (!picker->ABBRUCH())
        m_dataNorm = TakenArticle::of(*picker);
    if (m_dataNorm)
        PSHARTPOS();
}

void DTAMIET_AUFT::PSHLEERPOS()
{
    const QString nummer = auftrag();
    if (nummer.isEmpty())
        return;
    SAVEWIN();
    openPosition(0, QStringLiteral("LEER"));
    recalculate(nummer);
    SUBREFRECH();
    m_positions->GoBottom();
}

void DTAMIET_AUFT::PSHEDIT()
{
    const std::uint32_t recno = currentPosition();
    if (recno == 0) {
        editPage().grid()->setFocus();
        return;
    }
    SAVEWIN();
    openPosition(recno);
    recalculate(auftrag());
    SUBREFRECH();
    m_positions->GoTo(recno);
}

void DTAMIET_AUFT::PSHART_LOESCHEN()
{
    const QString nummer = auftrag();
    const std::uint32_t recno = currentPosition();
    if (recno == 0)
        return;
    if (platform::gui::questionBox(QStringLiteral("INFO!"),
                                   QStringLiteral("Wirklich diesen Artikel > ") + m_positions->A_ART_NR.value()
                                       + QStringLiteral(" < löschen ?"),
                                   MessageButtons::YesNo, MessageIcon::Warning)
        != MessageAnswer::Yes) {
        // The refresh scopes the grid anew: stay on the position the user kept.
        SUBREFRECH();
        m_positions->GoTo(recno);
        return;
    }
    m_positions->DELETE();
    recalculate(nummer);
    if (!orders().GetIstartikel()) {
        SAVEWIN();
        RecordWriter(orders()).write(QStringLiteral("A_BRU_ANGE"), 0.0);
    }
    SUBREFRECH();
}

void DTAMIET_AUFT::PSHBLITZPOS()
{
    const QString nummer = auftrag();
    if (nummer.isEmpty())
        return;
    SAVEWIN();
    DLGBLITZPOS dialog(this, QStringLiteral("PAUSCHAL"), orders().A_AUFTRAG.value(), orders().A_KUN_NR.value());
    dialog.Show();
    refreshOrder();
    recalculate(nummer);
    refreshOrder();
    SAVEWIN();
    m_positions->GoBottom();
}

void DTAMIET_AUFT::REIGENFOLGE_AENDERN(bool up)
{
    m_grid.move(auftrag(), up);
}

void DTAMIET_AUFT::PSHFOLGENEU()
{
    m_grid.renumber(auftrag());
}

void DTAMIET_AUFT::PSHKOPIE()
{
    if (KOPIEREINARTIKELDATENBANK(QStringLiteral("ANGEBOT"), currentPosition()))
        editPage().setFocus();
}

void DTAMIET_AUFT::PSHABZU()
{
    const QString nummer = auftrag();
    SAVEWIN();
    {
        DLGZUAB dialog(this, nummer);
        dialog.Show();
    }
    if (nummer.isEmpty())
        return;
    recalculate(nummer);
    refreshOrder();
    SAVEWIN();
    openPosition(0, QStringLiteral("FRISCHE"));
    refreshOrder();
}

void DTAMIET_AUFT::PSHANG_KOP()
{
    const QString alt = auftrag();
    SAVEWIN();
    if (!PSHNEUAUFTRAG())
        return;
    SAVEWIN();
    const QString neu = auftrag();
    if (neu == alt || alt.isEmpty())
        return;
    OfferCopy::copyPositions(alt, neu);
    refreshOrder();
    pages().select(0);
    pages().select(kEditPage);
}
