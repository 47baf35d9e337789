/*
 * Runs GridLayouts against a real layout table and inspects or edits the records directly in
 * between. A layout is a set of records for one window, one kind (USER or ALLGEMEIN) and one user;
 * for the customer window that is ten columns. Most tests call check first, because save changes
 * existing records only and the editing helpers must find their column. read then chooses between
 * the user's layout, the general one and the built-in columns, and the mark in F_AKTIV of column
 * 01 says whether a layout is in use.
 */
#include "db/base/gridlayouts.h"

#include "db/base/dbf_browser.h"
#include "system_fixture.h"

#include <QStringList>
#include <algorithm>

namespace {

// The name is compared exactly: the same word in lower case has no built-in columns.
const QString kWindow = QStringLiteral("KUNDENDIALOG");

// Each test starts with the table present but without records, which the absolute counts of 20 and
// 30 below depend on.
class GridLayoutTable : public telv::test::SystemTableFixture {
protected:
    GridLayoutTable() { checkTables({&dbF_Browser_VO::schema()}); }

    // Holds trimmed text, so a general record's user and a missing in-use mark both compare as
    // empty strings.
    struct Record {
        QString art;
        QString user;
        QString aktiv;
    };
    // Opens its own table object on every call, so it sees what the code under test has left in
    // the file and not the state of an older object.
    std::vector<Record> records()
    {
        std::vector<Record> all;
        dbF_Browser table;
        for (table.GoTop(); !table.EoF(); table.Skip())
            all.push_back({table.F_ART.value().trimmed(), table.F_USER.value().trimmed(), table.F_AKTIV.value().trimmed()});
        return all;
    }

    // Writes a field of the layout's first column (F_AKTIV decides whether the layout is in use).
    void setFirstColumn(const QString& art, const QString& user, const char* field, const QString& value)
    {
        // The lock must be held before the field is written, and the commit comes before the
        // unlock so that the next object to open the table finds the new value. A failed ASSERT
        // ends just this helper; the calling test runs on.
        dbF_Browser table;
        ASSERT_TRUE(table.SETORDER(QStringLiteral("F02")));
        // The key in order F02 is the 50 characters of layoutKey followed by the two-digit column
        // number, so "01" lands on the first column. The record must exist already, which is why
        // callers run check beforehand.
        ASSERT_TRUE(table.SEEK(GridLayouts::layoutKey(kWindow, art, user) + QStringLiteral("01")));
        ASSERT_TRUE(table.RLOCK());
        ASSERT_FALSE(table.FIELDPUT(QString::fromLatin1(field), value).isNil());
        ASSERT_TRUE(table.Commit());
        ASSERT_TRUE(table.UNlock());
    }
    // An empty aktiv takes the layout out of use, "X" puts it in use.
    void setActive(const QString& art, const QString& user, const QString& aktiv)
    {
        setFirstColumn(art, user, "F_AKTIV", aktiv);
    }
    void setFirstCaption(const QString& art, const QString& user, const QString& caption)
    {
        setFirstColumn(art, user, "F_FELD_CAP", caption);
    }
    // Takes the in-use mark off one column of a layout.
    void clearActiveMark(const QString& art, const QString& user, const char* folge)
    {
        // Works like setFirstColumn but reaches any column through folge, for example "02" or
        // "10", to show which record's mark counts.
        dbF_Browser table;
        ASSERT_TRUE(table.SETORDER(QStringLiteral("F02")));
        ASSERT_TRUE(table.SEEK(GridLayouts::layoutKey(kWindow, art, user) + QString::fromLatin1(folge)));
        ASSERT_TRUE(table.RLOCK());
        table.F_AKTIV.assign(QString());
        ASSERT_TRUE(table.Commit());
        ASSERT_TRUE(table.UNlock());
    }

    // Keeps the order of the columns, so comparing the lists checks their sequence as well as
    // their texts.
    static QStringList captions(const std::vector<GridColumn>& columns)
    {
        QStringList list;
        for (const GridColumn& c : columns)
            list << c.caption;
        return list;
    }
};

} // namespace

TEST_F(GridLayoutTable, AnEmptyTableShowsTheEightVisibleDefaultColumns)
{
    // read returns hidden columns too; visible drops those not shown, leaving eight of ten.
    // Reading must not create records, hence the empty table afterwards.
    const auto shown = GridLayouts::visible(GridLayouts::read(kWindow, QStringLiteral("anna")).columns);
    EXPECT_EQ(captions(shown), (QStringList{"K.-Nr.", "Vorname", "Nachname", "L.", "PLZ", "Ort", "Telefon", "Mobil"}));
    EXPECT_TRUE(records().empty());
}

TEST_F(GridLayoutTable, TheFirstCheckWritesTheUserAndTheGeneralLayoutOnce)
{
    // One call writes two layouts of ten columns: the user's, marked "X", and the general one,
    // with no user and no mark. The two counts of ten add up to 20, so no other record can have
    // slipped in.
    GridLayouts::check(kWindow, QStringLiteral("anna"));
    const auto all = records();
    ASSERT_EQ(all.size(), 20u);
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const Record& r) {
                  return r.art == "USER" && r.user == "anna" && r.aktiv == "X";
              }),
              10);
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const Record& r) {
                  return r.art == "ALLGEMEIN" && r.user.isEmpty() && r.aktiv.isEmpty();
              }),
              10);
    // A repeated check for the same user adds nothing. Another user adds ten records, not twenty,
    // because the general layout is shared and already there: 20 + 10 = 30.
    GridLayouts::check(kWindow, QStringLiteral("anna"));
    EXPECT_EQ(records().size(), 20u);
    GridLayouts::check(kWindow, QStringLiteral("bernd"));
    EXPECT_EQ(records().size(), 30u);
}

TEST_F(GridLayoutTable, TheUsersActiveLayoutIsRead)
{
    GridLayouts::check(kWindow, QStringLiteral("anna"));
    // The changed caption tells the stored layout from the built-in one, which would otherwise
    // look alike. The description does not follow the caption.
    setFirstCaption(QStringLiteral("USER"), QStringLiteral("anna"), QStringLiteral("Nummer"));
    const auto columns = GridLayouts::read(kWindow, QStringLiteral("anna")).columns;
    ASSERT_EQ(columns.size(), 10u);
    EXPECT_EQ(columns[0].caption, QStringLiteral("Nummer"));
    EXPECT_EQ(columns[0].description, QStringLiteral("Kund-Nr"));
    // The hidden street column is still part of the result; leaving it out is the job of visible.
    EXPECT_EQ(columns[6].field, QStringLiteral("K_STRASSE"));
    EXPECT_FALSE(columns[6].shown);
}

TEST_F(GridLayoutTable, AUserWithoutRecordsGetsTheBuiltInLayoutEvenWithAnActiveGeneralOne)
{
    // Only anna has records of her own here. The general layout is marked and given a different
    // caption, so reading it for bernd by mistake would break the comparison with the built-in
    // columns.
    GridLayouts::check(kWindow, QStringLiteral("anna"));
    setActive(QStringLiteral("ALLGEMEIN"), QString(), QStringLiteral("X"));
    setFirstCaption(QStringLiteral("ALLGEMEIN"), QString(), QStringLiteral("Allgemein"));
    EXPECT_EQ(GridLayouts::read(kWindow, QStringLiteral("bernd")).columns, GridLayouts::builtIn(kWindow));
}

TEST_F(GridLayoutTable, AUserLayoutNotInUseFallsBackToTheActiveGeneralLayoutElseTheBuiltIn)
{
    GridLayouts::check(kWindow, QStringLiteral("anna"));
    // With the user's mark gone and the general layout still unmarked, neither is in use and the
    // built-in columns remain. Once the general layout is marked, the same user gets it: having
    // records that are not in use differs from having none.
    setActive(QStringLiteral("USER"), QStringLiteral("anna"), QString());
    EXPECT_EQ(GridLayouts::read(kWindow, QStringLiteral("anna")).columns, GridLayouts::builtIn(kWindow));
    setActive(QStringLiteral("ALLGEMEIN"), QString(), QStringLiteral("X"));
    setFirstCaption(QStringLiteral("ALLGEMEIN"), QString(), QStringLiteral("Allgemein"));
    EXPECT_EQ(GridLayouts::read(kWindow, QStringLiteral("anna")).columns[0].caption, QStringLiteral("Allgemein"));
}

TEST_F(GridLayoutTable, OnlyTheFirstColumnDecidesWhetherALayoutIsInUse)
{
    GridLayouts::check(kWindow, QStringLiteral("anna"));
    setFirstCaption(QStringLiteral("USER"), QStringLiteral("anna"), QStringLiteral("Eigene"));
    // Column 02 loses its mark while column 01 keeps it. The caption "Eigene" coming back proves
    // that the user's layout was still chosen.
    clearActiveMark(QStringLiteral("USER"), QStringLiteral("anna"), "02");
    EXPECT_EQ(GridLayouts::read(kWindow, QStringLiteral("anna")).columns[0].caption, QStringLiteral("Eigene"));
}

TEST_F(GridLayoutTable, OtherWindowsHaveNoBuiltInColumns)
{
    // With no built-in columns to copy, check writes no records at all and read returns an empty
    // list, so callers cannot count on a first column for every window.
    GridLayouts::check(QStringLiteral("ARTIKELDIALOG"), QStringLiteral("anna"));
    EXPECT_TRUE(records().empty());
    EXPECT_TRUE(GridLayouts::read(QStringLiteral("ARTIKELDIALOG"), QStringLiteral("anna")).columns.empty());
}

TEST(GridLayoutKeys, LongNamesAreCutAndShortOnesFilled)
{
    // The parts have fixed widths: 40 letters are cut to 30, "USER" is filled to 10 and the 14
    // letters of the user name are cut to 10, giving 30 + 10 + 10 = 50. Names that agree in their
    // first ten letters therefore share a key.
    const QString key = GridLayouts::layoutKey(QString(40, 'W'), QStringLiteral("USER"), QStringLiteral("sehrlangername"));
    EXPECT_EQ(key.size(), 50);
    EXPECT_EQ(key.mid(30, 10), QStringLiteral("USER      "));
    EXPECT_EQ(key.right(10), QStringLiteral("sehrlanger"));
    EXPECT_EQ(GridLayouts::alignmentValue(QStringLiteral("BALIGN_VCENTER")), 768);
    EXPECT_EQ(GridLayouts::alignmentValue(QStringLiteral("BALIGN_RIGHT")), 2);
}

TEST_F(GridLayoutTable, SavingRewritesTheStoredColumnsAndAppendsNothing)
{
    std::vector<GridColumn> columns = GridLayouts::builtIn(kWindow);
    columns[0].caption = QStringLiteral("Nummer");
    // Nothing is stored yet, so save finds no record to rewrite and leaves the table empty.
    GridLayouts::save(kWindow, QStringLiteral("USER"), QStringLiteral("anna"), columns, QStringLiteral("X"));
    EXPECT_TRUE(records().empty());

    GridLayouts::check(kWindow, QStringLiteral("anna"));
    // The general records carry no user, yet the call passes "anna". That save and stored both
    // reach them shows that the user name does not count for ALLGEMEIN.
    GridLayouts::save(kWindow, QStringLiteral("ALLGEMEIN"), QStringLiteral("anna"), columns, QStringLiteral("X"));
    EXPECT_EQ(records().size(), 20u);
    const GridLayout general = GridLayouts::stored(kWindow, QStringLiteral("ALLGEMEIN"), QStringLiteral("anna"));
    EXPECT_EQ(general.aktiv, QStringLiteral("X"));
    EXPECT_EQ(general.columns[0].caption, QStringLiteral("Nummer"));
    // The user's own layout keeps its old caption, so saving one kind does not spill over into the
    // other.
    EXPECT_EQ(GridLayouts::stored(kWindow, QStringLiteral("USER"), QStringLiteral("anna")).columns[0].caption,
              QStringLiteral("K.-Nr."));
}

TEST(GridLayoutLookups, TextsMatchByTheirBeginningAndTheWindowExactly)
{
    // A beginning is enough to match: "BALIGN_R" gives the same 2 as "BALIGN_RIGHT". A text that
    // matches no entry gives no value, which differs from the 0 for a blank.
    EXPECT_EQ(GridLayouts::alignmentValue(QStringLiteral("BALIGN_R")), 2);
    EXPECT_EQ(GridLayouts::alignmentValue(QStringLiteral(" ")), 0);
    EXPECT_FALSE(GridLayouts::alignmentValue(QStringLiteral("LEFT")).has_value());
    EXPECT_EQ(GridLayouts::alignmentName(QStringLiteral("MITTIG")), QStringLiteral("BALIGN_VCENTER"));
    EXPECT_EQ(GridLayouts::alignmentText(QStringLiteral("BALIGN_AUTO")), QStringLiteral("AUTOMATISCH"));
    EXPECT_EQ(GridLayouts::description(kWindow, QStringLiteral("K_Nach")), QStringLiteral("Nachname"));
    EXPECT_EQ(GridLayouts::description(kWindow, QStringLiteral("Telefon")), QStringLiteral("Telefon"));
    // Unlike the texts above, the window name must agree in case.
    EXPECT_TRUE(GridLayouts::builtIn(QStringLiteral("kundendialog")).empty());
}

TEST_F(GridLayoutTable, FieldNamesMatchWithoutRegardToCaseAndTheFirstRecordTellsWhetherInUse)
{
    GridLayouts::check(kWindow, QStringLiteral("anna"));
    std::vector<GridColumn> columns = GridLayouts::builtIn(kWindow);
    // Each caption gets its own column number, so a save that hit the wrong record would show up:
    // index 1 must read "Neu 02". If field names were compared with case, the stored captions
    // would stay as they were.
    for (GridColumn& column : columns) {
        column.field = column.field.toUpper();  // "K_VORNAME" for the stored "K_Vorname"
        column.caption = QStringLiteral("Neu ") + column.folge;
    }
    GridLayouts::save(kWindow, QStringLiteral("USER"), QStringLiteral("anna"), columns, QStringLiteral("X"));
    const GridLayout saved = GridLayouts::stored(kWindow, QStringLiteral("USER"), QStringLiteral("anna"));
    ASSERT_EQ(saved.columns.size(), 10u);
    EXPECT_EQ(saved.columns[1].caption, QStringLiteral("Neu 02"));
    EXPECT_EQ(GridLayouts::description(kWindow, QStringLiteral("k_vorname")), QStringLiteral("Vorname"));

    // Only the last record loses its mark: the layout is still in use.
    clearActiveMark(QStringLiteral("USER"), QStringLiteral("anna"), "10");
    EXPECT_EQ(GridLayouts::stored(kWindow, QStringLiteral("USER"), QStringLiteral("anna")).aktiv, QStringLiteral("X"));
}
