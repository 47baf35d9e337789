/*
 * Exercises DataServer on real table files in a temporary folder: typed field access, refused
 * writes, read-only opens, orders with scopes and seeks, code pages and an index that is locked or
 * damaged. The fixture writes table and index through the lower dbf classes, and the tests then
 * open the files by path with servers of their own. Calls hand back a status or result, checked
 * through ok() or the error code. A write needs a locked record, so the tests call rlock or append
 * before fieldPut and unlock afterwards.
 */
#include "platform/dataserver/dataserver.h"

#include "platform/dbf/cdx_index.h"
#include "platform/dbf/table.h"
#include "temp_data_folder.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace platform;
using namespace platform::dataserver;

namespace {

class DataServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = m_folder.file("ARTIKEL.DBF").string();
        ASSERT_TRUE(dbf::Table::create(m_path, {{"NR", 'C', 4, 0}, {"PREIS", 'N', 8, 2}, {"AB", 'D', 8, 0},
                                                {"AKTIV", 'L', 1, 0}, {"TEXT", 'M', 10, 0}})
                        .ok());
        auto table = dbf::Table::open(m_path);
        ASSERT_TRUE(table.ok());
        // The keys go in unsorted, so record order (B2, A1, C3, A2), ascending order (A1, A2, B2,
        // C3) and descending order all differ and a walk shows which one is in force.
        for (const char* nr : {"B2", "A1", "C3", "A2"}) {
            ASSERT_TRUE((*table)->append().ok());
            ASSERT_TRUE((*table)->putText("NR", nr).ok());
            ASSERT_TRUE((*table)->commit().ok());
        }
        // The index is built once the records exist. Both tags use the key NR; the first flag
        // makes NR-DC the descending one.
        ASSERT_TRUE(dbf::CdxIndex::replace((*table)->env(), m_folder.file("ARTIKEL.CDX").string(), (*table)->records(),
                                           {{"NR", "NR", "", false, false}, {"NR-DC", "NR", "", true, false}})
                        .ok());
    }

    QString path() const { return QString::fromStdString(m_path); }
    std::vector<QString> walk(DataServer& server)
    {
        std::vector<QString> numbers;
        // An error ends the loop just as the end of the table does, so a failed move shows up as a
        // list that is too short. Trimming removes the blanks that pad the four-character field.
        for (Status s = server.goTop(); s.ok() && !server.eof(); s = server.skip())
            numbers.push_back(server.fieldGet(QStringLiteral("NR"))->toText().trimmed());
        return numbers;
    }

    telv::test::TempDataFolder m_folder;
    std::string m_path;
};

} // namespace

TEST_F(DataServerTest, FieldsOfEveryKindRoundTrip)
{
    DataServer server;
    ASSERT_TRUE(server.open(path(), {}).ok());
    ASSERT_TRUE(server.rlock().ok());
    const runtime::Date date = runtime::Date::fromYmd(2026, 2, 28);
    // Fields are addressed by number, counted from 1, or by name in either case: 2 is PREIS and
    // "ab" is AB.
    ASSERT_TRUE(server.fieldPut(2, 12.5).ok());
    ASSERT_TRUE(server.fieldPut(QStringLiteral("ab"), date).ok());
    ASSERT_TRUE(server.fieldPut(QStringLiteral("AKTIV"), true).ok());
    ASSERT_TRUE(server.fieldPut(QStringLiteral("TEXT"), QStringLiteral("Größe ½")).ok());
    ASSERT_TRUE(server.commit().ok());
    ASSERT_TRUE(server.unlock().ok());
    // A second server reads the values back while the first is still open, so they must have
    // reached the file and not just the first server's record buffer.
    DataServer other;
    ASSERT_TRUE(other.open(path(), {}).ok());
    EXPECT_EQ(*other.fieldGet(QStringLiteral("PREIS")), FieldValue(12.5));
    EXPECT_EQ(*other.fieldGet(QStringLiteral("AB")), FieldValue(date));
    EXPECT_EQ(*other.fieldGet(QStringLiteral("AKTIV")), FieldValue(true));
    EXPECT_EQ(*other.fieldGet(5), FieldValue(QStringLiteral("Größe ½")));
    EXPECT_EQ(other.fieldLength(QStringLiteral("nr")), 4);
    EXPECT_EQ(other.fieldSpec(2).type, 'N');
    EXPECT_EQ(other.fieldSpec(2).decimals, 2);
}

TEST_F(DataServerTest, WritesThatWouldChangeTheValueAreRefused)
{
    DataServer server;
    ASSERT_TRUE(server.open(path(), {}).ok());
    ASSERT_TRUE(server.rlock().ok());
    // The record is locked, so these errors come from the values themselves. "ABCDE" is one
    // character too long for the field, while "€" would fit by length and is refused as a
    // character.
    EXPECT_EQ(server.fieldPut(QStringLiteral("NR"), QStringLiteral("ABCDE")).error().code, ErrorCode::Overflow);
    EXPECT_EQ(server.fieldPut(QStringLiteral("NR"), QStringLiteral("€")).error().code, ErrorCode::InvalidArgument);
    // A width of 8 with 2 decimals leaves five digits before the point, so 99999.99 is the largest
    // value; 1234567.00 would need ten places. The text "1" below is not converted to a number.
    EXPECT_EQ(server.fieldPut(QStringLiteral("PREIS"), 1234567.0).error().code, ErrorCode::Overflow);
    EXPECT_EQ(server.fieldPut(QStringLiteral("PREIS"), QStringLiteral("1")).error().code, ErrorCode::Type);
    EXPECT_EQ(server.fieldGet(QStringLiteral("NOPE")).error().code, ErrorCode::NotFound);
}

TEST_F(DataServerTest, ReadOnlyOpenRefusesWrites)
{
    DataServer server;
    ASSERT_TRUE(server.open(path(), {.shared = true, .readOnly = true}).ok());
    EXPECT_TRUE(server.readOnly());
    EXPECT_EQ(server.fieldPut(QStringLiteral("NR"), QStringLiteral("X")).error().code, ErrorCode::ReadOnly);
}

TEST_F(DataServerTest, UnknownDriverIsRefused)
{
    DataServer server;
    EXPECT_EQ(server.open(path(), {}, QStringLiteral("DBFNTX")).error().code, ErrorCode::Unsupported);
    EXPECT_FALSE(server.isOpen());
    // The error of a failed open stays readable through status() until an open succeeds. The same
    // server object can be used again, and the driver name is matched regardless of case.
    ASSERT_NE(server.status(), nullptr);
    EXPECT_TRUE(server.open(path(), {}, QStringLiteral("dbfcdx")).ok());
    EXPECT_EQ(server.status(), nullptr);
}

TEST_F(DataServerTest, OrdersScopesAndSeeks)
{
    DataServer server;
    ASSERT_TRUE(server.open(path(), {}).ok());
    EXPECT_EQ(walk(server), (std::vector<QString>{"B2", "A1", "C3", "A2"}));
    ASSERT_TRUE(server.setIndex(QStringLiteral("artikel")).ok());
    // Tags are numbered from 1 in the order they were built, so 2 is NR-DC; 0 further down goes
    // back to record order.
    ASSERT_TRUE(server.setOrder(2).ok());
    EXPECT_EQ(server.orderName(), QStringLiteral("NR-DC"));
    EXPECT_EQ(server.orderKey(), QStringLiteral("NR"));
    EXPECT_EQ(walk(server), (std::vector<QString>{"C3", "B2", "A2", "A1"}));
    ASSERT_TRUE(server.setOrder(QStringLiteral("nr")).ok());
    // A scope value shorter than the key matches as a prefix. With "A" at both ends A1 and A2 are
    // inside, although "A2" is greater than a bare "A".
    ASSERT_TRUE(server.setOrderScope(ScopeEnd::Top, FieldValue(QStringLiteral("A"))).ok());
    ASSERT_TRUE(server.setOrderScope(ScopeEnd::Bottom, FieldValue(QStringLiteral("A"))).ok());
    EXPECT_EQ(walk(server), (std::vector<QString>{"A1", "A2"}));
    EXPECT_EQ(server.orderScope(ScopeEnd::Top), FieldValue(QStringLiteral("A")));
    ASSERT_TRUE(server.setOrderScope(ScopeEnd::Top, std::nullopt).ok());
    ASSERT_TRUE(server.setOrderScope(ScopeEnd::Bottom, std::nullopt).ok());
    EXPECT_FALSE(server.orderScope(ScopeEnd::Top));

    // "B" finds B2 by its prefix. The second argument makes the seek soft: B3 does not exist, so
    // the result is false, but the server stands on the next higher key, C3. Without it a miss
    // ends at eof.
    EXPECT_TRUE(*server.seek(QStringLiteral("B"), false));
    EXPECT_EQ(server.fieldGet(1)->toText(), QStringLiteral("B2  "));
    EXPECT_FALSE(*server.seek(QStringLiteral("B3"), true));
    EXPECT_EQ(server.fieldGet(1)->toText(), QStringLiteral("C3  "));
    EXPECT_FALSE(*server.seek(QStringLiteral("D"), false));
    EXPECT_TRUE(server.eof());
    EXPECT_EQ(server.seek(12.0, false).error().code, ErrorCode::Type);
    EXPECT_EQ(server.setOrder(QStringLiteral("XX")).error().code, ErrorCode::NotFound);
    ASSERT_TRUE(server.setOrder(0).ok());
    EXPECT_EQ(server.orderName(), QString());
}

TEST_F(DataServerTest, TablesMarkedWindows1252AreReadAsSuch)
{
    const std::string file = m_folder.file("ANSI.DBF").string();
    ASSERT_TRUE(dbf::Table::create(file, {{"T", 'C', 4, 0}}, {.codePage = 0x03}).ok());
    {
        auto table = dbf::Table::open(file);
        ASSERT_TRUE(table.ok());
        ASSERT_TRUE((*table)->append().ok());
        // Raw bytes are written: in Windows-1252 0x80 is € and 0xE4 is ä, while a DOS code page
        // would read 0x80 as another letter. The inner block closes the table before the server
        // opens it.
        ASSERT_TRUE((*table)->putText("T", "\x80\xE4").ok());
        ASSERT_TRUE((*table)->commit().ok());
    }
    DataServer server;
    ASSERT_TRUE(server.open(QString::fromStdString(file), {}).ok());
    EXPECT_EQ(server.fieldGet(1)->toText(), QStringLiteral("€ä  "));
}

// The data server never writes around the table's index: an index another station keeps locked
// fails the open, and a damaged one opens the table read-only with the reason.
TEST_F(DataServerTest, IndexLockedElsewhereFailsTheOpenAndADamagedOneOpensReadOnly)
{
    {
        // A second table handle plays the other station. It locks the index file itself, which is
        // reached only through the concrete CdxIndex type.
        auto holder = dbf::Table::open(m_path);
        ASSERT_TRUE(holder.ok());
        auto& index = dynamic_cast<dbf::CdxIndex&>(*(*holder)->index());
        ASSERT_TRUE(index.file().lock().ok());
        DataServer server;
        // The short timeout keeps the test from waiting long for a lock that is not released
        // meanwhile.
        const Status opened = server.open(path(), {.indexLockTimeoutMs = 50});
        ASSERT_FALSE(opened.ok()) << "opened " << (server.isOpen() && !server.table()->index() ? "without its index" : "");
        EXPECT_EQ(opened.error().code, ErrorCode::Locked);
        EXPECT_TRUE(dbf::Table::indexLockedElsewhere(opened.error()));
        EXPECT_FALSE(server.isOpen());
        ASSERT_TRUE(index.file().unlock().ok());
        ASSERT_TRUE(server.open(path(), {.indexLockTimeoutMs = 50}).ok());
        // append leaves the new record locked for this server, so fieldPut needs no rlock. Finding
        // D4 by a seek afterwards proves that the write also went into the index.
        ASSERT_TRUE(server.append().ok());
        ASSERT_TRUE(server.fieldPut(QStringLiteral("NR"), QStringLiteral("D4")).ok());
        ASSERT_TRUE(server.unlock().ok());
        ASSERT_TRUE(server.setOrder(QStringLiteral("NR")).ok());
        EXPECT_TRUE(*server.seek(QStringLiteral("D4"), false));
    }
    // The index is overwritten only after the block has closed the holder and the first server.
    std::ofstream(m_folder.file("ARTIKEL.CDX"), std::ios::binary | std::ios::trunc) << std::string(1536, 'Z');
    DataServer server;
    ASSERT_TRUE(server.open(path(), {}).ok());
    EXPECT_TRUE(server.readOnly());
    ASSERT_NE(server.indexError(), nullptr);
    EXPECT_EQ(server.indexError()->code, ErrorCode::Corruption);
    EXPECT_EQ(server.append().error().code, ErrorCode::ReadOnly);
    EXPECT_EQ(server.fieldPut(QStringLiteral("NR"), QStringLiteral("X")).error().code, ErrorCode::ReadOnly);
    // Record order needs no index, so all records stay readable, including the D4 added in the
    // first half.
    EXPECT_EQ(walk(server), (std::vector<QString>{"B2", "A1", "C3", "A2", "D4"}));
}
