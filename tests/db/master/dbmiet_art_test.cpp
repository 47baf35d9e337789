/*
 * Stores, finds and clears the picture name of rental articles, and checks saving and the search
 * by id and number. Only the bare file name goes into A_BILDER; BildDatei joins it to the folder
 * held in the global BILDER. The writing methods lock the record themselves and ask the user when
 * another object holds it. Clearing a picture empties the field and leaves the file alone.
 */
#include "db/master/dbmiet_art.h"

#include "master_fixture.h"
#include "util/global_store.h"

#include <fstream>

using platform::dataserver::FieldValue;

namespace {

class Articles : public telv::test::MasterFixture {
protected:
    void SetUp() override
    {
        runCheck({"MIET_ART"});
        // BildDatei puts the name straight behind this value, so it has to end with a separator.
        SETGLOBAL("BILDER", platform::runtime::Value::text(m_folder.withSeparator() + "bilder/"));
    }
};

struct PictureCase {
    const char* path;
    const char* stored;  // nullptr: refused, nothing written
};

// Folders, drive and outer blanks fall away whichever separator is used, and a point in a folder
// name does not count as part of the file name. What is left must be a real name: nothing, or
// points alone, is refused.
const PictureCase kPictureNames[] = {
    {"C:\\Fotos\\Zelt.JPG", "Zelt.JPG"},
    {"  D:\\Bilder\\zelt.gross.jpg  ", "zelt.gross.jpg"},
    {"D:\\Bilder\\zelt.klein.jpg", "zelt.klein.jpg"},
    {"C:\\Fotos\\Zelt", "Zelt"},
    {"Zelt.jpg", "Zelt.jpg"},
    {"C:Zelt.jpg", "Zelt.jpg"},
    {"/home/verleih/bilder/Tisch.png", "Tisch.png"},
    {"..\\..\\etc\\passwd", "passwd"},
    {"bilder/../../geheim.txt", "geheim.txt"},
    {"C:\\Fo.tos\\Zelt", "Zelt"},
    {"C:\\Fotos\\..", nullptr},
    {"C:\\Fotos\\.", nullptr},
    {"C:\\Fotos\\", nullptr},
    {"...", nullptr},
    {"", nullptr},
    {"    ", nullptr},
};

TEST_F(Articles, BildSpeichernStoresTheBareNameOfThePicture)
{
    dbMiet_Art artikel;
    appendRecord(artikel, {{"A_ART_NR", "ZELT"}, {"A_BILDER", "alt.jpg"}});
    for (const PictureCase& c : kPictureNames) {
        SCOPED_TRACE(c.path);
        // Each case starts again from "alt.jpg", so a refused path can be told by the old name
        // still being there.
        ASSERT_TRUE(artikel.BildLoeschen());
        ASSERT_TRUE(artikel.RLOCK());
        artikel.A_BILDER.assign(QStringLiteral("alt.jpg"));
        ASSERT_TRUE(artikel.UNlock());
        EXPECT_EQ(artikel.BildSpeichern(QString::fromLatin1(c.path)), c.stored != nullptr);
        EXPECT_EQ(artikel.A_BILDER.value().trimmed(), QString::fromLatin1(c.stored ? c.stored : "alt.jpg"));
    }
}

TEST_F(Articles, BildSpeichernRefusesANameLongerThanTheField)
{
    dbMiet_Art artikel;
    appendRecord(artikel, {{"A_ART_NR", "ZELT"}});
    // With ".jpg" the name has 50 characters and fills the field exactly, which is why it is
    // compared without trimming. ".jpeg" makes 51 and is refused, leaving the former name.
    const QString name = QString(46, QLatin1Char('z'));
    ASSERT_TRUE(artikel.BildSpeichern(QStringLiteral("C:\\") + name + QStringLiteral(".jpg")));
    EXPECT_EQ(artikel.A_BILDER.value(), name + QStringLiteral(".jpg"));
    EXPECT_FALSE(artikel.BildSpeichern(QStringLiteral("C:\\") + name + QStringLiteral(".jpeg")));
    EXPECT_EQ(artikel.A_BILDER.value(), name + QStringLiteral(".jpg"));
}

TEST_F(Articles, PictureFileIsFoundInThePicturesFolderOnly)
{
    dbMiet_Art artikel;
    // Written past BildSpeichern, as an older or foreign record might hold it. BildDatei must
    // reduce the stored text to its bare name again, or the path would lead out of the pictures
    // folder.
    appendRecord(artikel, {{"A_ART_NR", "ZELT"}, {"A_BILDER", "..\\..\\x.jpg"}});
    const QString folder = QString::fromStdString(m_folder.withSeparator()) + QStringLiteral("bilder/");
    EXPECT_EQ(artikel.BildDatei(), folder + QStringLiteral("x.jpg"));
    ASSERT_TRUE(artikel.BildSpeichern(QStringLiteral("Zelt.jpg")));
    EXPECT_EQ(artikel.BildDatei(), folder + QStringLiteral("Zelt.jpg"));
    // No file name remains of "..", so the result is empty and not the folder itself. An empty
    // field gives the same.
    appendRecord(artikel, {{"A_ART_NR", "TISCH"}, {"A_BILDER", ".."}});
    EXPECT_EQ(artikel.BildDatei(), QString());
    appendRecord(artikel, {{"A_ART_NR", "STUHL"}});
    EXPECT_EQ(artikel.BildDatei(), QString());
}

TEST_F(Articles, BildLoeschenEmptiesTheFieldAndKeepsTheFile)
{
    std::filesystem::create_directory(m_folder.file("bilder"));
    std::ofstream(m_folder.file("bilder/Zelt.jpg")) << "bild";
    dbMiet_Art artikel;
    appendRecord(artikel, {{"A_ART_NR", "ZELT"}, {"A_BILDER", "Zelt.jpg"}});
    EXPECT_TRUE(artikel.BildLoeschen());
    EXPECT_EQ(artikel.A_BILDER.value().trimmed(), QString());
    EXPECT_TRUE(fileExists("bilder/Zelt.jpg"));
    // Clearing an empty field succeeds, so callers need not check for a picture first.
    EXPECT_TRUE(artikel.BildLoeschen());
}

TEST_F(Articles, PictureMethodsRefuseALockedRecord)
{
    dbMiet_Art artikel;
    appendRecord(artikel, {{"A_ART_NR", "ZELT"}, {"A_BILDER", "Zelt.jpg"}});
    dbMiet_Art other;
    // Both objects stand on the only record, so this lock meets all three calls below. Each one
    // needs its own expected box, set before the call.
    ASSERT_TRUE(other.RLOCK());
    const QString question = QStringLiteral("Datensatz konnte nicht gesperrt werden.\r\nNochmal versuchen?");
    m_messages.expectBox(QStringLiteral("Achtung!"), question, platform::gui::MessageAnswer::No);
    EXPECT_FALSE(artikel.BildSpeichern(QStringLiteral("Tisch.jpg")));
    m_messages.expectBox(QStringLiteral("Achtung!"), question, platform::gui::MessageAnswer::No);
    EXPECT_FALSE(artikel.BildLoeschen());
    m_messages.expectBox(QStringLiteral("Achtung!"), question, platform::gui::MessageAnswer::No);
    artikel.SaveWin();
    ASSERT_TRUE(other.UNlock());
    EXPECT_EQ(artikel.A_BILDER.value().trimmed(), QStringLiteral("Zelt.jpg"));
}

// Without pending edits SaveWin must neither move the record nor change a value; a newly opened
// object confirms this from the table.
TEST_F(Articles, SaveWinRewritesTheRecordUnchanged)
{
    dbMiet_Art artikel;
    appendRecord(artikel, {{"A_ART_NR", "ZELT"}, {"A_PREIS", 12.5}, {"A_ART_ID", 7}});
    const auto recno = artikel.RECNO();
    artikel.SaveWin();
    EXPECT_EQ(artikel.RECNO(), recno);
    artikel.Close();
    dbMiet_Art again;
    EXPECT_EQ(again.A_ART_NR.value(), QStringLiteral("ZELT      "));
    EXPECT_EQ(again.A_PREIS.value(), 12.5);
    EXPECT_EQ(again.A_ART_ID.value(), 7.0);
}

TEST_F(Articles, A10KeyIsTheIdRightAlignedInNineCharacters)
{
    dbMiet_Art artikel;
    // Appended out of sequence, so record order cannot pass for the order of the tag.
    for (int id : {10, 7, 9})
        appendRecord(artikel, {{"A_ART_NR", QString::number(id)}, {"A_ART_ID", id}});
    ASSERT_TRUE(artikel.SETORDER(QStringLiteral("A10")));
    // The blanks in front make text sort like numbers: as bare text, "10" would come before "7".
    // Every search under A10 needs idText for the same reason, and the plain "7" below finds
    // nothing.
    EXPECT_EQ(dbMiet_Art::idText(7), QStringLiteral("        7"));
    EXPECT_EQ(dbMiet_Art::idText(123456789), QStringLiteral("123456789"));
    EXPECT_TRUE(artikel.SEEK(FieldValue(dbMiet_Art::idText(7)), false));
    EXPECT_EQ(artikel.A_ART_ID.value(), 7.0);
    EXPECT_FALSE(artikel.SEEK(FieldValue(QStringLiteral("7")), false));
    for (const QString& tag : {QStringLiteral("A10"), QStringLiteral("A09")}) {
        ASSERT_TRUE(artikel.SETORDER(tag));
        std::vector<double> ids;
        for (artikel.GoTop(); !artikel.EoF(); artikel.Skip())
            ids.push_back(artikel.A_ART_ID.value());
        EXPECT_EQ(ids, (std::vector<double>{7, 9, 10})) << tag.toStdString();
    }
}

// The field keeps the number as typed, while the key of A01 is in upper case. The text searched
// for must therefore be in upper case too.
TEST_F(Articles, ArticleNumberTypedInLowerCaseIsFoundInUpperCase)
{
    dbMiet_Art artikel;
    appendRecord(artikel, {{"A_ART_NR", "zelt-4"}});
    ASSERT_EQ(artikel.OrderName(), QStringLiteral("A01"));
    EXPECT_TRUE(artikel.SEEK(FieldValue(QStringLiteral("ZELT-4")), false));
}

} // namespace
