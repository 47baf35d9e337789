/*
 * Fills a data folder with the records a dunning run reads, and turns what the run wrote back into
 * strings a test can compare. The constructor writes settings, customers and salutations; a test
 * then adds invoices, levels or holidays, starts the run and reads entries and step dates. Helpers
 * that read or change a table open their own table object and close it at the end, so state passes
 * between them through the files in the folder. The expect functions announce message boxes to
 * m_messages and belong before the run that shows them.
 */
#include "dunning_fixture.h"

#include "db/base/dbsysdbf.h"
#include "db/documents/dbruriverw.h"
#include "db/master/dbanrede.h"
#include "db/master/dbkunden.h"
#include "db/settings/dbb_wo_vo.h"
#include "db/settings/dbm_frist.h"
#include "db/settings/dbmahnung.h"
#include "db/settings/settings_records.h"

namespace telv::test {

using platform::dataserver::FieldValue;
using platform::runtime::Date;

namespace {

// Both addInvoice and stamps index this array, so its order must match Invoice::stamps and the
// array that stamps returns. Index 0 is the date a reminder sets.
const char* const kStampFields[5] = {"I_R_EB_PRN", "I_MAHN_1", "I_MAHN_2", "I_MAHN_3", "I_R_LB_PRN"};

std::string text(const FieldValue& value)
{
    return value.toText().trimmed().toStdString();
}

std::string german(const FieldValue& value)
{
    const Date date = value.toDate();
    return date.isEmpty() ? std::string() : date.toGerman();
}

} // namespace

// A null pointer has to be accepted as well as "": Invoice::stamps is value-initialised, so steps
// a test does not name arrive here as null.
Date day(const char* german)
{
    return german && *german ? Date::fromGerman(german) : Date();
}

DunningFixture::DunningFixture()
{
    checkTables({&dbSysDBF_VO::schema(), &dbRuriVerw_VO::schema(), &dbmahnung_VO::schema(), &dbM_Frist_VO::schema(),
                 &dbkunden_vo::schema(), &dbAnrede_VO::schema(), &dbB_WO_VO::schema()});
    EXPECT_TRUE(db::installSettingsRecords(QString::fromStdString(m_folder.withSeparator())));
    {
        // writeSettings changes the first settings record and asserts that there is one, so the
        // record is appended before that call.
        dbSYSdbf settings;
        appendRecord(settings, {{"S_STR9", "EUR"}});
        settings.Close();
    }
    writeSettings(true, true, 120);
    dbkunden customers;
    appendRecord(customers, {{"K_NUMMER", "00001"}, {"K_ANREDE", "Herr"}, {"K_NACHNAME", "Müller"}});
    appendRecord(customers, {{"K_NUMMER", "00002"}, {"K_ANREDE", "Firma"}, {"K_NACHNAME", "Bau GmbH"}});
    // Neither salutation appended below carries "Dr.", so this customer has no match among them.
    appendRecord(customers, {{"K_NUMMER", "00003"}, {"K_ANREDE", "Dr."}, {"K_NACHNAME", "Weber"}});
    customers.Close();
    dbAnrede salutations;
    appendRecord(salutations, {{"A_ANREDE", "Herr"}, {"A_ANBRIEF", "Sehr geehrter Herr"}, {"A_ANSCHL", false}});
    appendRecord(salutations, {{"A_ANREDE", "Firma"}, {"A_ANBRIEF", "Sehr geehrte Damen und Herren"}, {"A_ANSCHL", true}});
    salutations.Close();
}

// Called from the constructor too, where a failed ASSERT leaves this function but not the
// constructor; the failure is recorded and the set-up goes on.
void DunningFixture::writeSettings(bool automatic, bool workingDays, int lookBack)
{
    dbSYSdbf settings;
    ASSERT_TRUE(settings.GoTop() && settings.RLOCK());
    settings.S_L1.assign(automatic);
    settings.S_L2.assign(workingDays);
    settings.S_N10.assign(lookBack);
    ASSERT_TRUE(settings.Commit() && settings.UNlock());
    settings.Close();
}

// With total 119 and paid 19 the record gets I_DIFF 100 and the invoice date as I_R_BUCH; with
// paid 0 it gets I_DIFF 0, not 119, and an empty I_R_BUCH.
void DunningFixture::addInvoice(const Invoice& invoice)
{
    dbRURIVerw invoices;
    std::vector<std::pair<const char*, FieldValue>> values{
        {"I_RECHNUM", invoice.number},
        {"I_RURI_DAT", day(invoice.date)},
        {"I_KUNNR", invoice.customer},
        {"I_KUNNAME", "Kunde " + QString::fromLatin1(invoice.customer)},
        {"I_BRU_RURI", invoice.total},
        {"I_ZAHLT", invoice.paid},
        // As the payment booking leaves it: nothing until a payment is booked.
        {"I_DIFF", invoice.paid != 0 ? invoice.total - invoice.paid : 0.0},
        {"I_R_BUCH", invoice.paid != 0 ? day(invoice.date) : Date()},
        {"I_MWST", invoice.marker},
        {"I_LEER7", day(invoice.cancelled)},
    };
    for (int i = 0; i < 5; ++i)
        values.push_back({kStampFields[i], day(invoice.stamps[i])});
    appendRecord(invoices, values);
    invoices.Close();
}

// The function returns a value, so ASSERT cannot be used in it: a number that is not found is
// recorded as a failure and the fields are read all the same.
std::array<std::string, 5> DunningFixture::stamps(const char* number)
{
    std::array<std::string, 5> dates;
    dbRURIVerw invoices;
    EXPECT_TRUE(invoices.SETORDER(QStringLiteral("I03")) && invoices.SEEK(FieldValue(number))) << number;
    for (int i = 0; i < 5; ++i)
        dates[i] = german(invoices.FIELDGET(kStampFields[i]));
    invoices.Close();
    return dates;
}

// Deleted records keep their record numbers and new ones follow them: after four shipped levels
// the first level written here is record 5. U_NORMAL holds the level's code, so the subject of a
// letter tells which level was picked.
void DunningFixture::writeLevels(const std::vector<Level>& levels)
{
    dbM_Frist table;
    table.GoTop();
    while (!table.EoF()) {
        ASSERT_TRUE(table.DELETE());
        table.Skip(1);
    }
    for (const Level& level : levels) {
        appendRecord(table, {{"ART", level.art}, {"TMAHN", level.days}, {"TDRIST", level.daysToPay},
                             {"N_ERSTELLT", level.on}, {"VORLAGE", "normal"}, {"U_NORMAL", level.art},
                             {"N_NORMAL", "bis ##ZD##"}});
    }
    table.Close();
}

// Day and month are two-character texts with a leading zero, and there is no year column.
void DunningFixture::writeHolidays()
{
    createTable("Feier.DBF", {{"TAG", 'C', 2, 0}, {"MONAT", 'C', 2, 0}, {"BESCHR", 'C', 20, 0}},
                {{"01", "01", "Neujahr"},
                 {"01", "05", "Tag der Arbeit"},
                 {"03", "10", "Tag der Einheit"},
                 {"25", "12", "1. Weihnachtstag"},
                 {"26", "12", "2. Weihnachtstag"}});
}

// A row reads "000000101 M0 Erinnerung 09.06.2025 19.06.2025 ''". The quotes keep an empty BE_FLAG
// visible, and an empty date leaves two blanks side by side.
std::vector<std::string> DunningFixture::entries()
{
    return eachEntry([](dbMahnung& table) {
        return text(table.RECHNR.value()) + ' ' + text(table.STUFE.value()) + ' ' + text(table.T_STUFE.value()) + ' '
               + german(table.M_DATUM.value()) + ' ' + german(table.FRIST_AB.value()) + " '" + text(table.BE_FLAG.value())
               + "'";
    });
}

// The blank at the end of the prefix makes the whole number match, so a number that merely begins
// with the same digits is not taken. The prefix is cut off the returned rows.
std::vector<std::string> DunningFixture::entriesOf(const char* number)
{
    std::vector<std::string> rows;
    const std::string prefix = std::string(number) + ' ';
    for (const std::string& row : entries()) {
        if (row.starts_with(prefix))
            rows.push_back(row.substr(prefix.size()));
    }
    return rows;
}

std::vector<std::string> DunningFixture::entryNumbers()
{
    return eachEntry([](dbMahnung& table) { return text(table.MAHN_ID.value()); });
}

// Order 0 switches the index off, so rows come in record order. The callback must leave the table
// on its record, because the loop skips on from there.
std::vector<std::string> DunningFixture::eachEntry(const std::function<std::string(dbMahnung&)>& row)
{
    std::vector<std::string> rows;
    dbMahnung table;
    (void)table.server().setOrder(0);
    table.GoTop();
    while (!table.EoF()) {
        rows.push_back(row(table));
        table.Skip(1);
    }
    table.Close();
    return rows;
}

// Each count is right-aligned to three places, so one reminder gives "Erinnerungen:   1"; the
// blanks are part of the text the box is compared with.
QString DunningFixture::summary(int reminders, int first, int second, int third, int collections)
{
    return QStringLiteral("Es wurden erzeugt!\r\n\r\nErinnerungen: %1  \r\n1 Mahnung:    %2  \r\n2 Mahnung:    %3  \r\n"
                          "3 Mahnung:    %4  \r\nInkassofälle:   %5  ")
        .arg(reminders, 3)
        .arg(first, 3)
        .arg(second, 3)
        .arg(third, 3)
        .arg(collections, 3);
}

void DunningFixture::expectSummary(int reminders, int first, int second, int third, int collections)
{
    m_messages.expectBox(QStringLiteral("INFO Mahnwesen!"), summary(reminders, first, second, third, collections));
}

void DunningFixture::expectNothingDue(const char* from, const char* to, int lookBack)
{
    m_messages.expectBox(QStringLiteral("INFO Mahnwesen!"),
                         QStringLiteral("Es ist keine Mahnung fällig.\r\n\r\nGeprüft wurden die Rechnungen vom %1 bis %2.\r\n"
                                        "Diesen Zeitraum bestimmt \"minus -Tage\" (%3) in den Mahnungseinstellungen der "
                                        "Grunddaten.")
                             .arg(QLatin1String(from), QLatin1String(to))
                             .arg(lookBack));
}

} // namespace telv::test
