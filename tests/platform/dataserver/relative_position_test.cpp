// The relative place of a record in an order, as a scroll bar shows it, and the move to a place:
// estimated from the index tree, close to the true place in a tree of several levels, exact at
// the ends, within scopes, backwards in a descending tag, and onto a record that is shown.
#include "platform/dataserver/relative_position.h"

#include "platform/dataserver/dataserver.h"

#include "platform/dbf/cdx_index.h"
#include "platform/dbf/table.h"
#include "temp_data_folder.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::dataserver;

namespace {

constexpr int kRecords = 3000;

// Pads to five digits, 300 becoming "00300", so that the text order of the keys equals their
// numeric order.
QString keyOf(int number)
{
    return QStringLiteral("%1").arg(number, 5, 10, QLatin1Char('0'));
}

// Builds the table and its two tags once per test and leaves m_server open on the ascending tag.
// The keys run from 0 to 2999 without gaps, so a key is also its place in that order, and the
// tests can compute the expected place from it.
class RelativePositionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string path = m_folder.file("POSITION.DBF").string();
        ASSERT_TRUE(dbf::Table::create(path, {{"NR", 'C', 5, 0}}).ok());
        auto table = dbf::Table::open(path);
        ASSERT_TRUE(table.ok());
        // Record order differs from key order.
        for (int i = 0; i < kRecords; ++i) {
            ASSERT_TRUE((*table)->append().ok());
            // 7919 and 3000 have no common factor, so each number from 0 to 2999 comes up exactly
            // once: 0, 1919, 838 and so on.
            ASSERT_TRUE((*table)->putText("NR", keyOf(i * 7919 % kRecords).toStdString()).ok());
            ASSERT_TRUE((*table)->commit().ok());
        }
        ASSERT_TRUE(dbf::CdxIndex::replace((*table)->env(), m_folder.file("POSITION.CDX").string(), (*table)->records(),
                                           {{"NR", "NR", "", false, false}, {"NR-DC", "NR", "", true, false}})
                        .ok());
        (*table).reset();
        // The table used for the set-up has been closed just above, so the server opens finished
        // files that nobody else holds.
        ASSERT_TRUE(m_server.open(QString::fromStdString(path), {}).ok());
        ASSERT_TRUE(m_server.setOrder(QStringLiteral("NR")).ok());
    }

    int key() { return m_server.fieldGet(QStringLiteral("NR"))->toText().toInt(); }
    double place() { return relativePosition(m_server).value(); }

    telv::test::TempDataFolder m_folder;
    DataServer m_server;
};

} // namespace

TEST_F(RelativePositionTest, PlacesAreExactAtTheEndsAndCloseBetween)
{
    ASSERT_TRUE(m_server.goTop().ok());
    EXPECT_DOUBLE_EQ(place(), 0.0);
    ASSERT_TRUE(m_server.goBottom().ok());
    EXPECT_DOUBLE_EQ(place(), 1.0);
    // Both directions are checked against the true place, key / 2999, so 300 should lie near 0.1.
    // The tolerance of 0.05 equals 150 records, as places between the ends are estimates.
    for (int number : {300, 1500, 2700}) {
        ASSERT_TRUE(m_server.seek(keyOf(number), false).value());
        EXPECT_NEAR(place(), number / double(kRecords - 1), 0.05) << number;
        ASSERT_TRUE(goToPosition(m_server, number / double(kRecords - 1)).ok());
        EXPECT_NEAR(key(), number, kRecords * 0.05) << number;
    }
    ASSERT_TRUE(goToPosition(m_server, 0.0).ok());
    EXPECT_EQ(key(), 0);
    ASSERT_TRUE(goToPosition(m_server, 1.0).ok());
    EXPECT_EQ(key(), kRecords - 1);
}

TEST_F(RelativePositionTest, ScopesDescendingTagsAndRecordOrderAreHonoured)
{
    // Top and bottom are given in walking order, so the descending tag has the higher key on top;
    // a missing value leaves that end open. first and last are the keys expected at the two ends.
    struct Case {
        const char* order;
        std::optional<QString> top, bottom;
        int first, last;
    };
    const Case cases[] = {
        {"NR", keyOf(1000), keyOf(1999), 1000, 1999},
        {"NR-DC", keyOf(2500), keyOf(500), 2500, 500},
        {"NR-DC", std::nullopt, std::nullopt, kRecords - 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        ASSERT_TRUE(m_server.setOrder(QString::fromLatin1(c.order)).ok());
        // The scopes are set after the order has been chosen, and an empty value clears an end
        // explicitly.
        ASSERT_TRUE(m_server.setOrderScope(ScopeEnd::Top, c.top ? std::optional<FieldValue>(*c.top) : std::nullopt).ok());
        ASSERT_TRUE(m_server.setOrderScope(ScopeEnd::Bottom, c.bottom ? std::optional<FieldValue>(*c.bottom) : std::nullopt).ok());
        ASSERT_TRUE(m_server.goTop().ok());
        EXPECT_EQ(key(), c.first);
        EXPECT_DOUBLE_EQ(place(), 0.0);
        ASSERT_TRUE(m_server.goBottom().ok());
        EXPECT_EQ(key(), c.last);
        EXPECT_DOUBLE_EQ(place(), 1.0);
        // Halfway between the end keys in either direction: 1499 for 1000 to 1999, 1500 for 2500
        // down to 500.
        const int middle = (c.first + c.last) / 2;
        ASSERT_TRUE(m_server.seek(keyOf(middle), false).value());
        EXPECT_NEAR(place(), 0.5, 0.05);
        ASSERT_TRUE(goToPosition(m_server, 0.5).ok());
        EXPECT_NEAR(key(), middle, std::abs(c.last - c.first) * 0.05);
        // If the key lay below the scope it would become the new minimum, and above it the new
        // maximum, so both comparisons hold only for a key inside.
        EXPECT_EQ(std::min(c.first, c.last), std::min({c.first, c.last, key()})) << "inside the scope";
        EXPECT_EQ(std::max(c.first, c.last), std::max({c.first, c.last, key()})) << "inside the scope";
    }
    // An empty name selects record order, where the place follows the record number: record 1500
    // of 3000 lies at about 0.5.
    ASSERT_TRUE(m_server.setOrder(QString()).ok());
    ASSERT_TRUE(m_server.goTo(kRecords / 2).ok());
    EXPECT_NEAR(place(), 0.5, 0.01);
    ASSERT_TRUE(goToPosition(m_server, 1.0).ok());
    EXPECT_EQ(m_server.recNo(), std::uint32_t(kRecords));
}

TEST_F(RelativePositionTest, AMoveToAPlaceLandsOnARecordTheFilterAndDeletionLetPass)
{
    // Only keys ending in 0 pass, and key 1500 is deleted.
    m_server.table()->setFilter([](const dbf::RecordBuffer& record) -> Result<bool> {
        // Byte 0 of a DBF record is its deletion flag, so NR starts at 1 and its fifth and last
        // digit is at 1 + 4.
        return record.bytes().substr(1 + 4, 1) == "0";
    });
    ASSERT_TRUE(m_server.seek(keyOf(1500), false).value());
    ASSERT_TRUE(m_server.rlock().ok());
    ASSERT_TRUE(m_server.deleteRecord().ok());
    ASSERT_TRUE(m_server.unlock().ok());
    // The middle value aims straight at the deleted key 1500, so the move has to go on to a
    // neighbour that passes.
    for (double at : {0.0, 0.25, 1500 / double(kRecords - 1), 0.9, 1.0}) {
        ASSERT_TRUE(goToPosition(m_server, at).ok());
        ASSERT_FALSE(m_server.eof());
        EXPECT_EQ(key() % 10, 0) << at;
        EXPECT_NE(key(), 1500) << at;
    }
    ASSERT_TRUE(goToPosition(m_server, 1.0).ok());
    // The last nine keys, 2991 to 2999, are filtered out, so the end of what is shown is 2990.
    EXPECT_EQ(key(), 2990);
}
