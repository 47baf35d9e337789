/*
 * Writes a linked set of customers, articles, stock, orders and invoices from constant tables into
 * a data folder. DemoData::fill sets the global folders first, then writes customers, articles
 * with stock, settings and documents, and stops at the first step that fails. The constants are
 * tied together by customer number and article id, and orders() feeds three steps: the stock sold,
 * the order counter, and the documents themselves. Orders are stored completely and their tables
 * closed before totals are computed; an invoice is then made from its order, given dates and
 * payments, and totalled again.
 */
#include "tools/demo_data.h"

#include "db/base/dbgrundserver.h"
#include "db/base/dbsysdbf.h"
#include "db/documents/dbauft_art.h"
#include "db/documents/dbmiet_auf.h"
#include "db/documents/dbruri_art.h"
#include "db/documents/dbruriverw.h"
#include "db/master/dbbestand.h"
#include "db/master/dbkunden.h"
#include "db/master/dbmiet_art.h"
#include "orders/invoice_from_order.h"
#include "orders/invoice_totals.h"
#include "orders/order_totals.h"
#include "platform/runtime/date.h"
#include "util/global_store.h"
#include "util/runden.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <array>
#include <map>
#include <utility>

namespace tools {

namespace {

using platform::dataserver::FieldValue;
using platform::runtime::Date;
using Fields = std::vector<std::pair<const char*, FieldValue>>;

const QString kCurrency = QStringLiteral("EUR");

// Writes these fields into the locked current record, commits and releases it.
bool writeLocked(DBGRUNDSERVER& table, const Fields& fields)
{
    // A nil result from FIELDPUT counts as a failure; after it no further field is put and nothing
    // is committed. UNlock stands first in the return so that it runs in that case too; with the
    // operands swapped, a failed write would keep the record locked.
    bool written = true;
    for (const auto& [name, value] : fields)
        written = written && !table.FIELDPUT(QString::fromLatin1(name), value).isNil();
    written = written && table.Commit();
    return table.UNlock() && written;
}

// Appends one record with these fields.
bool appendRecord(DBGRUNDSERVER& table, const Fields& fields)
{
    // There is no RLOCK here, unlike in updateRecord: writeLocked needs a locked record, so this
    // path relies on append() leaving the new one locked.
    return table.Used() && table.append() && writeLocked(table, fields);
}

// Changes the current record to these fields.
bool updateRecord(DBGRUNDSERVER& table, const Fields& fields)
{
    return table.Used() && !table.EoF() && table.RLOCK() && writeLocked(table, fields);
}

platform::Status failed(const QString& what)
{
    return platform::makeError(platform::ErrorCode::IoError, "Demodaten: " + what.toStdString());
}

// Pads with zeros, so 7 becomes "000000007". Head, positions, totals and invoice all identify the
// order by this text, so they must all get it from here.
QString nineDigits(int number)
{
    return QStringLiteral("%1").arg(number, 9, 10, QLatin1Char('0'));
}

// A negative argument gives a date in the future: daysAgo(5 - 30) is 25 days from now. writeOrder
// uses this for the end of a recent order.
Date daysAgo(int days)
{
    return Date::today().addDays(-days);
}

// Order::kunde refers to nummer as text, so the leading zeros count. The strings are UTF-8.
struct Customer {
    const char* nummer;
    const char* anrede;
    const char* nachname;
    const char* vorname;
    const char* strasse;
    const char* plz;
    const char* ort;
    const char* telefon;
};

const std::array<Customer, 5> kCustomers{{
    {"00001", "Herr", "Müller", "Jürgen", "Schäferstraße 12", "80331", "München", "089 1234567"},
    {"00002", "Frau", "Schäfer", "Bärbel", "Am Römerhof 3", "50667", "Köln", "0221 998877"},
    {"00003", "Firma", "Groß & Söhne GmbH", "", "Industriestraße 40", "40210", "Düsseldorf", "0211 445566"},
    {"00004", "Frau", "Özdemir", "Aylin", "Königsallee 7", "90402", "Nürnberg", "0911 778899"},
    {"00005", "Herr", "Weiß", "Jörg", "Lößweg 2", "01067", "Dresden", "0351 112233"},
}};

// Orders refer to an article by id, while the written records also carry nummer as its code.
// einkauf is stored in A_AKT_BEST, and a bestand of 0 means that no stock record is written.
struct Article {
    int id;
    const char* nummer;
    const char* kurztext;
    const char* text;
    const char* einheit;
    double preis;
    double mwst;
    double einkauf;
    const char* bild;
    QColor farbe;
    double bestand;  // goods received
    double minimum;
};

// Ids must run from 1 without gaps and in this order: article() uses id - 1 as the index, and
// writeSettings stores the array's size as S_ART_ID. A new article goes at the end with the next
// number.
const std::array<Article, 6> kArticles{{
    {1, "ZELT-01", "Partyzelt 3x6", "Partyzelt 3 x 6 m, weiß, mit Seitenwänden", "Tag", 89.00, 19.0, 45.00, "zelt.png",
     QColor(70, 130, 180), 4, 1},
    {2, "BANK-01", "Festzeltgarnit.", "Festzeltgarnitur: ein Tisch, zwei Bänke", "Tag", 12.50, 19.0, 6.00, "garnitur.png",
     QColor(160, 110, 60), 30, 10},
    {3, "HEIZ-01", "Heizstrahler", "Gas-Heizstrahler mit Flasche", "Tag", 25.00, 19.0, 12.00, "heizstrahler.png",
     QColor(200, 60, 40), 8, 2},
    {4, "GLAS-01", "Gläser 20 Stk.", "Kiste mit 20 Biergläsern, gespült", "Stk", 6.00, 19.0, 2.50, "glaeser.png",
     QColor(120, 190, 200), 50, 10},
    {5, "BREZ-01", "Brezen", "Frische Butterbrezen vom Bäcker", "Stk", 0.80, 7.0, 0.35, "brezen.png", QColor(190, 140, 70), 400,
     50},
    {6, "LIEF-01", "Lieferung", "Lieferung, Auf- und Abbau", "Std", 45.00, 19.0, 0.00, "lieferung.png", QColor(90, 150, 90), 0, 0},
}};

// Needs an id from 1 to the array's size; the index is not checked. Callers must sort out the 0 of
// a text line first, since 0 - 1 would wrap to a huge index.
const Article& article(int id)
{
    return kArticles[static_cast<std::size_t>(id - 1)];
}

// The quantity is the final one for the line: an entry written as 4 * 3 stores 12.
struct Position {
    int article;  // 0: a text line
    double quantity;
    const char* text = nullptr;  // a text line's text
};

enum class InvoiceState { Paid, Reminded, PartlyPaid, Cancelled };

// The state matters only when invoice is not 0. The code tests invoice just against 0; the number
// actually used is the one that InvoiceFromOrder::make returns.
struct Order {
    int nummer;
    const char* status;
    const char* kunde;
    const char* info;
    int age;  // days since the order was made
    std::vector<Position> positions;
    int invoice = 0;  // the invoice made from it, 0 for none
    InvoiceState state = InvoiceState::Paid;
};

// The list is built on the first call and shared afterwards. Order 7 names customer "00000", which
// is not in kCustomers, so it takes the branch without an address in writeOrder.
const std::vector<Order>& orders()
{
    static const std::vector<Order> list{
        {1, "ABGELAUFEN", "00001", "Gartenfest Familie Müller", 60,
         {{1, 3}, {2, 4 * 3}, {5, 50}, {0, 1, "###"}, {6, 2.5}}, 1, InvoiceState::Paid},
        {2, "IN ARBEIT", "00002", "Geburtstag im Römerhof", 5, {{3, 2}, {4, 3}, {6, 1.5}}},
        {3, "ANGEBOT", "00003", "Sommerfest der Belegschaft", 10, {{1, 2 * 2}, {2, 20 * 2}, {4, 10}, {5, 200}, {6, 6}}},
        {4, "ABGELAUFEN", "00004", "Hochzeitsfeier", 45, {{1, 1}, {2, 8}, {3, 2}, {5, 120}}, 2, InvoiceState::Reminded},
        {5, "ABGELAUFEN", "00005", "Nachbarschaftsfest Lößweg", 30, {{2, 6}, {4, 4}, {6, 3}}, 3, InvoiceState::PartlyPaid},
        {6, "ABGELAUFEN", "00002", "Feier abgesagt", 20, {{3, 1}, {6, 1}}, 4, InvoiceState::Cancelled},
        {7, "VORLAGE", "00000", "Vorlage Gartenfest", 90, {{1, 1}, {2, 4}, {6, 2}}},
    };
    return list;
}

// Compares the characters through QLatin1String, because == on two const char* would compare
// addresses. The result points into kCustomers and stays valid; it is null for a number that isn't
// listed, such as "00000".
const Customer* customer(const char* nummer)
{
    for (const Customer& c : kCustomers) {
        if (QLatin1String(c.nummer) == QLatin1String(nummer))
            return &c;
    }
    return nullptr;
}

bool writeCustomers()
{
    dbkunden table;
    bool written = true;
    for (const Customer& c : kCustomers) {
        // After a failed append the && skips the remaining customers, but the loop still runs out
        // and the table is closed before the failure is returned.
        written = written
                  && appendRecord(table, {{"K_NUMMER", c.nummer}, {"K_ANREDE", c.anrede}, {"K_NACHNAME", c.nachname},
                                          {"K_VORNAME", c.vorname}, {"K_STRASSE", c.strasse}, {"K_PLZ", c.plz},
                                          {"K_LAND", "D"}, {"K_ORT", c.ort}, {"K_TELPRIV", c.telefon}, {"K_MWST", true},
                                          {"K_ERSTE", daysAgo(400)}});
    }
    table.Close();
    return written;
}

bool writePicture(const Article& a, const QString& folder)
{
    QImage image(160, 120, QImage::Format_RGB32);
    image.fill(a.farbe.lighter(160));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(a.farbe);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(20, 16, 120, 64), 10, 10);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, 84, 160, 30), Qt::AlignCenter, QString::fromUtf8(a.kurztext));
    // The painter must let go of the image before it is saved.
    painter.end();
    // Folder and file name are joined without a separator, so the folder has to end with one.
    return image.save(folder + QString::fromLatin1(a.bild), "PNG");
}

// Stock sold per article: the quantities of the invoices that stand.
std::map<int, double> soldQuantities()
{
    std::map<int, double> sold;
    for (const Order& order : orders()) {
        // Orders without an invoice and cancelled invoices take nothing from stock. Article 1
        // comes to 3 from order 1 plus 1 from order 4, so 4; the 4 in order 3 don't count, as that
        // order has no invoice.
        if (order.invoice == 0 || order.state == InvoiceState::Cancelled)
            continue;
        for (const Position& p : order.positions) {
            if (p.article != 0)
                sold[p.article] += p.quantity;
        }
    }
    return sold;
}

bool writeArticles(const QString& picturesFolder)
{
    dbMiet_Art articles;
    dbBESTAND stock;
    const std::map<int, double> sold = soldQuantities();
    bool written = true;
    for (const Article& a : kArticles) {
        written = written && writePicture(a, picturesFolder)
                  && appendRecord(articles, {{"A_ART_NR", a.nummer}, {"A_KURZTEXT", a.kurztext}, {"A_TEXT", a.text},
                                             {"A_EINHEIT", a.einheit}, {"A_PREIS", a.preis}, {"A_MWST", a.mwst},
                                             {"A_INFO1", "Eigenbestand"}, {"A_AKT_BEST", a.einkauf},
                                             {"A_LASTDATE", daysAgo(100)}, {"A_BILDER", a.bild}, {"A_ART_ID", a.id}});
        // Article 6, the delivery, has no goods received and so gets no stock record, although it
        // is sold.
        if (a.bestand > 0) {
            const auto s = sold.find(a.id);
            // B_LA_IST receives the quantity sold, not what is left: article 2 gets 30 in
            // B_LA_GRUND and 12 + 8 + 6 = 26 here. B_ART_NR holds the numeric id, whereas A_ART_NR
            // in the article table holds the text code.
            written = written
                      && appendRecord(stock, {{"B_ART_NR", a.id}, {"B_LA_ORT", "Lager Halle 1"}, {"B_LA_NR", a.nummer},
                                              {"B_LA_GRUND", a.bestand}, {"B_LA_IST", s == sold.end() ? 0.0 : s->second},
                                              {"B_LA_MIN", a.minimum}});
        }
    }
    articles.Close();
    stock.Close();
    return written;
}

// The text line of a document.
const Fields kTextLine{{"A_ART_NR", "###"}, {"A_TEXT", "Aufbau am Vortag, Abbau am Tag danach."}};

// The order head and its positions, without totals.
bool writeOrder(dbMiet_Auf& heads, dbAuft_Art& lines, const Order& order)
{
    const QString nummer = nineDigits(order.nummer);
    const Customer* c = customer(order.kunde);
    // The period ends 30 days after it starts. Order 1 with age 60 runs from 60 to 30 days ago;
    // order 2 with age 5 started 5 days ago and ends 25 days from now.
    Fields head{{"A_STATUS", order.status}, {"A_AUFTRAG", nummer}, {"A_KUN_NR", order.kunde},
                {"A_KUNINFO", order.info}, {"A_RURI_VON", daysAgo(order.age)}, {"A_RURI_BIS", daysAgo(order.age - 30)},
                {"A_LASTBUCH", Date::fromYmd(1980, 1, 1)}, {"A_RECHMODI", "PAUSCHAL"}, {"A_LEER10", kCurrency}};
    // The customer's address is copied into head fields whose names say something else: the street
    // goes to A_INTERNET, the postcode to A_KURZTEXT, the town to A_ANSPRECH, the salutation to
    // A_FAXE and the country to A_ART_NR. In a position, A_ART_NR and A_KURZTEXT hold article data
    // instead.
    if (c) {
        head.insert(head.end(), {{"A_KUNNAME", c->nachname}, {"A_VORNAME", c->vorname}, {"A_FAXE", c->anrede},
                                 {"A_INTERNET", c->strasse}, {"A_ART_NR", "D"}, {"A_KURZTEXT", c->plz},
                                 {"A_ANSPRECH", c->ort}, {"A_TELEFON", c->telefon}});
    } else {
        head.push_back({"A_KUNNAME", "Vorlage"});
    }
    if (!appendRecord(heads, head))
        return false;
    for (std::size_t i = 0; i < order.positions.size(); ++i) {
        const Position& p = order.positions[i];
        // Positions count from 1 in list order, and text lines use up a number too. A_AUFTRAG ties
        // the line to its head.
        Fields line{{"A_AUFTRAG", nummer}, {"A_POSITION", static_cast<int>(i + 1)}};
        // A text line carries "###" in place of an article code and gets no quantity, price or
        // article id.
        if (p.article == 0) {
            line.insert(line.end(), kTextLine.begin(), kTextLine.end());
        } else {
            const Article& a = article(p.article);
            line.insert(line.end(), {{"A_ANZAHL", p.quantity}, {"A_ART_NR", a.nummer}, {"A_KURZTEXT", a.kurztext},
                                     {"A_TEXT", a.text}, {"A_EINHEIT", a.einheit}, {"A_PREIS", a.preis}, {"A_MWST", a.mwst},
                                     {"A_INFO1", "Eigenbestand"}, {"A_AKT_BEST", a.einkauf}, {"A_ART_ID", a.id},
                                     {"A_BILDER", a.bild}});
        }
        if (!appendRecord(lines, line))
            return false;
    }
    return true;
}

// The invoice's dates, customers and payments as its state asks; `gross` is its computed total.
Fields invoiceState(const Order& order, double gross)
{
    // Dates are offsets from the order's age, so the invoice comes two days after the order. For
    // order 1 that means ordered 60, invoiced 58 and paid 44 days ago. An age smaller than an
    // offset would put that date in the future, for example a reminded order younger than 30 days.
    const Date made = daysAgo(order.age - 2);
    Fields fields{{"I_RURI_DAT", made}, {"I_ERSTELLT", made}, {"I_LIEFKUN", order.kunde}, {"I_BESTKUN", order.kunde}};
    switch (order.state) {
    case InvoiceState::Paid:
        fields.insert(fields.end(), {{"I_R_BUCH", daysAgo(order.age - 16)}, {"I_ZAHLT", gross}, {"I_LEER2", "Überweisung"}});
        break;
    case InvoiceState::Reminded:
        fields.push_back({"I_R_EB_PRN", daysAgo(order.age - 30)});
        break;
    case InvoiceState::PartlyPaid:
        // Half the total, rounded to two decimals: a gross of 278.46 would book 139.23 as paid.
        fields.insert(fields.end(), {{"I_R_BUCH", daysAgo(order.age - 10)}, {"I_ZAHLT", RUNDEN(gross / 2, 2)}, {"I_LEER2", "Bar"}});
        break;
    case InvoiceState::Cancelled:
        // A cancelled invoice gets no payment, only this date, two days after it was made.
        fields.push_back({"I_LEER7", daysAgo(order.age - 4)});
        break;
    }
    return fields;
}

// The invoice made from the order as the program makes it, then dated and paid as the demo wants;
// the totals run after the payment sets the open difference.
bool writeInvoice(const Order& order)
{
    const QString nummer = orders::InvoiceFromOrder::make(nineDigits(order.nummer));
    // This first run computes the gross amount that invoiceState books as the payment. An empty
    // number means that no invoice was made.
    if (nummer.isEmpty() || orders::InvoiceTotals().run(nummer).failed())
        return false;
    dbRURIVerw invoices;
    // The order of the && chain matters: I_BRU_RURI may be read only after SEEK has reached the
    // new invoice. The table is closed before the second totals run, also when the update failed.
    const bool changed = invoices.SETORDER(QStringLiteral("I03")) && invoices.SEEK(nummer)
                         && updateRecord(invoices, invoiceState(order, invoices.I_BRU_RURI.value()));
    invoices.Close();
    return changed && !orders::InvoiceTotals().run(nummer).failed();
}

// Orders with their totals, and the invoices made from them.
bool writeDocuments()
{
    {
        // The block keeps both tables open only while heads and positions are written; the totals
        // below then work from the order number alone.
        dbMiet_Auf heads;
        dbAuft_Art lines;
        for (const Order& order : orders()) {
            if (!writeOrder(heads, lines, order))
                return false;
        }
        heads.Close();
        lines.Close();
    }
    for (const Order& order : orders()) {
        // Totals come before the invoice, because the invoice is made from the finished order.
        if (orders::OrderTotals().run(nineDigits(order.nummer)).failed())
            return false;
        if (order.invoice != 0 && !writeInvoice(order))
            return false;
    }
    return true;
}

// The company and the order counter that the demo orders have used up (the invoices drew their
// numbers themselves); rates, units and currency are the installer's.
bool writeSettings()
{
    int lastOrder = 0;
    for (const Order& order : orders())
        lastOrder = std::max(lastOrder, order.nummer);
    dbSYSdbf settings;
    // Changes the first settings record and never adds one: on an empty table updateRecord sees
    // the end of file and the step fails. With the present lists S_N5 becomes 7 and S_ART_ID 6.
    const bool written =
        settings.GoTop()
        && updateRecord(settings, {{"S_NAME", "Zeltverleih Sonnenschein"}, {"S_STRASSE", "Hauptstraße 1"}, {"S_PLZ", "80331"},
                                   {"S_ORT", "München"}, {"S_TELE", "089 7654321"},
                                   {"S_EMAIL", "info@zeltverleih-sonnenschein.de"}, {"S_N5", lastOrder},
                                   {"S_ART_ID", static_cast<int>(kArticles.size())}});
    settings.Close();
    return written;
}

} // namespace

platform::Status DemoData::fill(const QString& dataFolder, const QString& picturesFolder)
{
    // Both globals must be set before the first table object is created, since the table classes
    // are given no path. The steps append without looking for existing records, so the folder
    // should be fresh.
    SETGLOBAL("DBF", platform::runtime::Value::text(dataFolder.toStdString()));
    SETGLOBAL("BILDER", platform::runtime::Value::text(picturesFolder.toStdString()));
    if (!QDir().mkpath(picturesFolder))
        return failed("Bilderordner " + picturesFolder + " kann nicht angelegt werden");
    if (!writeCustomers())
        return failed(QStringLiteral("Kunden"));
    if (!writeArticles(picturesFolder))
        return failed(QStringLiteral("Artikel, Bestand und Bilder"));
    if (!writeSettings())
        return failed(QStringLiteral("Einstellungen"));
    if (!writeDocuments())
        return failed(QStringLiteral("Aufträge und Rechnungen"));
    return platform::success();
}

} // namespace tools
