/*
 * Drives DBGRUNDSERVER against small DBF files that the fixtures create in a temporary folder,
 * first without an index and then with one. Where a call is meant to put up a box, the test
 * scripts the box and its answer beforehand. Lock conflicts come from a second object or a
 * lower-level table opened on the same file. The retry loop is followed through m_pauses, and
 * m_onPause lets a test free the lock in the middle of it.
 */
#include "db/base/dbgrundserver.h"

#include "db/base/retrypause.h"
#include "platform/dbf/cdx_index.h"
#include "table_fixture.h"

#include <QRegularExpression>
#include <filesystem>
#include <fstream>

using platform::dataserver::FieldValue;
using platform::gui::MessageAnswer;

namespace {

// The comparison covers the whole text, line break included, so a changed wording in the lock
// question has to be changed here too. RLOCK and DELETE both put this question.
const QString kLockQuestion = QStringLiteral("Datensatz konnte nicht gesperrt werden.\r\nNochmal versuchen?");

class DbGrundServer : public telv::test::TableFixture {
protected:
    void SetUp() override
    {
        // Tests rely on there being two records with Meier first: a fresh open stands on record 1,
        // and GoTo(2) is valid.
        createTable("KUNDEN.DBF", {{"NAME", 'C', 10, 0}, {"NR", 'C', 5, 0}}, {{"Meier", "00012"}, {"Huber", "00345"}});
    }
    // An empty readOnly means that the caller expresses no wish, which differs from passing false.
    // The object is built directly in the caller's variable, so returning it needs no copy or
    // move.
    DBGRUNDSERVER open(const std::string& name = "KUNDEN.DBF", std::optional<bool> readOnly = {})
    {
        return DBGRUNDSERVER(path(name), std::nullopt, readOnly, QString());
    }
};

} // namespace

TEST_F(DbGrundServer, RetriesThreeTimesAsksAndSucceedsAfterYesWithoutLogging)
{
    DBGRUNDSERVER blocker(path("KUNDEN.DBF"), std::nullopt, std::nullopt, QString());
    DBGRUNDSERVER table(path("KUNDEN.DBF"), std::nullopt, std::nullopt, QString());
    // Both objects stand on record 1 after opening, so this lock collides with the one that table
    // asks for below.
    ASSERT_TRUE(blocker.superRLOCK());
    // The lock is freed during the third pause, yet the question is still expected. A round
    // therefore ends with pause and question, not with one more try, and it is the first try after
    // Yes that gets the lock.
    m_onPause = [&] {
        if (m_pauses == 3)
            blocker.superUNlock();
    };
    m_messages.expectBox(QStringLiteral("Achtung!"), kLockQuestion, MessageAnswer::Yes);
    EXPECT_TRUE(table.RLOCK());
    EXPECT_EQ(m_pauses, 3);
    // Only a declined question is logged; a lock obtained in the end leaves no trace.
    EXPECT_FALSE(fileExists("ERROR_DBF.LOG"));
    ASSERT_EQ(m_messages.interactions().size(), 1u);
    EXPECT_EQ(m_messages.interactions()[0].buttons, platform::gui::MessageButtons::YesNo);
    EXPECT_EQ(m_messages.interactions()[0].icon, platform::gui::MessageIcon::Warning);
}

TEST_F(DbGrundServer, DeclinedRetryWritesOneLogLineWithTheCallingRoutines)
{
    DBGRUNDSERVER blocker(path("KUNDEN.DBF"), std::nullopt, std::nullopt, QString());
    DBGRUNDSERVER table(path("KUNDEN.DBF"), std::nullopt, std::nullopt, QString());
    ASSERT_TRUE(blocker.superRLOCK());
    m_messages.expectBox(QStringLiteral("Achtung!"), kLockQuestion, MessageAnswer::Yes);
    m_messages.expectBox(QStringLiteral("Achtung!"), kLockQuestion, MessageAnswer::No);
    // This must stay directly above the RLOCK call. The log entry carries the line of the calling
    // statement, and anything put between the two shifts it away from callLine.
    const int callLine = __LINE__ + 1;
    EXPECT_FALSE(table.RLOCK());
    // Yes starts a second round and No ends it, so there are two rounds of three pauses.
    EXPECT_EQ(m_pauses, 6);

    const QString log = QString::fromLatin1(readFile("ERROR_DBF.LOG"));
    const QStringList lines = log.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4) << log.toStdString();  // title, empty line, entry, end
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^ERROR_DBF\\.LOG \\d\\d\\.\\d\\d\\.\\d{4}$")).match(lines[0]).hasMatch());
    EXPECT_EQ(lines[1], QString());
    // The levels run from the innermost routine outwards. Line numbers inside DBGRUNDSERVER are
    // matched loosely because they move with every edit there; only the caller's line is captured
    // and compared.
    const QRegularExpression entry(QStringLiteral(
        "^\\d\\d\\.\\d\\d\\.\\d{4}-\\d\\d:\\d\\d:\\d\\d, DBGRUNDSERVER:NOCHMALVERSUCHEN:\\d+, DBGRUNDSERVER:RLOCK:\\d+, "
        "DBGRUNDSERVER_TEST:TESTBODY:(\\d+)$"));
    const auto match = entry.match(lines[2]);
    ASSERT_TRUE(match.hasMatch()) << lines[2].toStdString();
    EXPECT_EQ(match.captured(1).toInt(), callLine);
    EXPECT_EQ(lines[3], QString());
}

TEST_F(DbGrundServer, DeleteWhoseLockIsDeclinedChangesNothing)
{
    DBGRUNDSERVER blocker(path("KUNDEN.DBF"), std::nullopt, std::nullopt, QString());
    DBGRUNDSERVER table(path("KUNDEN.DBF"), std::nullopt, std::nullopt, QString());
    ASSERT_TRUE(blocker.superRLOCK());
    // DELETE takes the record lock itself, so a declined lock question has to stop it before the
    // deletion mark is set.
    m_messages.expectBox(QStringLiteral("Achtung!"), kLockQuestion, MessageAnswer::No);
    EXPECT_FALSE(table.DELETE());
    EXPECT_FALSE(table.server().deleted());
    // With the lock gone the same call goes through. No further box is scripted, so it must
    // succeed without asking.
    blocker.superUNlock();
    EXPECT_TRUE(table.DELETE());
    EXPECT_TRUE(table.server().deleted());
}

TEST_F(DbGrundServer, FieldReadThatFailsAsksWithTheFieldAndGivesNil)
{
    DBGRUNDSERVER table = open();
    // The question names the field the way the caller gave it: a name as it stands, a number
    // padded with blanks on the left. Field 9 fails because the table has only two fields.
    m_messages.expectBox(QStringLiteral("Achtung!"),
                         QStringLiteral("Wert/Feld ->NOPE<- konnte nicht gelesen werden.\r\nNochmal versuchen?"),
                         MessageAnswer::No);
    EXPECT_TRUE(table.FIELDGET(QStringLiteral("NOPE")).isNil());
    m_messages.expectBox(QStringLiteral("Achtung!"),
                         QStringLiteral("Wert/Feld ->         9<- konnte nicht gelesen werden.\r\nNochmal versuchen?"),
                         MessageAnswer::No);
    EXPECT_TRUE(table.FIELDGET(9).isNil());
}

TEST_F(DbGrundServer, FieldsReadAndWriteAsQStringThroughTheTablesCodePage)
{
    DBGRUNDSERVER table = open();
    // Field names are found without regard to case, and a character field comes back at its full
    // width, here five letters and five blanks.
    EXPECT_EQ(table.FIELDGET(QStringLiteral("name")), FieldValue(QStringLiteral("Meier     ")));
    ASSERT_TRUE(table.RLOCK());
    // Field numbers start at 1, so this is NAME. The result is the value as passed in, without the
    // padding that a later read would show.
    EXPECT_EQ(table.FIELDPUT(1, QStringLiteral("Müßig")), FieldValue(QStringLiteral("Müßig")));
    ASSERT_TRUE(table.Commit());
    ASSERT_TRUE(table.UNlock());
    // Reads the record back through the lower layer, which hands out the stored bytes without
    // conversion. Commit and UNlock come first so that the change has left the writing object.
    auto raw = platform::dbf::Table::open(path("KUNDEN.DBF").toStdString());
    ASSERT_TRUE(raw.ok());
    ASSERT_TRUE((*raw)->goTop().ok());
    EXPECT_EQ(*(*raw)->getText("NAME"), "M\x81\xE1ig     ");  // code page 850
}

TEST_F(DbGrundServer, ValueTheFieldCannotHoldIsRefusedNotCut)
{
    DBGRUNDSERVER table = open();
    ASSERT_TRUE(table.RLOCK());
    // These go to server() because its result reports the refusal directly, without the retry
    // question. The first text has 14 characters for a field of 10, the second a character the
    // code page lacks, and the third is a number for a character field. The read afterwards shows
    // that none of them left a partial write.
    EXPECT_FALSE(table.server().fieldPut(QStringLiteral("NAME"), QStringLiteral("Zu lang für 10")).ok());
    EXPECT_FALSE(table.server().fieldPut(QStringLiteral("NAME"), QStringLiteral("€uro")).ok());  // not in 850
    EXPECT_FALSE(table.server().fieldPut(QStringLiteral("NAME"), 12.0).ok());
    EXPECT_EQ(table.FIELDGET(QStringLiteral("NAME")), FieldValue(QStringLiteral("Meier     ")));
}

TEST_F(DbGrundServer, ReadOnlyWishStandsOnlyForThePrintingTables)
{
    createTable("prn_kit.dbf", {{"NAME", 'C', 10, 0}}, {{"x"}});
    DBGRUNDSERVER printing = open("prn_kit.dbf", true);
    EXPECT_TRUE(printing.READONLY());
    EXPECT_TRUE(printing.FIELDPUT(QStringLiteral("NAME"), QStringLiteral("y")).isNil());  // no box, no write
    EXPECT_EQ(printing.FIELDGET(QStringLiteral("NAME")), FieldValue(QStringLiteral("x         ")));

    // The same wish is dropped for this table: it opens writable, and a write under a lock
    // succeeds.
    DBGRUNDSERVER other = open("KUNDEN.DBF", true);
    EXPECT_FALSE(other.READONLY());
    ASSERT_TRUE(other.RLOCK());
    EXPECT_EQ(other.FIELDPUT(QStringLiteral("NAME"), QStringLiteral("y")), FieldValue(QStringLiteral("y")));
}

TEST_F(DbGrundServer, MissingFileIsReportedAndLeavesTheObjectUnopened)
{
    // The missing file is reported by the constructor, with the path exactly as it was passed.
    // After that the object stays usable in a closed state: moves and appends return false without
    // a box, and Close still returns true.
    m_messages.expectBox(QStringLiteral("Init(...) CLASS dbGrundServer"),
                         QStringLiteral("Die Datei >") + path("FEHLT.DBF")
                             + QStringLiteral("< wurde nicht gefunden!\r\nÜberprüfen Sie die INI-Datei."));
    DBGRUNDSERVER table = open("FEHLT.DBF");
    EXPECT_FALSE(table.Used());
    EXPECT_FALSE(table.GoTop()) << "fails at once: no retry question";
    EXPECT_FALSE(table.append());
    EXPECT_TRUE(table.Close()) << "nothing to close";
}

TEST_F(DbGrundServer, DamagedFileIsNamedOnceAndNeverAskedAboutAgain)
{
    createTable("KAPUTT.DBF", {{"NAME", 'C', 10, 0}}, {{"Meier"}});
    // A DBF header takes 32 bytes plus 32 for each field. Cutting at 40 leaves the fixed part
    // whole but ends inside the only field descriptor.
    std::filesystem::resize_file(m_folder.file("KAPUTT.DBF"), 40);
    // Only the beginning is compared, so the reason that follows the line break may change freely.
    m_messages.expectBoxBeginning(QStringLiteral("Init(...) CLASS dbGrundServer"),
                                  QStringLiteral("Die Datei >") + path("KAPUTT.DBF") + QStringLiteral("< kann nicht geöffnet werden:\r\n"));
    DBGRUNDSERVER table = open("KAPUTT.DBF");
    // Checking here ties the box to the constructor. The calls below have none scripted and must
    // fail quietly, without entering the retry loop, as the pause count of 0 confirms.
    m_messages.verify();
    EXPECT_FALSE(table.Used());
    EXPECT_FALSE(table.GoTop());
    EXPECT_TRUE(table.FIELDGET(QStringLiteral("NAME")).isNil());
    EXPECT_TRUE(table.Close());
    EXPECT_EQ(m_pauses, 0);
}

TEST_F(DbGrundServer, StatusHandlesReuseFreedSlots)
{
    DBGRUNDSERVER table = open();
    // Handles count from 1, and restoring one frees it. Handle 1 keeps record 1 and handle 2 keeps
    // record 2; once both are restored, the next save gets 1 again.
    EXPECT_EQ(table.SaveDBStatus(), 1);
    ASSERT_TRUE(table.GoTo(2));
    EXPECT_EQ(table.SaveDBStatus(), 2);
    ASSERT_TRUE(table.GoTop());
    table.RestoreDBStatus(2);
    EXPECT_EQ(table.RECNO(), 2u);
    table.RestoreDBStatus(1);
    EXPECT_EQ(table.RECNO(), 1u);
    EXPECT_EQ(table.SaveDBStatus(), 1);
    // Only handle 1 is in use at this point, so restoring 3 is reported as an internal error.
    m_messages.expectBox(QStringLiteral("Info"),
                         QStringLiteral("InTerner DB-Fehler in METHOD RestoreDBStatus(i) CLASS dbGrundServer!"));
    table.RestoreDBStatus(3);
}

TEST_F(DbGrundServer, SeekKeysApplyTheKeysFunctionToTheValueItself)
{
    DBGRUNDSERVER table = open();
    // A key without a function gives the value back unchanged, and the _FIELD-> prefix plays no
    // part.
    EXPECT_EQ(table.EvaluateString(QStringLiteral("_FIELD->K_NR"), QStringLiteral("12")), FieldValue(QStringLiteral("12")));
    EXPECT_EQ(table.EvaluateString(QStringLiteral("Upper(_FIELD->K_NachName)"), QStringLiteral("meier")),
              FieldValue(QStringLiteral("MEIER")));
    // The quote, apostrophe, bracket and plus sign come through intact because the function is
    // applied to the value; the value is not pasted into an expression that is then parsed.
    EXPECT_EQ(table.EvaluateString(QStringLiteral("UPPER(K_NAME)"), QStringLiteral("o\"brien'ä)+x")),
              FieldValue(QStringLiteral("O\"BRIEN'Ä)+X")));
    EXPECT_EQ(table.EvaluateString(QStringLiteral("lower(K_NAME)"), QStringLiteral("STRAßE")),
              FieldValue(QStringLiteral("straße")));
    EXPECT_EQ(table.EvaluateString(QStringLiteral("CTOD(K_DATUM)"), QStringLiteral("24.12.2026")),
              FieldValue(platform::runtime::Date::fromYmd(2026, 12, 24)));
    // An unknown function is reported with the key expression stripped of _FIELD->, and an empty
    // text comes back.
    m_messages.expectBox(QStringLiteral("Achtung!"),
                         QStringLiteral("PadL(K_NR,5): Es soll eine unbekannte Funktion verwendet wurden!\r\n"
                                        "Bitte wenden Sie sich mit dieser Fehlermeldung an den Hersteller!"));
    EXPECT_EQ(table.EvaluateString(QStringLiteral("PadL(_FIELD->K_NR,5)"), QStringLiteral("12")), FieldValue(QString()));
}

TEST_F(DbGrundServer, AttachedViewsHearOfMovesUnlessSuspended)
{
    // Keeps every notification in order of arrival, so that missing and surplus ones both show up
    // in the comparison.
    struct View : platform::dataserver::ServerObserver {
        std::vector<platform::dataserver::Notification> heard;
        void serverNotified(platform::dataserver::DataServer&, platform::dataserver::Notification what) override
        {
            heard.push_back(what);
        }
    } view;
    DBGRUNDSERVER table = open();
    table.server().attach(&view);
    ASSERT_TRUE(table.Skip());
    // The move to the top is dropped, not queued: after ResetNotification the list still holds
    // just the one RecordMoved from Skip. Taking the lock adds nothing either.
    table.SuspendNotification();
    ASSERT_TRUE(table.GoTop());
    table.ResetNotification();
    ASSERT_TRUE(table.RLOCK());
    table.FIELDPUT(QStringLiteral("NAME"), QStringLiteral("Z"));
    using platform::dataserver::Notification;
    EXPECT_EQ(view.heard, (std::vector<Notification>{Notification::RecordMoved, Notification::FieldChanged}));
    table.server().detach(&view);
}

namespace {

// The three orders cover the ways a seek value can be treated: A01 takes it as it is, A02 runs it
// through Upper, and A03 uses a function the index can be built with but a seek value cannot pass
// through.
const db::TableSchema kArtikel{"ARTIKEL", "ARTIKEL.dbf", "Artikel.dbf",
                               {{"A_NR", 'C', 5}, {"A_NAME", 'C', 20}, {"A_PREIS", 'N', 10, 2}},
                               {{"A01", "_FIELD->A_NR"}, {"A02", "Upper(_FIELD->A_NAME)"}, {"A03", "PadL(_FIELD->A_NR,6)"}},
                               "ARTIKEL", 1, false};

class IndexedTable : public telv::test::TableFixture {
protected:
    void SetUp() override
    {
        // Rows go in as raw code page 850 bytes, so \x99 is Ö. The number 12 is stored
        // left-aligned beside 00012, which gives the leading zero search two candidates. In A01
        // the keys run 00007, 00012, 00345, 00500, 12.
        createTable("Artikel.dbf", {{"A_NR", 'C', 5, 0}, {"A_NAME", 'C', 20, 0}, {"A_PREIS", 'N', 10, 2}},
                    {{"00012", "Meier"}, {"00345", "\x99hler"}, {"00007", "Abel"}, {"12", "Zander"}, {"00500", "O'Brien"}});
        // The orders can be set only after this call, and it needs the table to exist already.
        checkTables({&kArtikel});
    }
    DBGRUNDSERVER open() { return DBGRUNDSERVER(path("Artikel.dbf"), std::nullopt, std::nullopt, QString()); }
    // Gives the number untrimmed, so shorter ones keep their trailing blanks.
    static QString number(DBGRUNDSERVER& t) { return t.FIELDGET(QStringLiteral("A_NR")).toText(); }
};

} // namespace

TEST_F(IndexedTable, SaveClearsTheScopesAndRestorePutsBackOrderScopesAndRecord)
{
    using platform::dataserver::ScopeEnd;
    DBGRUNDSERVER table = open();
    ASSERT_TRUE(table.SETORDER(QStringLiteral("A01")));
    // The scope leaves only 00012 and 00345 visible in A01. That is why GoBottom lands on 00345
    // and not on the last key, 12.
    ASSERT_TRUE(table.ORDERSCOPE(ScopeEnd::Top, FieldValue(QStringLiteral("00012"))));
    ASSERT_TRUE(table.ORDERSCOPE(ScopeEnd::Bottom, FieldValue(QStringLiteral("00345"))));
    ASSERT_TRUE(table.GoBottom());
    EXPECT_EQ(number(table), QStringLiteral("00345"));
    const std::uint32_t saved = table.RECNO();

    const int handle = table.SaveDBStatus();
    EXPECT_FALSE(table.ORDERTOPSCOPE());
    EXPECT_FALSE(table.ORDERBOTTOMSCOPE());
    // Abel comes first by name, and its number 00007 lies below the old top scope. Reaching it
    // shows that the scopes are really off, not merely reported as empty.
    ASSERT_TRUE(table.SETORDER(QStringLiteral("A02")));
    ASSERT_TRUE(table.GoTop());
    EXPECT_EQ(number(table), QStringLiteral("00007"));

    table.RestoreDBStatus(handle);
    EXPECT_EQ(table.OrderName(), QStringLiteral("A01"));
    EXPECT_EQ(table.ORDERTOPSCOPE(), FieldValue(QStringLiteral("00012")));
    EXPECT_EQ(table.ORDERBOTTOMSCOPE(), FieldValue(QStringLiteral("00345")));
    EXPECT_EQ(table.RECNO(), saved);
    // A move shows that the restored scopes take effect again: without them the top of A01 would
    // be 00007.
    ASSERT_TRUE(table.GoTop());
    EXPECT_EQ(number(table), QStringLiteral("00012"));
}

TEST_F(IndexedTable, SeekWithLeadingZerosStopsAtTheFirstHit)
{
    DBGRUNDSERVER table = open();
    ASSERT_TRUE(table.SETORDER(QStringLiteral("A01")));
    EXPECT_TRUE(table.SeekWithLeadingZeros(QStringLiteral("12"), QStringLiteral("A_NR")));
    EXPECT_EQ(number(table), QStringLiteral("12   "));  // "12" itself is a key prefix
    // No key begins with 7, so the hit comes from the zero-filled form 00007.
    EXPECT_TRUE(table.SeekWithLeadingZeros(QStringLiteral("7"), QStringLiteral("A_NR")));
    EXPECT_EQ(number(table), QStringLiteral("00007"));
    // 99 has no match even when filled to 00099, and 123456 is longer than the five-character
    // field, so no key can equal it.
    EXPECT_FALSE(table.SeekWithLeadingZeros(QStringLiteral("99"), QStringLiteral("A_NR")));
    EXPECT_FALSE(table.SeekWithLeadingZeros(QStringLiteral("123456"), QStringLiteral("A_NR")));
}

TEST_F(IndexedTable, SeekValueThroughTheOrdersKeyFunction)
{
    DBGRUNDSERVER table = open();
    EXPECT_EQ(table.OrderName(), QString());
    // Order names are found without regard to case. Before this call no order is active.
    ASSERT_TRUE(table.SETORDER(QStringLiteral("a02")));
    // The value goes through the order's Upper and then matches as a prefix: öh becomes ÖH and
    // finds ÖHLER.
    EXPECT_TRUE(table.SeekValue(QStringLiteral("öh")));
    EXPECT_EQ(number(table), QStringLiteral("00345"));
    EXPECT_TRUE(table.SeekValue(QStringLiteral("o'b")));
    EXPECT_EQ(number(table), QStringLiteral("00500"));
    // N" sorts after MEIER and before O'BRIEN, so the seek reports no hit and stands on the record
    // of O'Brien.
    EXPECT_FALSE(table.SeekValue(QStringLiteral("N\"")));  // soft: stands on the next key
    EXPECT_EQ(number(table), QStringLiteral("00500"));

    ASSERT_TRUE(table.SETORDER(QStringLiteral("A01")));
    EXPECT_TRUE(table.SeekValue(QStringLiteral("00345")));
    EXPECT_EQ(number(table), QStringLiteral("00345"));

    ASSERT_TRUE(table.SETORDER(QStringLiteral("A03")));
    m_messages.expectBox(QStringLiteral("Achtung!"),
                         QStringLiteral("PadL(A_NR,6): Es soll eine unbekannte Funktion verwendet wurden!\r\n"
                                        "Bitte wenden Sie sich mit dieser Fehlermeldung an den Hersteller!"));
    table.SeekValue(QStringLiteral("12"));
}

// While another station keeps the table's index locked (a long check or repair), the open tries,
// pauses and asks like a record operation; it never opens the table without its index.
TEST_F(IndexedTable, OpenWaitsForAnIndexLockedElsewhereAndAsks)
{
    // Shortens the wait for a locked index so that the rounds below run quickly. The call returns
    // the earlier setting, which the last line puts back because it outlives this test.
    const auto wait = db::RetryPause::installIndexLockWait(std::chrono::milliseconds(20));
    auto holder = platform::dbf::Table::open(path("Artikel.dbf").toStdString());
    ASSERT_TRUE(holder.ok());
    // The lock is taken on the index file itself, which only the concrete CDX type exposes. The
    // cast throws if the table came with another kind of index.
    auto& index = dynamic_cast<platform::dbf::CdxIndex&>(*(*holder)->index());
    ASSERT_TRUE(index.file().lock().ok());
    const QString busy = QStringLiteral("Die Datei >") + path("Artikel.dbf")
                         + QStringLiteral("< konnte nicht geöffnet werden: Eine andere Station arbeitet gerade an "
                                          "ihrem Index.\r\nNochmal versuchen?");
    // Yes and then No make two full rounds, hence six pauses, a log entry and an object that stays
    // unopened.
    m_messages.expectBox(QStringLiteral("Achtung!"), busy, MessageAnswer::Yes);
    m_messages.expectBox(QStringLiteral("Achtung!"), busy, MessageAnswer::No);
    {
        DBGRUNDSERVER refused = open();
        m_messages.verify();
        EXPECT_FALSE(refused.Used());
        EXPECT_EQ(m_pauses, 6);
        EXPECT_TRUE(fileExists("ERROR_DBF.LOG"));
    }
    m_messages.expectBox(QStringLiteral("Achtung!"), busy, MessageAnswer::Yes);
    m_onPause = [&] {
        // The count runs on from the six pauses above, so 9 is the third pause of the new round.
        // As with record locks, the question still follows, and the open succeeds on the try after
        // Yes.
        if (m_pauses == 9)
            ASSERT_TRUE(index.file().unlock().ok());
    };
    DBGRUNDSERVER table = open();
    ASSERT_TRUE(table.Used());
    // An index that was only busy must not leave the table read-only, as a damaged one does.
    EXPECT_FALSE(table.READONLY());
    ASSERT_TRUE(table.SETORDER(QStringLiteral("A02")));
    EXPECT_TRUE(table.SEEK(FieldValue(QStringLiteral("ZANDER"))));
    db::RetryPause::installIndexLockWait(wait);
}

// A damaged index opens the table read-only, and a box says why; a table whose header is damaged
// is named in German.
TEST_F(IndexedTable, DamagedFilesAreNamedInGermanAndADamagedIndexOpensReadOnly)
{
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the table is opened.
    std::ofstream(m_folder.file("Artikel.cdx"), std::ios::binary | std::ios::trunc) << std::string(1536, 'Z');
    m_messages.expectBox(QStringLiteral("Init(...) CLASS dbGrundServer"),
                         QStringLiteral("Die Datei >") + path("Artikel.dbf")
                             + QStringLiteral("< kann nur gelesen werden:\r\nDie Indexdatei ") + path("Artikel.cdx")
                             + QStringLiteral(" ist beschädigt.\r\nBitte alle Indexdateien erneuern."));
    {
        // The inner block closes the table before its file is cut short below.
        DBGRUNDSERVER table = open();
        m_messages.verify();
        ASSERT_TRUE(table.Used());
        EXPECT_TRUE(table.READONLY());
        ASSERT_TRUE(table.GoTop());
        EXPECT_TRUE(table.FIELDPUT(QStringLiteral("A_NAME"), FieldValue(QStringLiteral("Neu"))).isNil());
    }
    // Three fields need 32 + 3 * 32 bytes and an end mark, 129 in all, so 100 ends inside the
    // third descriptor. The index is still damaged as well, but the header error is the one
    // reported and the table does not open at all.
    std::filesystem::resize_file(m_folder.file("Artikel.dbf"), 100);
    m_messages.expectBox(QStringLiteral("Init(...) CLASS dbGrundServer"),
                         QStringLiteral("Die Datei >") + path("Artikel.dbf")
                             + QStringLiteral("< kann nicht geöffnet werden:\r\nDer Tabellenkopf mit der Feldliste ist "
                                              "beschädigt."));
    DBGRUNDSERVER table = open();
    EXPECT_FALSE(table.Used());
}
