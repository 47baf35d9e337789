// The record operations of the position dialogs on order and invoice positions.
#include "db/documents/dbauft_art.h"
#include "db/documents/dbruri_art.h"
#include "db/documents/positionpicture.h"
#include "document_fixture.h"

namespace {

using platform::gui::MessageAnswer;

// Has to match the text of the box exactly, including the \r\n, since expectBox is given the whole
// text.
const QString kLockQuestion = QStringLiteral("Datensatz konnte nicht gesperrt werden.\r\nNochmal versuchen?");

// The name begins after the last backslash, slash or drive colon, and outer blanks are dropped.
// Points inside the name are kept, so "Zelt.neu.jpg" is not cut at its first point. A path ending
// in ".." has no file name and gives an empty text, which callers have to take as a refusal.
TEST(PositionPicture, StoresTheWholeBareName)
{
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\Fotos\\Zelt.JPG", "Zelt.JPG"},         {"D:Zelt.png", "Zelt.png"},
        {"  Zelt.gif  ", "Zelt.gif"},                {"Zelt", "Zelt"},
        {"C:\\Fotos\\Zelt.neu.jpg", "Zelt.neu.jpg"}, {"/home/bilder/Zelt.jpg", "Zelt.jpg"},
        {"C:\\Fotos\\..", ""},
    };
    for (const auto& [file, stored] : cases)
        EXPECT_EQ(db::PositionPicture::storedName(QString::fromLatin1(file)), QString::fromLatin1(stored)) << file;
}

// Runs the same tests on order and invoice positions, which must offer the same fields and record
// operations. Each test starts with one unlocked record whose picture field is empty.
template <class Positions>
class PositionRecordOperations : public telv::test::DocumentFixture {
protected:
    // The checks here are EXPECT because the ASSERT macros return from the function and cannot be
    // used in a constructor.
    PositionRecordOperations()
    {
        checkDocumentTables();
        Positions positions;
        EXPECT_TRUE(positions.append());
        positions.A_KURZTEXT.assign(QStringLiteral("Zelt"));
        EXPECT_TRUE(positions.UNlock());
    }

    // Opens the table anew for each call and reads its first record, so the result is what has
    // been written, not what the object under test holds.
    static QString storedPicture()
    {
        Positions reader;
        return reader.A_BILDER.value().trimmed();
    }
};

using PositionTables = ::testing::Types<dbAuft_Art, dbRuri_Art>;
TYPED_TEST_SUITE(PositionRecordOperations, PositionTables);

// A name of blanks is refused and the earlier picture stays. Clearing an already empty field still
// counts as success, so the second BildLoeschen() returns true as well.
TYPED_TEST(PositionRecordOperations, StoreAndClearThePictureNameInTheFile)
{
    TypeParam positions;
    EXPECT_TRUE(positions.BildSpeichern(QStringLiteral("C:\\Fotos\\Zelt.neu.jpg")));
    // The this-> is needed because the fixture is a base class that depends on TypeParam; without
    // it the name is not found.
    EXPECT_EQ(this->storedPicture(), QStringLiteral("Zelt.neu.jpg"));
    EXPECT_FALSE(positions.BildSpeichern(QStringLiteral("   ")));
    EXPECT_EQ(this->storedPicture(), QStringLiteral("Zelt.neu.jpg"));
    EXPECT_TRUE(positions.BildLoeschen());
    EXPECT_TRUE(positions.BildLoeschen());
    EXPECT_EQ(this->storedPicture(), QString());
    EXPECT_EQ(positions.RECNO(), 1u);
}

// A second object on the same table holds the lock, which blocks the first one even inside one
// program. Each operation asks once, and the answer No ends its attempts.
TYPED_TEST(PositionRecordOperations, ARefusedLockChangesNothing)
{
    TypeParam positions;
    TypeParam blocker;
    ASSERT_TRUE(blocker.superRLOCK());
    this->m_messages.expectBox(QStringLiteral("Achtung!"), kLockQuestion, MessageAnswer::No);
    EXPECT_FALSE(positions.BildSpeichern(QStringLiteral("Zelt.jpg")));
    this->m_messages.expectBox(QStringLiteral("Achtung!"), kLockQuestion, MessageAnswer::No);
    EXPECT_FALSE(positions.BildLoeschen());
    this->m_messages.expectBox(QStringLiteral("Achtung!"), kLockQuestion, MessageAnswer::No);
    // SaveWin() gives no result to check, so the expected box is the only sign that it met the
    // lock.
    positions.SaveWin();
    this->m_messages.verify();
    // Released only after the three attempts; the stored name is then still the empty one from the
    // fixture.
    blocker.superUNlock();
    EXPECT_EQ(this->storedPicture(), QString());
}

TYPED_TEST(PositionRecordOperations, ANameTheFieldCannotHoldIsRefusedNotCut)
{
    TypeParam positions;
    ASSERT_TRUE(positions.BildSpeichern(QStringLiteral("Zelt.jpg")));
    // 47 letters and ".jpeg" make 52 characters, more than the field takes. The name is refused
    // whole, because a shortened one would point to no file or to a different one.
    const QString tooLong = QString(47, QLatin1Char('x')) + QStringLiteral(".jpeg");
    this->m_messages.expectBox(QStringLiteral("Achtung!"),
                               QStringLiteral("Wert/Feld ->A_BILDER<- konnte nicht gelesen werden.\r\nNochmal versuchen?"),
                               MessageAnswer::No);
    EXPECT_FALSE(positions.BildSpeichern(tooLong));
    this->m_messages.verify();
    EXPECT_EQ(this->storedPicture(), QStringLiteral("Zelt.jpg"));
}

// The edit is made under a lock taken beforehand, and a second object sees it right after
// SaveWin(), with no UNlock() in the test. Field one is compared before and after because saving
// must not alter it.
TYPED_TEST(PositionRecordOperations, SaveWinWritesPendingEditsAndKeepsFieldOne)
{
    TypeParam positions;
    ASSERT_TRUE(positions.RLOCK());
    const QString first = positions.FIELDGET(1).toText();
    positions.A_KURZTEXT.assign(QStringLiteral("Pavillon"));
    positions.SaveWin();
    TypeParam reader;
    EXPECT_EQ(reader.A_KURZTEXT.value().trimmed(), QStringLiteral("Pavillon"));
    EXPECT_EQ(reader.FIELDGET(1).toText(), first);
    EXPECT_EQ(positions.RECNO(), 1u);
}

} // namespace
