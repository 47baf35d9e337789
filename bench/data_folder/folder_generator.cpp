/*
 * Installs an empty data folder and fills its settings, customers, articles, orders and invoices
 * with generated records. FolderGenerator::make runs the steps of Filling in a fixed order and
 * stops at the first that fails. The steps for customers, articles, orders and invoices write
 * through TableFill, which keeps the first error, turns later writes into no-ops and hands that
 * error out in finish, so the loops need no checks of their own. Generated values depend only on
 * running numbers, the folder size and today's date; orders and invoices therefore work out
 * matching customers, articles and sums without reading a table back.
 */
#include "bench/data_folder/folder_generator.h"

#include "db/base/dbsysdbf.h"
#include "db/documents/dbauft_art_vo.h"
#include "db/documents/dbmiet_auf_vo.h"
#include "db/documents/dbrech_art_vo.h"
#include "db/documents/dbruriverw_vo.h"
#include "db/master/dbkunden_vo.h"
#include "db/master/dbmiet_art_vo.h"
#include "platform/dbf/file_finder.h"
#include "platform/dbf/table.h"
#include "platform/dbf/table_maintenance.h"
#include "platform/runtime/codepage.h"
#include "platform/runtime/date.h"
#include "tools/telv_install.h"
#include "util/global_store.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <unordered_map>

namespace bench {
namespace {

using platform::Status;
using platform::runtime::Date;
using platform::dbf::Table;

constexpr std::array<const char*, 3> kSalutations{"Herr", "Frau", "Firma"};
constexpr std::array<const char*, 8> kTowns{"Berlin", "Hamburg", "München", "Köln", "Frankfurt", "Stuttgart",
                                            "Düsseldorf", "Leipzig"};
constexpr std::array<const char*, 6> kGoods{"Bagger", "Rüttelplatte", "Gerüst", "Stromaggregat", "Anhänger",
                                            "Kreissäge"};
constexpr double kVat = 19.0;

// Pads with zeros on the left but does not cut a longer value: 7 at width 5 gives 00007, 123456 at
// width 5 stays 123456. The buffer holds 15 characters, so width must not exceed that.
std::string digits(std::uint32_t value, int width)
{
    char text[16];
    std::snprintf(text, sizeof text, "%0*u", width, value);
    return text;
}

// Customer numbers have five places: past 99 999 a letter stands for the ten-thousands.
std::string customerNumber(std::uint32_t i)
{
    if (i < 100000)
        return digits(i, 5);
    // 123456 has 12 ten-thousands, which gives C and then 3456. Z ends at 359 999; from 360 000 on
    // the letters start again at A and numbers repeat, so customer numbers are unique only up to
    // there.
    return std::string(1, char('A' + (i / 10000 - 10) % 26)) + digits(i % 10000, 4);
}

// Text of the generated records in the tables' code page.
std::string oem(const std::string& utf8)
{
    auto bytes = platform::runtime::fromUtf8(utf8, platform::runtime::CodePage::Cp850);
    // Text that cannot be converted is written with its UTF-8 bytes unchanged instead of failing
    // the record.
    return bytes ? *bytes : utf8;
}

// Rounds to two places, halves away from zero: 10.126 becomes 1013 and then 10.13.
double cents(double value)
{
    return double(std::llround(value * 100)) / 100;
}

// One table of the folder filled record by record, opened alone and without its index, which is
// built in one pass at the end. Fields are named as the table class's structure names them.
class TableFill {
public:
    // A failure here is only remembered in m_status and leaves m_table empty; the caller learns of
    // it from finish. The folder must end in a slash, because the file name is appended to it
    // directly.
    TableFill(const QString& folder, const db::TableSchema& schema)
    {
        const auto path = platform::dbf::FileFinder::find((folder + QString::fromStdString(schema.fileName)).toStdString());
        if (!path) {
            m_status = platform::makeError(platform::ErrorCode::NotFound, "table not found", schema.fileName);
            return;
        }
        m_path = *path;
        auto table = Table::openWithoutIndex(m_path, platform::dbf::OpenOptions{.exclusive = true});
        if (!table) {
            m_status = table.error();
            return;
        }
        m_table = std::move(*table);
    }

    void append()
    {
        if (m_status)
            m_status = m_table->append();
    }
    // The lambdas of these four writers touch m_table only when put calls them, which it does only
    // while m_status is good and the table therefore open.
    void text(const char* field, const std::string& value) { put([&](std::size_t i) { return m_table->putText(i, oem(value)); }, field); }
    void number(const char* field, double value) { put([&](std::size_t i) { return m_table->putNumber(i, value); }, field); }
    void date(const char* field, Date value) { put([&](std::size_t i) { return m_table->putDate(i, value.toKey()); }, field); }
    void memo(const char* field, const std::string& value) { put([&](std::size_t i) { return m_table->putMemo(i, oem(value)); }, field); }
    // False as well when the table could not be opened, so it may be asked at any time.
    bool hasField(const char* field) const { return m_table && m_table->fieldIndex(field).ok(); }
    void remove()
    {
        if (m_status)
            m_status = m_table->deleteRecord();
    }
    void commit()
    {
        if (m_status)
            m_status = m_table->commit();
    }

    // Closes the table and builds its index with every tag of its structure in one pass.
    Status finish()
    {
        if (!m_status)
            return m_status;
        // The table must be closed and released before it is opened again, since both openings are
        // exclusive. An earlier error has already returned above, so m_table is set here.
        if (Status closed = m_table->close(); !closed)
            return closed;
        m_table.reset();
        auto table = Table::open(m_path, platform::dbf::OpenOptions{.exclusive = true});
        if (!table)
            return table.error();
        return platform::dbf::TableMaintenance::reindex(**table);
    }

private:
    template <typename Put>
    void put(Put&& write, const char* field)
    {
        if (!m_status)
            return;
        // The key is the pointer, not the text it points to. Callers must pass string literals: a
        // buffer reused for another name would find the column of the first one. Equal literals at
        // different addresses merely cost a second lookup.
        auto& index = m_fields[field];
        if (!index) {
            auto found = m_table->fieldIndex(field);
            if (!found) {
                m_status = found.error();
                return;
            }
            // Stored one higher because a new map entry starts at 0: column 0 is kept as 1, and
            // the write below takes the 1 off again.
            index = *found + 1;
        }
        m_status = write(index - 1);
    }

    std::string m_path;
    std::unique_ptr<Table> m_table;
    std::unordered_map<const char*, std::size_t> m_fields;  // 1-based, 0: not looked up yet
    Status m_status = platform::success();
};

class Filling {
public:
    // Today is read once, so records written before and after midnight still count from the same
    // day.
    Filling(const QString& folder, const FolderSize& size) : m_folder(folder), m_size(size), m_today(Date::today()) {}

    Status customers()
    {
        TableFill t(m_folder, dbkunden_vo::schema());
        for (std::uint32_t i = 1; i <= m_size.customers; ++i) {
            t.append();
            t.text("K_NUMMER", customerNumber(i));
            t.text("K_ANREDE", kSalutations[i % kSalutations.size()]);
            t.text("K_NACHNAME", "Müller-" + digits(i, 6));
            t.text("K_VORNAME", "Vorname " + std::to_string(i % 977));
            t.text("K_STRASSE", "Hauptstraße " + std::to_string(1 + i % 250));
            t.text("K_PLZ", digits(10000 + (i * 7919) % 89999, 5));
            t.text("K_ORT", kTowns[i % kTowns.size()]);
            t.text("K_LAND", "D");
            t.commit();
        }
        return t.finish();
    }

    Status articles()
    {
        TableFill t(m_folder, dbMiet_Art_VO::schema());
        for (std::uint32_t i = 1; i <= m_size.articles; ++i) {
            t.append();
            t.text("A_ART_NR", digits(i, 7));
            // substr counts UTF-8 bytes, and ten of them turn Rüttelplatte into Rüttelpla. None of
            // the goods has an umlaut across that cut; a new one must not either, or half a
            // character would remain. position builds the same text for the same article.
            t.text("A_KURZTEXT", std::string(kGoods[i % kGoods.size()]).substr(0, 10) + " " + std::to_string(i % 1000));
            t.text("A_TEXT", std::string(kGoods[i % kGoods.size()]) + ", Ausführung " + std::to_string(i));
            t.text("A_EINHEIT", "Tag");
            t.number("A_PREIS", articlePrice(i));
            t.number("A_MWST", kVat);
            t.number("A_ART_ID", i);
            t.commit();
        }
        return t.finish();
    }

    Status orders()
    {
        TableFill t(m_folder, dbMiet_Auf_VO::schema());
        for (std::uint32_t i = 1; i <= m_size.orders; ++i) {
            const std::uint32_t customer = customerOf(i);
            const Date from = dateOf(i, m_size.orders);
            t.append();
            t.text("A_STATUS", i % 3 == 0 ? "Angebot" : "Auftrag");
            t.text("A_AUFTRAG", digits(i, 9));
            t.text("A_KUN_NR", customerNumber(customer));
            t.text("A_KUN_MODI", "Müller-" + digits(customer, 6));
            t.text("A_KUNNAME", "Müller-" + digits(customer, 6));
            t.date("A_BEGINN", from);
            t.date("A_RURI_VON", from);
            t.date("A_RURI_BIS", from.addDays(7));
            t.number("A_NET_ANGE", net(i));
            t.number("A_BRU_ANGE", gross(i));
            t.number("A_1_MWST", kVat);
            t.commit();
        }
        // The orders are closed and indexed before the positions are opened, so one table at a
        // time is held exclusively.
        if (Status done = t.finish(); !done)
            return done;
        TableFill p(m_folder, dbAuft_Art_VO::schema());
        for (std::uint32_t i = 1; i <= m_size.orders; ++i)
            for (std::uint32_t k = 1; k <= m_size.positions; ++k) {
                p.append();
                p.text("A_AUFTRAG", digits(i, 9));
                position(p, i, k);
                p.commit();
            }
        return p.finish();
    }

    Status invoices()
    {
        TableFill t(m_folder, dbRuriVerw_VO::schema());
        for (std::uint32_t i = 1; i <= m_size.invoices; ++i) {
            const std::uint32_t customer = customerOf(i);
            const Date dated = dateOf(i, m_size.invoices);
            const double total = gross(i);
            t.append();
            t.text("I_RECHNUM", digits(i, 9));
            t.date("I_RURI_DAT", dated);
            t.date("I_ERSTELLT", dated);
            t.text("I_KUNNR", customerNumber(customer));
            t.text("I_KUNNAME", "Müller-" + digits(customer, 6));
            // Invoice i belongs to order i, and both get the same customer, articles and sums
            // because these follow from i alone. Invoices beyond the last order carry nine zeros
            // as the order number.
            t.text("I_AUFTRAG", digits(i <= m_size.orders ? i : 0, 9));
            t.text("I_WAEHRUNG", "EUR");
            t.number("I_NET_RURI", net(i));
            // The tax is the difference of the two rounded sums, not a rounding of its own, so net
            // and tax add up to the gross amount to the cent.
            t.number("I_MWS_RURI", cents(total - net(i)));
            t.number("I_BRU_RURI", total);
            t.number("I_1_MWST", kVat);
            t.number("I_1_NETTO", net(i));
            t.number("I_S1_MWST", cents(total - net(i)));
            // Four in five are booked: paid in full, or every ninth of them partly.
            if (i % 5 != 0) {
                // Invoice 9 is half paid: of 119.00 it gets 59.50 and keeps 59.50 open. Invoice 45
                // is not, as multiples of 5 never come here.
                const double paid = i % 9 == 0 ? cents(total / 2) : total;
                t.date("I_R_BUCH", dated.addDays(14));
                t.number("I_ZAHLT", paid);
                t.number("I_DIFF", cents(total - paid));
            }
            t.commit();
        }
        if (Status done = t.finish(); !done)
            return done;
        TableFill p(m_folder, dbrech_art_vo::schema());
        for (std::uint32_t i = 1; i <= m_size.invoices; ++i)
            for (std::uint32_t k = 1; k <= m_size.positions; ++k) {
                p.append();
                p.text("A_RECHNR", digits(i, 9));
                // Invoice 12, position 3 gives 000000012003, which is unique as long as an invoice
                // has at most 999 positions.
                p.text("A_IDENT", digits(i, 9) + digits(k, 3));
                p.date("A_RURI_DAT", dateOf(i, m_size.invoices));
                p.text("A_AUFTRAG", digits(i <= m_size.orders ? i : 0, 9));
                position(p, i, k);
                p.commit();
            }
        return p.finish();
    }

    Status settings()
    {
        // Set before the record object is made, because dbSYSdbf is given no folder. The global
        // stays on this folder after the step.
        SETGLOBAL("DBF", platform::runtime::Value::text(m_folder.toStdString()));
        dbSYSdbf record;
        if (!record.Used() || !record.GoTop() || !record.RLOCK())
            return platform::makeError(platform::ErrorCode::IoError, "settings record not written");
        record.S_L1.assign(true);
        record.S_N10.assign(999);
        // UNlock is tried only after a successful Commit; Close follows in either case.
        const bool written = record.Commit() && record.UNlock();
        record.Close();
        return written ? platform::success()
                       : platform::makeError(platform::ErrorCode::IoError, "settings record not written");
    }

private:
    // The 32-bit product wraps on purpose of scattering neighbours over the table: with 20 000
    // customers, i = 1 gives 15762 and i = 2 gives 4227. The result runs from 1 to the customer
    // count, which must not be zero.
    std::uint32_t customerOf(std::uint32_t i) const { return 1 + (i * 2654435761u) % m_size.customers; }
    // Successive positions lie 7 articles apart: order 1 takes 39, 46, 53, 60 and 67 out of 5000.
    // The article count must not be zero.
    std::uint32_t articleOf(std::uint32_t i, std::uint32_t k) const { return 1 + (i * 31 + k * 7) % m_size.articles; }
    // Ranges from 5.00 to 504.99; article 123 costs 5 + 4551 % 500 + 0.23 = 56.23. Article
    // records, positions and sums all use it, so they agree.
    static double articlePrice(std::uint32_t article) { return 5 + (article * 37) % 500 + (article % 100) / 100.0; }
    double net(std::uint32_t i) const
    {
        double sum = 0;
        // The factor is the quantity that position writes, 2, 3, 1, 2, 3 for k = 1 to 5. Both
        // places must change together, or the sums no longer match the positions.
        for (std::uint32_t k = 1; k <= m_size.positions; ++k)
            sum += articlePrice(articleOf(i, k)) * (1 + k % 3);
        return cents(sum);
    }
    double gross(std::uint32_t i) const { return cents(net(i) * (1 + kVat / 100)); }
    // Spread evenly over the ten years up to today, the last one today.
    Date dateOf(std::uint32_t i, std::uint32_t count) const
    {
        // With 50 000 records the first lies 49999 * 3650 / 50000 = 3649 days back. The 64-bit
        // product matters beyond about 1.17 million records, where 32 bits would overflow.
        return m_today.addDays(-int((std::uint64_t(count - i) * 3650) / count));
    }

    void position(TableFill& p, std::uint32_t i, std::uint32_t k) const
    {
        const std::uint32_t article = articleOf(i, k);
        const double count = 1 + k % 3;
        p.number("A_POSITION", k);
        p.number("A_ANZAHL", count);
        p.text("A_ART_NR", digits(article, 7));
        p.text("A_KURZTEXT", std::string(kGoods[article % kGoods.size()]).substr(0, 10) + " " + std::to_string(article % 1000));
        p.text("A_TEXT", std::string(kGoods[article % kGoods.size()]) + ", Ausführung " + std::to_string(article));
        p.text("A_EINHEIT", "Tag");
        p.number("A_MWST", kVat);
        p.number("A_ART_ID", article);
        // The two position tables name their price fields differently. Asking first is necessary,
        // because writing a missing field sets the error that stops the rest of the fill.
        if (p.hasField("A_GRUND_PR")) {
            p.number("A_GRUND_PR", articlePrice(article));
            p.number("A_END_PR", cents(articlePrice(article) * count));
        } else {
            p.number("A_PREIS", articlePrice(article));
        }
        // i * positions + k numbers the positions without gaps across all records. With five
        // positions, the fifth of record 1 is number 10 and gets the long text.
        if ((i * m_size.positions + k) % 10 == 0)
            p.memo("A_LANGTEXT", "Langtext der Position " + std::to_string(k) + ": Lieferung frei Baustelle, Aufbau "
                                     "und Abholung durch unsere Monteure, Reinigung nach Aufwand.");
        // Multiples of 50 are multiples of 10 too, so each deleted position also has a long text.
        // The mark is set after the fields and before the caller's commit.
        if ((i * m_size.positions + k) % 50 == 0)
            p.remove();
    }

    QString m_folder;
    FolderSize m_size;
    Date m_today;
};

} // namespace

FolderSize FolderSize::scaled(std::uint32_t factor)
{
    const FolderSize m = medium();
    // Positions per order stay as they are, so the position tables grow by the factor and not by
    // its square.
    return {m.customers * factor, m.articles * factor, m.orders * factor, m.invoices * factor, m.positions};
}

Status FolderGenerator::make(const QString& folder, const FolderSize& size, void (*log)(const char* table))
{
    std::ostringstream errors;
    // The installation must come first: TableFill only opens tables that already exist and creates
    // none.
    if (tools::TelvInstall(errors).run({folder.toStdString()}) != tools::TelvInstall::kOk)
        return platform::makeError(platform::ErrorCode::IoError, "installation failed: " + errors.str());
    const QString data = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    Filling filling(data, size);
    const std::pair<const char*, Status (Filling::*)()> steps[] = {
        {"Einstellungen", &Filling::settings}, {"Kunden", &Filling::customers}, {"Artikel", &Filling::articles},
        {"Aufträge", &Filling::orders},        {"Rechnungen", &Filling::invoices}};
    for (const auto& [name, step] : steps) {
        // A failed step returns at once, leaving the folder partly filled, and is not reported to
        // log.
        if (Status done = (filling.*step)(); !done)
            return done;
        if (log)
            log(name);
    }
    return platform::success();
}

} // namespace bench
