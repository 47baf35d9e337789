// The demo data on a fresh data folder: what a new user sees, with totals that add up.
#include "tools/demo_data.h"

#include "db/base/dbgrundserver.h"
#include "db/base/settingscounters.h"
#include "db/base/tablehealth.h"
#include "db/documents/dbauft_art.h"
#include "db/documents/dbmiet_auf.h"
#include "db/documents/dbruri_art.h"
#include "db/documents/dbruriverw.h"
#include "db/master/dbbestand.h"
#include "db/master/dbkunden.h"
#include "db/master/dbmiet_art.h"
#include "dunning/mahnabfrage.h"
#include "scripted_message_service.h"
#include "temp_data_folder.h"
#include "tools/telv_install.h"
#include "util/global_store.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

using platform::dataserver::FieldValue;
using tools::DemoData;

namespace {

// Rounds instead of truncating: 0.29 * 100 is 28.999999999999996 in a double and would otherwise
// become 28 cents.
long long cents(double amount)
{
    return std::llround(amount * 100);
}

// Trimming removes the blanks that pad a character field, so document numbers and states compare
// as plain text.
QString text(DBGRUNDSERVER& table, const char* field)
{
    return table.FIELDGET(QString::fromLatin1(field)).toText().trimmed();
}

double number(DBGRUNDSERVER& table, const char* field)
{
    return table.FIELDGET(QString::fromLatin1(field)).toNumber();
}

bool hasDate(DBGRUNDSERVER& table, const char* field)
{
    return !table.FIELDGET(QString::fromLatin1(field)).toDate().isEmpty();
}

// The totals of a document recomputed in cents from its stored positions: per VAT rate the net
// sum and its tax, and the net and gross totals.
struct Recomputed {
    std::map<long long, long long> netByRate;  // rate in tenths of a per mille -> net cents
    long long net = 0;
    long long gross = 0;
};

// One installed and filled folder serves every test of the suite, so a test that changed a
// document would change the totals the others see.
class DemoDataFolder : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_folder = new telv::test::TempDataFolder;
        std::ostringstream errors;
        // The installer has to run before DemoData::fill, which puts its records into the tables
        // made here.
        tools::TelvInstall install(errors);
        ASSERT_EQ(install.run({s_folder->path().string()}), tools::TelvInstall::kOk) << errors.str();
        s_pictures = s_folder->withSeparator() + "Bilder/";
        const platform::Status filled = DemoData::fill(QString::fromStdString(s_folder->withSeparator()),
                                                       QString::fromStdString(s_pictures));
        ASSERT_TRUE(filled) << filled.error().message;
    }
    static void TearDownTestSuite()
    {
        AXITGLOBAL();
        delete s_folder;
        s_folder = nullptr;
    }
    void SetUp() override
    {
        // The tests build the table classes without giving a path; this global entry tells them
        // the folder.
        SETGLOBAL("DBF", platform::runtime::Value::text(s_folder->withSeparator()));
    }

    // Positions of one document: (quantity, unit price field, rate) summed per rate, text lines skipped.
    static Recomputed recompute(DBGRUNDSERVER& lines, const char* numberField, const QString& document, const char* priceField,
                                const char* lineField)
    {
        Recomputed result;
        // GoTop puts the shared lines table back to its first record, so the same object can serve
        // one document after another. An empty table is at its end at once and gives zero totals.
        for (bool more = lines.GoTop() && !lines.EoF(); more; more = lines.Skip() && !lines.EoF()) {
            if (text(lines, numberField) != document || text(lines, "A_ART_NR").startsWith(QStringLiteral("###")))
                continue;
            // Each position is rounded to whole cents by itself and must equal its stored line
            // total: 3 pieces at 12.50 give 3750.
            const long long line = std::llround(number(lines, "A_ANZAHL") * number(lines, priceField) * 100);
            EXPECT_EQ(cents(number(lines, lineField)), line) << document.toStdString();
            // A_MWST is in percent here, so 19 becomes the key 190 and 7 becomes 70.
            result.netByRate[std::llround(number(lines, "A_MWST") * 10)] += line;
        }
        // Tax is rounded once per rate on the summed net, not per position. Two lines of 3 cents
        // at key 190 give 6 * 190 / 1000 = 1.14, so 1 cent; rounded line by line they would give
        // 2.
        for (const auto& [rate, net] : result.netByRate) {
            result.net += net;
            result.gross += net + std::llround(net * rate / 1000.0);
        }
        return result;
    }

    static telv::test::TempDataFolder* s_folder;
    static std::string s_pictures;
    telv::test::ScriptedMessageService m_messages;
};

telv::test::TempDataFolder* DemoDataFolder::s_folder = nullptr;
std::string DemoDataFolder::s_pictures;

} // namespace

TEST_F(DemoDataFolder, CustomersWithUmlautsAndArticlesWithStockAndPictures)
{
    dbkunden customers;
    QStringList names;
    for (bool more = customers.GoTop() && !customers.EoF(); more; more = customers.Skip() && !customers.EoF())
        names << text(customers, "K_NACHNAME");
    customers.Close();
    // Comparing whole lists checks record order and count as well as the umlauts, which must
    // survive storing and reading.
    EXPECT_EQ(names, QStringList({"Müller", "Schäfer", "Groß & Söhne GmbH", "Özdemir", "Weiß"}));

    dbMiet_Art articles;
    int count = 0;
    for (bool more = articles.GoTop() && !articles.EoF(); more; more = articles.Skip() && !articles.EoF()) {
        ++count;
        // QImage is null when the file is missing or cannot be decoded, so this covers both the
        // stored name and the picture itself.
        const QImage picture(QString::fromStdString(s_pictures) + text(articles, "A_BILDER"));
        EXPECT_FALSE(picture.isNull()) << text(articles, "A_BILDER").toStdString();
        EXPECT_GT(number(articles, "A_ART_ID"), 0);
    }
    articles.Close();
    EXPECT_EQ(count, 6);

    dbBESTAND stock;
    // SEEK searches by the order in force, so B02 has to be set first; its key is numeric.
    ASSERT_TRUE(stock.SETORDER(QStringLiteral("B02")));
    ASSERT_TRUE(stock.SEEK(FieldValue(1.0)));
    EXPECT_EQ(number(stock, "B_LA_GRUND"), 4.0);
    EXPECT_EQ(number(stock, "B_LA_IST"), 4.0) << "three days at the Müllers and one at the wedding";
    stock.Close();
}

TEST_F(DemoDataFolder, OrderTotalsAddUpFromTheirPositions)
{
    dbMiet_Auf heads;
    dbAuft_Art lines;
    QStringList states;
    for (bool more = heads.GoTop() && !heads.EoF(); more; more = heads.Skip() && !heads.EoF()) {
        const QString order = text(heads, "A_AUFTRAG");
        states << text(heads, "A_STATUS");
        const Recomputed expected = recompute(lines, "A_AUFTRAG", order, "A_PREIS", "A_LEER4");
        EXPECT_EQ(cents(number(heads, "A_NET_ANGE")), expected.net) << order.toStdString();
        EXPECT_EQ(cents(number(heads, "A_BRU_ANGE")), expected.gross) << order.toStdString();
        static const char* const kBuckets[][2] = {{"A_1_MWST", "A_1_NETTO"}, {"A_2_MWST", "A_2_NETTO"},
                                                  {"A_3_MWST", "A_3_NETTO"}};
        // An order head has room for three rates and keeps them as fractions: 0.19 * 1000 gives
        // 190, the same key recompute makes from 19 percent. A slot with rate 0 counts as unused,
        // and the map makes the order of the slots irrelevant.
        std::map<long long, long long> buckets;
        for (const auto& bucket : kBuckets) {
            if (number(heads, bucket[0]) != 0)
                buckets[std::llround(number(heads, bucket[0]) * 1000)] = cents(number(heads, bucket[1]));
        }
        EXPECT_EQ(buckets, expected.netByRate) << order.toStdString();
    }
    // The list follows the table's record order, and its seven entries agree with the next order
    // number 8 tested below.
    EXPECT_EQ(states, QStringList({"ABGELAUFEN", "IN ARBEIT", "ANGEBOT", "ABGELAUFEN", "ABGELAUFEN", "ABGELAUFEN", "VORLAGE"}));
}

TEST_F(DemoDataFolder, InvoicesInSeveralStatesWithTheirOrdersTotals)
{
    dbRURIVerw invoices;
    dbRuri_Art lines;
    int paid = 0, reminded = 0, partly = 0, cancelled = 0;
    for (bool more = invoices.GoTop() && !invoices.EoF(); more; more = invoices.Skip() && !invoices.EoF()) {
        const QString invoice = text(invoices, "I_RECHNUM");
        const Recomputed expected = recompute(lines, "A_RECHNR", invoice, "A_GRUND_PR", "A_END_PR");
        const long long gross = cents(number(invoices, "I_BRU_RURI"));
        EXPECT_EQ(cents(number(invoices, "I_NET_RURI")), expected.net) << invoice.toStdString();
        EXPECT_EQ(gross, expected.gross) << invoice.toStdString();
        const long long payments = cents(number(invoices, "I_ZAHLT"));
        // The branches are tried in this order, so a cancelled invoice with a reminder date is not
        // counted as reminded. An invoice that fits none of them is left uncounted, so the four
        // counts do not fix the number of invoices. For a partly paid one the stored rest must
        // agree: gross 11900 and payments 5000 need an I_DIFF of 69.00.
        if (hasDate(invoices, "I_LEER7"))
            ++cancelled;
        else if (payments == gross && hasDate(invoices, "I_R_BUCH"))
            ++paid;
        else if (payments > 0 && payments < gross && cents(number(invoices, "I_DIFF")) == gross - payments)
            ++partly;
        else if (payments == 0 && hasDate(invoices, "I_R_EB_PRN"))
            ++reminded;
    }
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(reminded, 1);
    EXPECT_EQ(partly, 1);
    EXPECT_EQ(cancelled, 1);
}

TEST_F(DemoDataFolder, CountersGoOnAfterTheDemoDocumentsAndEveryTableIsSound)
{
    // Each counter must give the first number the demo data has not used: there are six articles,
    // so the next id is 7. The value_or fallbacks fail the check when a counter cannot be read.
    EXPECT_EQ(SettingsCounters::orderNumber(), 8.0);
    EXPECT_EQ(SettingsCounters::invoiceNumber().value_or(QString()), QStringLiteral("000000005"));
    EXPECT_EQ(SettingsCounters::articleId().value_or(0), 7);
    for (const char* table : {"Kunden", "Miet_ART", "BESTAND", "Miet_AUF", "AUFt_Art", "RECHVERW", "Ruri_ART", "MWST",
                              "EINHEIT", "Anrede", "SYSDBF"}) {
        const auto damage = db::TableHealth::examine(QString::fromStdString(s_folder->withSeparator()), QString::fromLatin1(table));
        EXPECT_FALSE(damage.has_value()) << table << ": " << (damage ? damage->reason.toStdString() : std::string());
    }
}

TEST_F(DemoDataFolder, LettersAddressEachCustomerAsTheirSalutationAsks)
{
    MAHNABFRAGE letters({}, QStringLiteral("999999999"));
    EXPECT_EQ(letters.ANREDE(QStringLiteral("00001")), QStringLiteral("Sehr geehrter Herr Müller,"));
    EXPECT_EQ(letters.ANREDE(QStringLiteral("00002")), QStringLiteral("Sehr geehrte Frau Schäfer,"));
    // The first two salutations end with the surname; this one stands without a name.
    EXPECT_EQ(letters.ANREDE(QStringLiteral("00003")), QStringLiteral("Sehr geehrte Damen und Herren,"));
}
