/*
 * Reads the article table DATANORM, which another program supplies, and searches it by number,
 * match text and description. The table is opened read-only and its index is used as found. If the
 * index is missing or damaged, the table still opens, but in record order and with searching by
 * tag refused. Each test first writes table and index, in some cases then spoils the index, and
 * only after that opens dbDatanorm, because the index is judged on opening.
 */
#include "db/master/dbdatanorm.h"

#include "master_fixture.h"

#include <fstream>

using platform::dataserver::FieldValue;

namespace {

class Datanorm : public telv::test::MasterFixture {
protected:
    // The file as another program writes it: the 28 fields, the records, and the tags A02, A07 and
    // A09 (or `tags`).
    void writeDatanorm(const std::vector<telv::test::ForeignRecord>& rows,
                       const std::vector<db::TagSpec>& tags = dbDatanorm_VO::schema().tags)
    {
        writeForeignTable(dbDatanorm_VO::schema(), "DATANORM.DBF", rows, tags);
    }

    // Tells a silent refusal from a logged one: a missing index or tag leaves the log empty, a
    // damaged index must be named in it.
    std::string errorLog() const { return readFile("ERROR_DBF.LOG"); }
};

// The match texts run against the article numbers: R-100 has the one ending in 18, R-200 the one
// ending in 15. A search for "ROHR" therefore finds record 2 under A07, while record 1 comes first
// by number. The mixed case checks that the keys are in upper case.
const std::vector<telv::test::ForeignRecord> kArticles{
    {{"FIRMA", "Rohrwerk"}, {"ID_POS", "1"}, {"POSITION", "R-100"}, {"D_TEXT", "Kupferrohr 15 mm, Stange 5 m"},
     {"MATCH", "rOHRkupfer18"}},
    {{"FIRMA", "Rohrwerk"}, {"ID_POS", "2"}, {"POSITION", "R-200"}, {"D_TEXT", "Kupferrohr 18 mm, Stange 5 m"},
     {"MATCH", "RohrKupfer15"}},
    {{"ID_POS", "3"}, {"POSITION", "B-1"}, {"D_TEXT", "Bogen 90 Grad"}, {"MATCH", "Bogen90"}},
};

TEST_F(Datanorm, OpensReadOnlyAndSearchesByNumberMatchAndText)
{
    writeDatanorm(kArticles);
    dbDatanorm datanorm;
    ASSERT_TRUE(datanorm.Used());
    EXPECT_TRUE(datanorm.READONLY());
    // On a read-only table FIELDPUT answers with nil instead of storing the value.
    EXPECT_TRUE(datanorm.FIELDPUT(QStringLiteral("FIRMA"), QStringLiteral("x")).isNil());
    EXPECT_EQ(datanorm.OrderName(), QStringLiteral("A02"));
    // The beginning of a key is enough: "R-2" finds "R-200".
    EXPECT_TRUE(datanorm.SEEK(FieldValue(QStringLiteral("R-2")), true));
    EXPECT_EQ(datanorm.FIELDGET(QStringLiteral("ID_POS")).toText().trimmed(), QStringLiteral("2"));

    ASSERT_TRUE(datanorm.SETORDER(QStringLiteral("A09")));
    EXPECT_TRUE(datanorm.SEEK(FieldValue(QStringLiteral("KUPFERROHR")), true));
    EXPECT_EQ(datanorm.FIELDGET(QStringLiteral("ID_POS")).toText().trimmed(), QStringLiteral("1"));
    // Only the first ten characters of the text are in the key: the 18 mm pipe is not told apart.
    EXPECT_TRUE(datanorm.SEEK(FieldValue(QStringLiteral("KUPFERROHR 18")), true));
    EXPECT_EQ(datanorm.FIELDGET(QStringLiteral("ID_POS")).toText().trimmed(), QStringLiteral("1"));
    ASSERT_TRUE(datanorm.SETORDER(QStringLiteral("A07")));
    EXPECT_TRUE(datanorm.SEEK(FieldValue(QStringLiteral("ROHR")), true));
    EXPECT_EQ(datanorm.FIELDGET(QStringLiteral("ID_POS")).toText().trimmed(), QStringLiteral("2"));
    // A tag the index does not have is refused without an entry in the log.
    EXPECT_FALSE(datanorm.SETORDER(QStringLiteral("A13")));
    EXPECT_TRUE(errorLog().empty());
}

TEST_F(Datanorm, AnEmptyTableOpensWithoutAMessage)
{
    writeDatanorm({});
    dbDatanorm datanorm;
    EXPECT_TRUE(datanorm.Used());
    EXPECT_TRUE(datanorm.EoF());
}

TEST_F(Datanorm, WithoutItsIndexTheTableOpensInRecordOrderSilently)
{
    writeDatanorm(kArticles);
    // The table file stays and only its index goes, so opening must succeed with no order set and
    // stand on the first record.
    std::filesystem::remove(m_folder.file("DATANORM.CDX"));
    dbDatanorm datanorm;
    ASSERT_TRUE(datanorm.Used());
    EXPECT_TRUE(datanorm.OrderName().isEmpty());
    EXPECT_EQ(datanorm.RECNO(), 1u);
    EXPECT_FALSE(datanorm.SETORDER(QStringLiteral("A02")));
    EXPECT_TRUE(errorLog().empty());
}

TEST_F(Datanorm, ADamagedIndexIsLoggedAndTheTableStaysInRecordOrder)
{
    writeDatanorm(kArticles);
    const std::string cdx = readFile("DATANORM.CDX");
    // Three kinds of damage: a file that is no index, one cut off in the middle, and one of the
    // right length filled with a single byte value. The last cannot be recognised by its size.
    for (const std::string& damaged : {std::string("kein Index"), cdx.substr(0, cdx.size() / 2),
                                       std::string(cdx.size(), '\xff')}) {
        // The unnamed stream closes at the end of the statement, so the whole content is on disk
        // before the table is opened below.
        std::ofstream(m_folder.file("DATANORM.CDX"), std::ios::binary | std::ios::trunc) << damaged;
        // The log is removed in each round; otherwise the entry of an earlier round would satisfy
        // the check for this one.
        std::filesystem::remove(m_folder.file("ERROR_DBF.LOG"));
        dbDatanorm datanorm;
        ASSERT_TRUE(datanorm.Used());
        EXPECT_TRUE(datanorm.OrderName().isEmpty());
        EXPECT_FALSE(datanorm.SETORDER(QStringLiteral("A02")));
        EXPECT_EQ(datanorm.RECNO(), 1u);
        EXPECT_NE(errorLog().find("DATANORM.CDX"), std::string::npos);
    }
}

TEST_F(Datanorm, AnIndexWithoutASearchOrderRefusesIt)
{
    // The index is intact but holds A02 alone. It becomes the active order, and only the change to
    // the absent A07 fails.
    writeDatanorm(kArticles, {{.name = "A02", .key = "UPPER( POSITION )"}});
    dbDatanorm datanorm;
    EXPECT_EQ(datanorm.OrderName(), QStringLiteral("A02"));
    EXPECT_FALSE(datanorm.SETORDER(QStringLiteral("A07")));
}

// A key naming a function outside the expression sandbox is never run.
TEST_F(Datanorm, AForeignKeyOutsideTheSandboxIsNotEvaluated)
{
    writeDatanorm(kArticles);
    std::string cdx = readFile("DATANORM.CDX");
    const std::string key = "UPPER( MATCH )";
    int replaced = 0;
    // Both key texts are 14 characters long, so the replacement shifts nothing in the index file
    // and only the expression differs.
    for (auto at = cdx.find(key); at != std::string::npos; at = cdx.find(key, at), ++replaced)
        cdx.replace(at, key.size(), "FERASE('/tmp')");
    // If the key were not found in the file, the rest would run on an unchanged index and prove
    // nothing.
    ASSERT_GT(replaced, 0);
    std::ofstream(m_folder.file("DATANORM.CDX"), std::ios::binary | std::ios::trunc) << cdx;
    dbDatanorm datanorm;
    ASSERT_TRUE(datanorm.Used());
    // The refusal may come at either point: when the order is set or, if that succeeds, when the
    // search is made.
    EXPECT_FALSE(datanorm.SETORDER(QStringLiteral("A07")) && datanorm.SEEK(FieldValue(QStringLiteral("R")), true));
    EXPECT_TRUE(std::filesystem::exists("/tmp"));
}

} // namespace
