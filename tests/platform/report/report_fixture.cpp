/*
 * Prepares a data folder for report tests and builds reports over it. The constructor installs
 * into the temporary folder and publishes its path; the record helpers then write through the
 * table classes, appending or locking a record, assigning its fields and unlocking it. Invoices
 * and orders first pass their positions through totalsOf, so the stored amounts agree with the
 * ones returned to the test. Print definitions are read back from the installed table, and
 * report() turns one into a KitReport with its data sources and variables.
 */
#include "report_fixture.h"

#include "db/documents/dbauft_art.h"
#include "db/documents/dbbestaeti.h"
#include "db/documents/dbmiet_auf.h"
#include "db/documents/dbruri_art.h"
#include "db/documents/dbruriverw.h"
#include "db/master/dbkunden.h"
#include "db/master/dbmiet_art.h"
#include "db/settings/dbkopf_fus.h"
#include "db/settings/dbmahnung.h"
#include "db/settings/dbsysdruck.h"
#include "db/settings/sysdruckexpression.h"
#include "platform/runtime/number_format.h"
#include "tools/telv_install.h"
#include "util/global_store.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <sstream>

namespace telv::test {
namespace {

using platform::runtime::Date;
using platform::runtime::roundHalfAwayFromZero;

// A document's bucket holds its rate as the calculation stores it: a fraction (19 % is 0.190).
double rateFraction(double percent)
{
    // Three decimals keep rates with one decimal place exact: 5.5 becomes 0.055 and 7 becomes
    // 0.070.
    return roundHalfAwayFromZero(percent / 100, 3);
}

// Rounds in a fixed order: each line, then the net per rate, then the tax per rate, then the sums.
// With 2 x 45 and 1 x 35 at 19 % the lines are 90 and 35, the net 125, the tax 23.75 and the gross
// 148.75. Changing the order can move totals by a cent.
DemoTotals totalsOf(const std::vector<DemoPosition>& positions)
{
    DemoTotals totals;
    for (const DemoPosition& p : positions) {
        const bool textLine = p.articleNumber.startsWith(QLatin1String("###"));
        const double line = textLine ? 0 : roundHalfAwayFromZero(p.quantity * p.price, 2);
        // Text lines push a zero as well, so lines keeps the same index as positions; addInvoice
        // and addOrder rely on that.
        totals.lines.push_back(line);
        if (textLine)
            continue;
        // The rates are compared exactly. This works because positions carry rates as given and
        // never computed; a rate that came out of arithmetic could open a second bucket.
        auto it = std::find_if(totals.rates.begin(), totals.rates.end(), [&](const auto& r) {
            return r.first == p.rate;
        });
        if (it == totals.rates.end())
            totals.rates.emplace_back(p.rate, line);
        else
            it->second += line;
    }
    // The binding is a reference, so the rounded net is written back into rates. One tax is pushed
    // per rate, which keeps taxes and rates at the same index. The tax is taken from the rounded
    // net, not from the raw sum.
    for (auto& [rate, net] : totals.rates) {
        net = roundHalfAwayFromZero(net, 2);
        totals.taxes.push_back(roundHalfAwayFromZero(net * rate / 100, 2));
        totals.net += net;
    }
    // Adding rounded amounts still leaves binary residue in a double, so the sum is rounded once
    // more before it is stored and compared.
    totals.net = roundHalfAwayFromZero(totals.net, 2);
    double tax = 0;
    for (double t : totals.taxes)
        tax += t;
    totals.gross = roundHalfAwayFromZero(totals.net + tax, 2);
    return totals;
}

// The fields order and invoice positions share; `number` is the position's article number.
template <class Positions>
void writePosition(Positions& lines, const DemoPosition& p, std::size_t index, const QString& number)
{
    // Expects that the caller has appended the record, and leaves the document number, prices and
    // unlocking to the caller. The index counts from 0 and the stored position from 1.
    lines.A_POSITION.assign(double(index + 1));
    lines.A_ANZAHL.assign(p.quantity);
    // A position's own article number wins, so a "###" text line keeps its mark in the table; the
    // generated number only fills the gap.
    lines.A_ART_NR.assign(p.articleNumber.isEmpty() ? number : p.articleNumber);
    lines.A_EINHEIT.assign(p.unit);
    lines.A_KURZTEXT.assign(p.shortText);
    lines.A_TEXT.assign(p.text);
    lines.A_LANGTEXT.assign(p.memo);
    // Positions store the rate in per cent, 19, unlike the document's buckets, which hold 0.19
    // through rateFraction.
    lines.A_MWST.assign(p.rate);
}

} // namespace

ReportFixture::ReportFixture()
{
    std::ostringstream errors;
    tools::TelvInstall install(errors);
    // A constructor cannot use ASSERT, so a failed installation is recorded with the installer's
    // output and the test carries on.
    EXPECT_EQ(install.run({m_data.path().string()}), tools::TelvInstall::kOk) << errors.str();
    // The table objects below are created without a path, so the folder is published here, after
    // the installation and before the first table is opened. The path ends in a separator.
    SETGLOBAL("DBF", platform::runtime::Value::text(m_data.withSeparator()));
}

ReportFixture::~ReportFixture()
{
    // The destructor body runs before the members are destroyed, so the temporary folder and the
    // message service still exist during this call.
    AXITGLOBAL();
}

// ASSERT leaves only this helper, not the test that called it. A failed append or unlock is thus
// reported, but the test goes on without the complete record.
void ReportFixture::addCustomer(const QString& number, const QString& name, const QString& street, const QString& place)
{
    dbkunden customers;
    ASSERT_TRUE(customers.append());
    customers.K_NUMMER.assign(number);
    customers.K_ANREDE.assign(QStringLiteral("Firma"));
    customers.K_NACHNAME.assign(name);
    customers.K_STRASSE.assign(street);
    customers.K_PLZ.assign(QStringLiteral("54321"));
    customers.K_ORT.assign(place);
    customers.K_LAND.assign(QStringLiteral("D"));
    ASSERT_TRUE(customers.UNlock());
}

void ReportFixture::setHeaderFooter(const QString& invoiceOptions)
{
    dbKopf_Fus texts;
    // The installer's record, or a new one where a test removed it.
    ASSERT_TRUE(texts.GoTop());
    // Being at the end right after GoTop means that the table is empty. Either branch leaves a
    // record that can be written: a new one, or the existing one under a lock.
    ASSERT_TRUE(texts.EoF() ? texts.append() : texts.RLOCK());
    // The RK_ and AK_ fields of a pair get the same text, so both sets of header texts print
    // alike.
    for (auto* p : {&texts.RK_02, &texts.AK_02})
        p->assign(QStringLiteral("TELV"));
    for (auto* p : {&texts.RK_08, &texts.AK_08})
        p->assign(QStringLiteral("Verleih & Verkauf"));
    for (auto* p : {&texts.RK_16, &texts.AK_16})
        p->assign(QStringLiteral("Geräteverleih\r\nBaumaschinen"));
    for (auto* p : {&texts.RK_17, &texts.AK_17})
        p->assign(QStringLiteral("Telv Datensysteme GmbH\r\nMusterstraße 12\r\n12345 Musterstadt\r\nTel. 01234 56789"));
    for (auto* p : {&texts.RK_18, &texts.AK_18})
        p->assign(QStringLiteral("Telv Datensysteme GmbH · Musterstraße 12 · 12345 Musterstadt"));
    texts.RF_11.assign(QStringLiteral("Steuernummer 12/345/67890"));
    texts.RF_05.assign(QStringLiteral("HRB 4711 Musterstadt"));
    texts.RF_09.assign(QStringLiteral("USt-IdNr. DE123456789"));
    texts.RF_13.assign(QStringLiteral("Vielen Dank für Ihren Auftrag."));
    texts.AF_12.assign(QStringLiteral("Telv Datensysteme GmbH · Steuernummer 12/345/67890 · USt-IdNr. DE123456789"));
    texts.RK_04.assign(invoiceOptions);
    ASSERT_TRUE(texts.UNlock());
}

DemoTotals ReportFixture::addInvoice(const QString& number, const QString& customer, Date date,
                                     const std::vector<DemoPosition>& positions)
{
    // Computed before any record is written, because each line record already needs its rounded
    // total.
    const DemoTotals totals = totalsOf(positions);
    dbRuri_Art lines;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const DemoPosition& p = positions[i];
        EXPECT_TRUE(lines.append());
        lines.A_RECHNR.assign(number);
        // Pads to four digits, so the first position becomes A0001 and the thirtieth A0030. Orders
        // number without padding, A1.
        writePosition(lines, p, i, QStringLiteral("A%1").arg(i + 1, 4, 10, QLatin1Char('0')));
        lines.A_GRUND_PR.assign(p.price);
        lines.A_END_PR.assign(totals.lines[i]);
        EXPECT_TRUE(lines.UNlock());
    }
    dbRURIVerw invoices;
    EXPECT_TRUE(invoices.append());
    invoices.I_RECHNUM.assign(number);
    invoices.I_RURI_DAT.assign(date);
    // One day before the invoice date: an invoice of 5 March 2026 gets 4 March.
    invoices.I_LIEF_DAT.assign(date.addDays(-1));
    invoices.I_KUNNR.assign(customer);
    invoices.I_KUNNAME.assign(QStringLiteral("Bau Schmidt KG"));
    invoices.I_AUFTRAG.assign(QStringLiteral("000000000"));
    invoices.I_WAEHRUNG.assign(QStringLiteral("EUR"));
    invoices.I_ZAHLBEM.assign(QStringLiteral("Zahlbar innerhalb von 14 Tagen ohne Abzug."));
    invoices.I_NET_RURI.assign(totals.net);
    invoices.I_BRU_RURI.assign(totals.gross);
    // Taken as gross minus net, so the three stored amounts always add up; the rounding removes
    // the residue of the subtraction.
    invoices.I_MWS_RURI.assign(roundHalfAwayFromZero(totals.gross - totals.net, 2));
    // The three arrays are parallel: slot i of each belongs to the same rate.
    db::NumberField* rates[] = {&invoices.I_1_MWST, &invoices.I_2_MWST, &invoices.I_3_MWST};
    db::NumberField* nets[] = {&invoices.I_1_NETTO, &invoices.I_2_NETTO, &invoices.I_3_NETTO};
    db::NumberField* taxes[] = {&invoices.I_S1_MWST, &invoices.I_S2_MWST, &invoices.I_S3_MWST};
    // The record has three slots, filled in order of first appearance. A fourth rate would still
    // count in net and gross but get no slot, and slots without a rate are not assigned at all.
    for (std::size_t i = 0; i < totals.rates.size() && i < 3; ++i) {
        rates[i]->assign(rateFraction(totals.rates[i].first));
        nets[i]->assign(totals.rates[i].second);
        taxes[i]->assign(totals.taxes[i]);
    }
    EXPECT_TRUE(invoices.UNlock());
    return totals;
}

DemoTotals ReportFixture::addOrder(const QString& number, const QString& customer,
                                   const std::vector<DemoPosition>& positions)
{
    // The demo order gives 3 x 89 + 45 = 312 net, 59.28 tax at 19 % and 371.28 gross.
    const DemoTotals totals = totalsOf(positions);
    dbAuft_Art lines;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const DemoPosition& p = positions[i];
        EXPECT_TRUE(lines.append());
        lines.A_AUFTRAG.assign(number);
        writePosition(lines, p, i, QStringLiteral("A%1").arg(i + 1));
        lines.A_PREIS.assign(p.price);
        // This field takes the rounded line total, which on invoices goes to A_END_PR.
        lines.A_LEER4.assign(totals.lines[i]);
        EXPECT_TRUE(lines.UNlock());
    }
    dbMiet_Auf orders;
    EXPECT_TRUE(orders.append());
    orders.A_AUFTRAG.assign(number);
    orders.A_KUN_NR.assign(customer);
    orders.A_KUNNAME.assign(QStringLiteral("Bau Schmidt KG"));
    orders.A_STATUS.assign(QStringLiteral("ANGEBOT"));
    orders.A_RURI_VON.assign(Date::fromYmd(2026, 4, 1));
    orders.A_RURI_BIS.assign(Date::fromYmd(2026, 4, 14));
    orders.A_NET_ANGE.assign(totals.net);
    orders.A_BRU_ANGE.assign(totals.gross);
    // An order without positions, or with text lines only, has no rate, and reading element 0
    // would then go out of bounds. Only the first rate is stored.
    if (!totals.rates.empty()) {
        orders.A_1_MWST.assign(rateFraction(totals.rates[0].first));
        orders.A_1_NETTO.assign(totals.rates[0].second);
        orders.A_S1_MWST.assign(totals.taxes[0]);
    }
    EXPECT_TRUE(orders.UNlock());
    return totals;
}

void ReportFixture::addArticle(double id, const QString& number, const QString& shortText, double price,
                               bool noDiscount, const QString& picture)
{
    dbMiet_Art articles;
    ASSERT_TRUE(articles.append());
    articles.A_ART_ID.assign(id);
    articles.A_ART_NR.assign(number);
    articles.A_KURZTEXT.assign(shortText);
    articles.A_TEXT.assign(QStringLiteral("Mietgerät ") + shortText);
    articles.A_EINHEIT.assign(QStringLiteral("Tag"));
    articles.A_PREIS.assign(price);
    articles.A_MWST.assign(19.0);
    // This field carries the no-discount flag.
    articles.A_LEER2.assign(noDiscount);
    // Stored as a bare file name, or empty for no picture; addDemoRecords writes the matching file
    // into the data folder.
    articles.A_BILDER.assign(picture);
    ASSERT_TRUE(articles.UNlock());
}

void ReportFixture::addDunning(const QString& id, const QString& invoice, const QString& customer, const QString& level)
{
    dbMahnung entries;
    ASSERT_TRUE(entries.append());
    entries.MAHN_ID.assign(id);
    entries.RECHNR.assign(invoice);
    entries.KUNNR.assign(customer);
    entries.KUNDENNAME.assign(QStringLiteral("Bau Schmidt KG"));
    entries.STUFE.assign(level);
    // Only the level IK switches to the collection texts here and to the flag Z below; any other
    // level is stored as a first reminder with an empty flag.
    entries.T_STUFE.assign(level == QLatin1String("IK") ? QStringLiteral("Inkasso") : QStringLiteral("Mahnung 1"));
    entries.TITEL.assign(QStringLiteral("1. Mahnung"));
    entries.ANREDE.assign(QStringLiteral("Sehr geehrte Damen und Herren,"));
    entries.V_TEXT.assign(QStringLiteral("bei der Durchsicht unserer Konten haben wir festgestellt, dass die folgende "
                                         "Rechnung noch offen ist:"));
    entries.N_TEXT.assign(QStringLiteral("Bitte überweisen Sie den offenen Betrag bis zum 31.03.2026."));
    entries.RECHDAT.assign(Date::fromYmd(2026, 3, 5));
    // The amounts are fixed and agree with each other, 1190 - 190 = 1000, but they are not taken
    // from the invoice whose number is passed in.
    entries.RECHSUMME.assign(1190.0);
    entries.I_ZAHLT.assign(190.0);
    entries.I_DIFF.assign(1000.0);
    entries.MAHNGEB.assign(5.0);
    entries.M_DATUM.assign(Date::fromYmd(2026, 3, 20));
    entries.BE_FLAG.assign(level == QLatin1String("IK") ? QStringLiteral("Z") : QString());
    ASSERT_TRUE(entries.UNlock());
}

void ReportFixture::addConfirmation(const QString& invoice)
{
    dbBestaeti confirmations;
    ASSERT_TRUE(confirmations.append());
    confirmations.I_RECHNUM.assign(invoice);
    confirmations.I_DATUM.assign(Date::fromYmd(2026, 3, 1));
    confirmations.I_TITEL.assign(QStringLiteral("Auftragsbestätigung"));
    confirmations.I_TEXT.assign(QStringLiteral("wir bestätigen Ihren Auftrag wie folgt:"));
    confirmations.I_TEXT2.assign(QStringLiteral("Wir danken für Ihr Vertrauen."));
    ASSERT_TRUE(confirmations.UNlock());
}

void ReportFixture::writePicture(const QString& name, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(0x2e, 0x5c, 0x8a));
    QPainter painter(&image);
    painter.setPen(QPen(Qt::white, 4));
    // The pen is 4 wide and centred on the rectangle, so with an inset of 6 the frame lies wholly
    // inside the picture with a margin of the block's colour around it.
    painter.drawRect(image.rect().adjusted(6, 6, -6, -6));
    // Painting must be finished before the image is saved. The file format follows from the name's
    // suffix, here BMP or PNG.
    painter.end();
    ASSERT_TRUE(image.save(file(name)));
}

void ReportFixture::addDemoRecords()
{
    addCustomer(QStringLiteral("00042"), QStringLiteral("Bau Schmidt KG"));
    setHeaderFooter();
    writePicture(QStringLiteral("R_K_LOGO.BMP"), 300, 120);
    writePicture(QStringLiteral("A_K_LOGO.BMP"), 300, 120);
    writePicture(QStringLiteral("bagger.png"), 200, 150);
    addInvoice(QStringLiteral("000000123"), QStringLiteral("00042"), Date::fromYmd(2026, 3, 5), thirtyPositions());
    // Two positions at one rate: 125 net, 23.75 tax and 148.75 gross.
    addInvoice(QStringLiteral("000000124"), QStringLiteral("00042"), Date::fromYmd(2026, 4, 2),
               {{2, QStringLiteral("Tag"), QStringLiteral("Rüttelplatte"), {}, 45, 19},
                {1, QStringLiteral("Stk"), QStringLiteral("Anlieferung"), {}, 35, 19}});
    {
        dbRURIVerw invoices;
        // The order has to be selected before SEEK, which looks the invoice number up through it.
        // The record already exists, so it must be locked before the assignments, where a new one
        // would be appended. The block ends the table object's life before further records are
        // added.
        ASSERT_TRUE(invoices.SETORDER(QStringLiteral("I03")));
        ASSERT_TRUE(invoices.SEEK(QStringLiteral("000000124")));
        ASSERT_TRUE(invoices.RLOCK());
        invoices.I_R_EB_PRN.assign(Date::fromYmd(2026, 4, 20));
        invoices.I_MAHN_1.assign(Date::fromYmd(2026, 5, 4));
        invoices.I_ANGEZ.assign(5.0);
        invoices.I_ANGE_DAT.assign(Date::fromYmd(2026, 5, 4));
        invoices.I_ZAHLT.assign(50.0);
        invoices.I_DIFF.assign(101.15);
        invoices.I_LIEF_NR.assign(QStringLiteral("000000007"));
        ASSERT_TRUE(invoices.UNlock());
    }
    addConfirmation(QStringLiteral("000000123"));
    addOrder(QStringLiteral("000000042"), QStringLiteral("00042"),
             {{3, QStringLiteral("Tag"), QStringLiteral("Minibagger"), QStringLiteral("1,8 t mit Tieflöffel"), 89, 19},
              {1, QStringLiteral("Stk"), QStringLiteral("Anlieferung"), {}, 45, 19}});
    // The three articles differ in what a report may have to show: one with a picture, one with
    // the no-discount flag, one with neither.
    addArticle(1, QStringLiteral("100"), QStringLiteral("Minibagger"), 89, false, QStringLiteral("bagger.png"));
    addArticle(2, QStringLiteral("200"), QStringLiteral("Rüttelplatte"), 45, true);
    addArticle(3, QStringLiteral("300"), QStringLiteral("Helm"), 4.5);
    // Both entries belong to the same invoice and differ in level, so each branch of addDunning is
    // present in the data.
    addDunning(QStringLiteral("000000001"), QStringLiteral("000000124"), QStringLiteral("00042"), QStringLiteral("M1"));
    addDunning(QStringLiteral("000000002"), QStringLiteral("000000124"), QStringLiteral("00042"), QStringLiteral("IK"));
}

std::vector<DemoPosition> ReportFixture::thirtyPositions()
{
    std::vector<DemoPosition> positions;
    // Rates and units share the index i % 3. Counting starts at 1, so the first position has 7 %
    // and Stk, the second 0 % and Std, the third 19 % and Tag; totalsOf therefore lists the rates
    // as 7, 0, 19.
    const double rates[] = {19, 7, 0};
    const char* units[] = {"Tag", "Stk", "Std"};
    for (int i = 1; i <= 30; ++i) {
        // For i = 1 this gives a quantity of 2 at 12.85, a line of 25.70. The quantity runs from 1
        // to 4, and every third position also has a text.
        DemoPosition p{double(i % 4 + 1),
                       QString::fromLatin1(units[i % 3]),
                       QStringLiteral("Gerät %1").arg(i),
                       i % 3 == 0 ? QStringLiteral("Mietgerät Nummer %1 mit Zubehör").arg(i) : QString(),
                       12.5 * i + 0.35 * (i % 7),
                       rates[i % 3]};
        // Twenty lines in one memo make this position far taller than its neighbours.
        if (i == 17) {
            QStringList memo;
            for (int line = 1; line <= 20; ++line)
                memo << QStringLiteral("Hinweis %1: Gerät geprüft übergeben.").arg(line);
            p.memo = memo.join(QStringLiteral("\r\n"));
        }
        positions.push_back(p);
    }
    // Index 19 is the twentieth position. The mark turns it into a text line, so its quantity and
    // price stay in the data but count as 0 in the totals.
    positions[19].articleNumber = QStringLiteral("###");
    positions[19].text = QStringLiteral("Zwischentext: Die folgenden Geräte werden gesondert angeliefert.");
    return positions;
}

QString ReportFixture::money(double amount)
{
    return QString::fromStdString(platform::runtime::formatGerman(amount, 2));
}

std::vector<platform::report::DataSource> ReportFixture::sources(const QString& dbfswap) const
{
    auto list = db::SysDruckExpression::dataSources(dbfswap, folder());
    // The error is only read when there is one. On failure the caller gets an empty list along
    // with the recorded failure.
    EXPECT_TRUE(list.ok()) << (list.ok() ? "" : list.error().message);
    return list ? *list : std::vector<platform::report::DataSource>();
}

std::vector<std::pair<QString, QString>> ReportFixture::Definition::variables() const
{
    std::vector<std::pair<QString, QString>> named;
    // Only the name decides; a named pair with an empty value is kept.
    for (const auto& pair : pairs)
        if (!pair.first.isEmpty())
            named.push_back(pair);
    return named;
}

std::vector<ReportFixture::Definition> ReportFixture::definitions() const
{
    dbSysDruck table;
    std::vector<Definition> all;
    for (table.GoTop(); !table.EoF(); table.Skip()) {
        Definition d;
        d.description = table.D_BESCHR.value().toText().trimmed();
        const QString index1 = table.D_INDEX_1.value().toText().trimmed();
        // D_INDEX_1 takes precedence, and D_INDEX_3 is used only when the first is blank after
        // trimming.
        d.scope = index1.isEmpty() ? QStringLiteral("3_") + table.D_INDEX_3.value().toText().trimmed()
                                   : QStringLiteral("1_") + index1;
        d.report = table.D_REP_NAME.value().toText().trimmed();
        d.dbfswap = table.D_DBFSWAP.value().toText().trimmed();
        d.search = int(table.D_SUCHE.value().toNumber());
        db::Field* names[] = {&table.D_VAR_1, &table.D_VAR_2, &table.D_VAR_3, &table.D_VAR_4, &table.D_VAR_5};
        db::Field* values[] = {&table.D_WERT_1, &table.D_WERT_2, &table.D_WERT_3, &table.D_WERT_4, &table.D_WERT_5};
        // Names are trimmed, but values are kept as stored, since spaces at the edge of an
        // expression may belong to it.
        for (std::size_t i = 0; i < 5; ++i)
            d.pairs[i] = {names[i]->value().toText().trimmed(), values[i]->value().toText()};
        all.push_back(d);
    }
    table.Close();
    return all;
}

ReportFixture::Definition ReportFixture::definition(const QString& description) const
{
    // Reads the whole table on each call and returns a copy of the first exact match. Without a
    // match the test fails and gets an empty definition.
    for (const Definition& d : definitions())
        if (d.description == description)
            return d;
    ADD_FAILURE() << "no print definition " << description.toStdString();
    return {};
}

std::unique_ptr<platform::report::KitReport> ReportFixture::report(const Definition& definition) const
{
    auto made = std::make_unique<platform::report::KitReport>(nullptr, file(definition.report), folder(),
                                                              sources(definition.dbfswap));
    // Variables are set before the report is handed out, and a refused expression is reported with
    // the report's own error text. The caller owns the report.
    for (const auto& [name, value] : definition.variables())
        EXPECT_TRUE(made->SetVarInitExpression(name, value)) << made->ErrorText().toStdString();
    return made;
}

QString runProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Waits up to 60 seconds. A program that does not start, runs too long, crashes or exits with
    // another code than 0 gives an empty string, and so does one that succeeds without printing
    // anything.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace telv::test
