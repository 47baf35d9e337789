/*
 * Prepares the tables that the order tests run on and reads back what was stored. Helpers that
 * change data open a table object of their own, lock or append a record, pass the fields through
 * write(), unlock and close. Reading goes either through a table object for a single field or
 * through stored() for whole lists. The expectPick functions only queue an answer, so they must be
 * called before the action that opens the list.
 */
#include "order_fixture.h"

#include "db/base/dbsysdbf.h"
#include "db/documents/dbauft_art.h"
#include "db/documents/dbblitzpau.h"
#include "db/documents/dbmiet_auf.h"
#include "db/master/dbmiet_art.h"
#include "platform/gui/list_box.h"
#include "util/dlgauswahl.h"
#include "orders/order_windows.h"
#include "shell/window_commands.h"
#include "util/global_store.h"

#include <gtest/gtest.h>

namespace telv::test {

using platform::dataserver::FieldValue;

// The base class comes first, so the data folder already exists when the path is built from it.
OrderFixture::OrderFixture()
    : pictures(folder.data().path() / "Bilder")
{
    std::filesystem::create_directories(pictures);
    // Appending an empty path element leaves a separator at the end, so a file name can be added
    // directly.
    SETGLOBAL("BILDER", platform::runtime::Value::text((pictures / "").string()));
    settings({{"S_STR9", "EUR"}, {"S_N3", 19.0}, {"S_STR7", "Stk"}, {"S_N14", 0.0}});
}

// The caller must hold the record. A field that can't be written stops here with its name, before
// the commit. The assertions return from this function only.
void OrderFixture::write(DBGRUNDSERVER& table, const Values& values)
{
    for (const auto& [field, value] : values)
        ASSERT_FALSE(table.FIELDPUT(QString::fromLatin1(field), value).isNil()) << field;
    ASSERT_TRUE(table.Commit());
}

// The handler runs later, when the dialog opens, so it keeps copies of the arguments. LSTAW1 is
// the sorted list and LSTAW2 the other, and `row` counts from 0 in the one chosen.
void OrderFixture::expectPick(const QString& caption, int row, bool sorted)
{
    messages.expectDialog<dlgauswahl>(QStringLiteral("dlgAuswahl_VO"), [caption, row, sorted](dlgauswahl& list) {
        EXPECT_EQ(list.windowTitle(), caption);
        if (row < 0) {
            list.pshAbbruch();
            return;
        }
        list.findChild<platform::gui::ListBox*>(sorted ? QStringLiteral("LSTAW1") : QStringLiteral("LSTAW2"))
            ->setCurrentRow(row);
        list.pshOK();
    });
}

void OrderFixture::expectPick(const QString& caption, const QString& entry)
{
    messages.expectDialog<dlgauswahl>(QStringLiteral("dlgAuswahl_VO"), [caption, entry](dlgauswahl& list) {
        EXPECT_EQ(list.windowTitle(), caption);
        auto* lines = list.findChild<platform::gui::ListBox*>(QStringLiteral("LSTAW1"));
        for (int row = 0; row < lines->count(); ++row) {
            if (lines->item(row)->text().trimmed() == entry) {
                lines->setCurrentRow(row);
                list.pshOK();
                return;
            }
        }
        // Without a matching line the test fails, but the list is still cancelled so that the
        // dialog closes.
        ADD_FAILURE() << "no line " << entry.toStdString();
        list.pshAbbruch();
    });
}

void OrderFixture::settings(const Values& values)
{
    dbSYSdbf table;
    ASSERT_TRUE(table.GoTop());
    ASSERT_TRUE(table.RLOCK());
    write(table, values);
    ASSERT_TRUE(table.UNlock());
    table.Close();
}

// Returns a value, so the fatal assertions used in settings() can't be used here; they need a void
// function.
FieldValue OrderFixture::setting(const char* field)
{
    dbSYSdbf table;
    table.GoTop();
    const FieldValue value = table.FIELDGET(QString::fromLatin1(field));
    table.Close();
    return value;
}

void OrderFixture::addArticles(const std::vector<ArticleRow>& rows)
{
    dbMiet_Art table;
    for (const ArticleRow& row : rows) {
        // The appended record is written without a separate RLOCK and unlocked before the next row
        // is added.
        ASSERT_TRUE(table.append());
        write(table, {{"A_ART_NR", row.artNr}, {"A_ART_ID", row.artId}, {"A_KURZTEXT", row.kurztext},
                      {"A_PREIS", row.preis}, {"A_AKT_BEST", row.aktBest}, {"A_MWST", row.mwst},
                      {"A_EINHEIT", row.einheit}, {"A_TEXT", row.text}, {"A_LEER2", row.leer2},
                      {"A_INFO1", row.info1}, {"A_BILDER", row.bilder}});
        ASSERT_TRUE(table.UNlock());
    }
    table.Close();
}

void OrderFixture::setQuickSlots(const std::vector<std::pair<QString, QString>>& contents)
{
    dbBlitzPau table;
    for (std::size_t n = 0; n < contents.size(); ++n) {
        // Record numbers start at 1, so entry 0 goes to record 1. Slots are changed, not appended,
        // and must exist already.
        ASSERT_TRUE(table.GoTo(std::uint32_t(n + 1)));
        ASSERT_TRUE(table.RLOCK());
        write(table, {{"B_POS", contents[n].first}, {"B_KURZTEXT", contents[n].second}});
        ASSERT_TRUE(table.UNlock());
    }
    table.Close();
}

void OrderFixture::addOrder(const QString& auftrag, const Values& values)
{
    dbMiet_Auf table;
    ASSERT_TRUE(table.append());
    write(table, {{"A_AUFTRAG", auftrag}, {"A_STATUS", "IN ARBEIT"}, {"A_KUN_NR", "00000"}});
    // Written after the defaults, so a value given by the caller replaces the default, such as
    // another A_STATUS.
    write(table, values);
    ASSERT_TRUE(table.UNlock());
    table.Close();
}

void OrderFixture::addPosition(const QString& auftrag, int position, const Values& values)
{
    dbAuft_Art table;
    ASSERT_TRUE(table.append());
    write(table, {{"A_AUFTRAG", auftrag}, {"A_POSITION", position}, {"A_ANZAHL", 1.0}, {"A_MWST", 19.0},
                  {"A_EINHEIT", "Stk"}});
    // As in addOrder(), the caller's values come last and win over quantity, rate and unit.
    write(table, values);
    ASSERT_TRUE(table.UNlock());
    table.Close();
}

FieldValue OrderFixture::orderField(const QString& auftrag, const char* field) const
{
    dbMiet_Auf table;
    FieldValue value;
    // MA03 must be the active order for the search by order number. If either step fails, the
    // value stays as constructed.
    if (table.SETORDER(QStringLiteral("MA03")) && table.SEEK(FieldValue(auftrag), false))
        value = table.FIELDGET(QString::fromLatin1(field));
    table.Close();
    return value;
}

std::vector<StoredRecord> OrderFixture::positionsOf(const QString& auftrag, const QStringList& fields) const
{
    QStringList all = fields;
    all << QStringLiteral("A_AUFTRAG");
    std::vector<StoredRecord> positions;
    for (StoredRecord record : stored(QStringLiteral("Auft_Art.dbf"), all)) {
        if (record.value(QStringLiteral("A_AUFTRAG")) != auftrag)
            continue;
        // A_AUFTRAG was added for the filter and is removed again unless the caller asked for it.
        if (!fields.contains(QStringLiteral("A_AUFTRAG")))
            record.remove(QStringLiteral("A_AUFTRAG"));
        positions.push_back(record);
    }
    return positions;
}

std::vector<int> OrderFixture::positionNumbers(const QString& auftrag) const
{
    std::vector<int> numbers;
    for (const StoredRecord& record : positionsOf(auftrag, {QStringLiteral("A_POSITION")}))
        numbers.push_back(int(record.value(QStringLiteral("A_POSITION")).toDouble()));
    return numbers;
}

QStringList OrderFixture::orderNumbers() const
{
    QStringList numbers;
    for (const StoredRecord& record : stored(QStringLiteral("Miet_Auf.dbf"), {QStringLiteral("A_AUFTRAG")}))
        numbers << record.value(QStringLiteral("A_AUFTRAG"));
    return numbers;
}

OrdersRegistered::OrdersRegistered()
{
    registerOrders(WindowCommands::standard());
}

QString orderNumber(int number)
{
    // 42 becomes "000000042". Nine is a minimum width, so a longer number would not be cut.
    return QStringLiteral("%1").arg(number, 9, 10, QLatin1Char('0'));
}

} // namespace telv::test
