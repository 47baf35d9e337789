// Article pictures: the size check against the picture area, the copy into the pictures folder
// under the file's whole name, stored names looked up only in that folder, and the edit page's
// import, display, warning, removal and full-size view.
#include "article_fixture.h"
#include "articles/dtamietartikel.h"
#include "articles/dtamietartikelgrossbild.h"
#include "articles/picture_files.h"

#include "shell/winshell.h"
#include "util/mydib.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <fstream>

using platform::gui::MessageAnswer;
using telv::test::ArticleFixture;
using telv::test::StoredRecord;

namespace {

// The end of the question about the size. The tests put "Das Bild " and the full path of the file
// in front of it.
const QString kTooLarge = QStringLiteral(" ist zu groß! Das Bild kann verzerrt dargestellt werden, soll es dennoch eingelesen werden?");

// Fixture for the picture functions, with a source folder apart from the pictures folder. A file
// found by inPictures() must therefore have been copied there, since sourceFile() writes to the
// source folder alone.
class Pictures : public ArticleFixture {
protected:
    Pictures() : source(folder.work().path() / "fotos") { std::filesystem::create_directory(source); }

    // Writes a picture of the given size and returns its full path. A second call with the same
    // name replaces the file, which the tests use to tell an old picture from a new one by its
    // size.
    QString sourceFile(const std::string& name, int width, int height) const
    {
        writePicture(source / name, width, height);
        return QString::fromStdString((source / name).string());
    }
    bool inPictures(const std::string& name) const { return std::filesystem::exists(picturesPath() / name); }

    std::filesystem::path source;
};

// One picture size and what the check should do with it. The answer counts only when asked is
// true; in the other rows it is a filler.
struct SizeCase {
    int width, height;
    bool asked;
    MessageAnswer answer;
    bool accepted;
};

} // namespace

TEST_F(Pictures, SizeCheckAsksOnlyAbove155By197)
{
    // The limits themselves still pass, and one pixel more on either side asks. 190 x 150 covers
    // less area than 155 x 197 (28500 against 30535) but is too wide, so each side counts for
    // itself and the picture is not turned.
    const SizeCase cases[] = {
        {150, 190, false, MessageAnswer::Ok, true}, {155, 197, false, MessageAnswer::Ok, true},
        {190, 150, true, MessageAnswer::Yes, true}, {156, 197, true, MessageAnswer::No, false},
        {155, 198, true, MessageAnswer::Yes, true},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const QString file = sourceFile("bild.png", c.width, c.height);
        if (c.asked)
            messages.expectBox(QStringLiteral("Hinweis!"), QStringLiteral("Das Bild ") + file + kTooLarge, c.answer);
        // The path goes in with blanks around it, while the question above shows it without them.
        // The check has to trim it before it opens the file.
        EXPECT_EQ(CHECK_BILDGROESSE(nullptr, QStringLiteral("  ") + file + QStringLiteral(" "), kPictureWidth, kPictureHeight),
                  c.accepted);
        // Checked inside the loop, so that a question that did not come is reported with the size
        // it belongs to.
        messages.verify();
    }
    // A missing file and one that is no picture are both refused without a message.
    EXPECT_FALSE(CHECK_BILDGROESSE(nullptr, QString::fromStdString((source / "fehlt.png").string()), 155, 197));
    // The stream is a temporary and closes at the end of this statement, so the text is on disk
    // before the check reads it.
    std::ofstream(source / "text.png") << "kein Bild";
    EXPECT_FALSE(CHECK_BILDGROESSE(nullptr, QString::fromStdString((source / "text.png").string()), 155, 197));
    EXPECT_EQ(GETBILDGROESSE(nullptr, sourceFile("b.jpg", 40, 30)), QSize(40, 30));
}

TEST_F(Pictures, CopiesUnderTheWholeNameAndAsksBeforeReplacing)
{
    // Both names begin with zelt and end in .jpg. Were the name cut at its first dot, both would
    // become zelt.jpg and the second copy would run into the first.
    const QString first = sourceFile("zelt.gross.jpg", 20, 20);
    const QString second = sourceFile("zelt.klein.jpg", 30, 30);
    EXPECT_TRUE(KOPIERE_BILD_NACH_TELV_ZEZEDAZO(nullptr, first));
    EXPECT_TRUE(KOPIERE_BILD_NACH_TELV_ZEZEDAZO(nullptr, second));
    EXPECT_TRUE(inPictures("zelt.gross.jpg"));
    EXPECT_TRUE(inPictures("zelt.klein.jpg"));
    EXPECT_FALSE(inPictures("zelt.jpg"));

    const QString question = QStringLiteral("Das Bild zelt.gross.jpg gibt es schon soll das vorhandene Bild überschrieben werden?");
    // Replaces the source file by one of 50 x 40. The size in the pictures folder then tells
    // whether the copy took place: still 20 x 20 after No, 50 x 40 after Yes.
    const QString again = sourceFile("zelt.gross.jpg", 50, 40);
    messages.expectBox(QStringLiteral("Hinweis!"), question, MessageAnswer::No);
    EXPECT_FALSE(KOPIERE_BILD_NACH_TELV_ZEZEDAZO(nullptr, again));
    EXPECT_EQ(GETBILDGROESSE(nullptr, picturePath(QStringLiteral("zelt.gross.jpg"))), QSize(20, 20));
    messages.expectBox(QStringLiteral("Hinweis!"), question, MessageAnswer::Yes);
    EXPECT_TRUE(KOPIERE_BILD_NACH_TELV_ZEZEDAZO(nullptr, again));
    EXPECT_EQ(GETBILDGROESSE(nullptr, picturePath(QStringLiteral("zelt.gross.jpg"))), QSize(50, 40));

    // The source is the very file the copy would write to. It is refused with its own message, and
    // the question about replacing does not come.
    const QString itself = pictures() + QStringLiteral("zelt.klein.jpg");
    messages.expectBox(QStringLiteral("Hinweis!"), QStringLiteral("Das Bild  > ") + itself + QStringLiteral(" < kann sich nicht selbst Importiren!"));
    EXPECT_FALSE(KOPIERE_BILD_NACH_TELV_ZEZEDAZO(nullptr, itself));
}

TEST_F(Pictures, StoredNamesAreLookedUpInThePicturesFolderOnly)
{
    // The stored name and the file it leads to. What stands before the last slash, backslash or
    // colon is dropped, so C:bild.bmp becomes bild.bmp. A null pointer marks the names that leave
    // no file and give an empty path.
    const std::pair<const char*, const char*> cases[] = {
        {"zelt.jpg", "zelt.jpg"},   {"..\\..\\etc\\passwd", "passwd"}, {"../../geheim.png", "geheim.png"},
        {"C:bild.bmp", "bild.bmp"}, {"..", nullptr},                    {"", nullptr},
    };
    for (const auto& [stored, file] : cases)
        EXPECT_EQ(picturePath(QString::fromLatin1(stored)), file ? pictures() + QString::fromLatin1(file) : QString()) << stored;
}

namespace {

// Adds an article without a picture and a window already on its edit page, so that a test can
// start with the import. The tests compare two results of one action: the name stored in the
// record and what the page shows.
class PicturePage : public Pictures {
protected:
    PicturePage()
    {
        addArticles({{"Z1", "Zelt", 100, 1}});
        window = new DTAMIETARTIKEL(&shell);
        shell.showChild(window);
        window->MENUCOMMAND(QStringLiteral("PSHTAB2"));
    }
    TABMIETARTIKELEDIT1& page() const { return window->editPage(); }
    // Reads the table, not the page, so it shows what was really written. The fixture's one
    // article is the first record.
    QString storedPicture() const { return storedArticles({"A_BILDER"}).front().value("A_BILDER"); }
    // Asks isHidden() because the shell is never shown here. isVisible() would be false for every
    // control, whether the page hides it or not.
    bool shown(const char* name) const { return !page().control<QWidget>(QString::fromLatin1(name))->isHidden(); }
    QString nameText() const { return page().control<QLabel>(QStringLiteral("BILDNAME"))->text(); }

    WINSHELL shell;
    DTAMIETARTIKEL* window = nullptr;
};

} // namespace

TEST_F(PicturePage, ImportsPngJpegAndBmpAndShowsThem)
{
    EXPECT_EQ(nameText(), "Bild: ");
    EXPECT_FALSE(shown("CUSTOMCONTROL1"));
    EXPECT_FALSE(shown("PSHGROSSBILD"));
    EXPECT_FALSE(shown("PSHDELBMP"));
    EXPECT_TRUE(shown("PSHIMPORTBMP"));
    // The three pictures follow one another without a removal in between, so each import also has
    // to replace the name and the picture of the one before.
    for (const char* name : {"zelt.png", "zelt.foto.jpg", "zelt.bmp"}) {
        SCOPED_TRACE(name);
        // 120 x 150 lies within the limits, so the chooser is the only dialog to expect.
        messages.expectChooser(sourceFile(name, 120, 150));
        page().control<QPushButton>(QStringLiteral("PSHIMPORTBMP"))->click();
        EXPECT_EQ(storedPicture(), QString::fromLatin1(name));
        EXPECT_TRUE(inPictures(name));
        EXPECT_EQ(nameText(), QStringLiteral("Bild: ") + QString::fromLatin1(name));
        EXPECT_TRUE(shown("CUSTOMCONTROL1"));
        EXPECT_FALSE(page().control<MyDib>(QStringLiteral("CUSTOMCONTROL1"))->BitMap().isNull());
        EXPECT_TRUE(page().control<MyDib>(QStringLiteral("CUSTOMCONTROL1"))->StretchMode());
        EXPECT_FALSE(shown("TXTVERZERRT"));
        EXPECT_TRUE(shown("PSHGROSSBILD"));
    }
}

TEST_F(PicturePage, ALargerPictureIsImportedAfterTheQuestionAndWarnedAbout)
{
    // One pixel wider than the picture area, the smallest excess that asks.
    const QString file = sourceFile("gross.png", 156, 197);
    // The order matters: the file is chosen first and the question follows. After No the file is
    // not copied and the record keeps its empty name.
    messages.expectChooser(file).expectBox(QStringLiteral("Hinweis!"), QStringLiteral("Das Bild ") + file + kTooLarge,
                                          MessageAnswer::No);
    page().PSHIMPORTBMP();
    EXPECT_EQ(storedPicture(), "");
    EXPECT_FALSE(inPictures("gross.png"));
    messages.expectChooser(file).expectBox(QStringLiteral("Hinweis!"), QStringLiteral("Das Bild ") + file + kTooLarge,
                                          MessageAnswer::Yes);
    page().PSHIMPORTBMP();
    EXPECT_EQ(storedPicture(), "gross.png");
    // The warning stays on the page after the import, because the picture is larger than the area
    // it is shown in.
    EXPECT_TRUE(shown("TXTVERZERRT"));
    // An empty name from the chooser stands for a cancel. The earlier picture has to remain.
    messages.expectChooser(QString());
    page().PSHIMPORTBMP();  // cancelled: nothing changes
    EXPECT_EQ(storedPicture(), "gross.png");
}

TEST_F(PicturePage, ANameLongerThanTheFieldIsRefusedBeforeTheCopy)
{
    // 47 letters and the four characters of .png make 51, one more than the 50 allowed. The
    // picture is small, so the question about its size cannot come first.
    std::string name(47, 'z');
    name += ".png";
    messages.expectChooser(sourceFile(name, 10, 10))
        .expectBox(QStringLiteral("Hinweis!"), QStringLiteral("Der Name des Bildes ist zu lang: höchstens 50 Zeichen."));
    page().PSHIMPORTBMP();
    EXPECT_FALSE(inPictures(name));
    EXPECT_EQ(storedPicture(), "");
}

TEST_F(PicturePage, RemovingClearsTheNameAndKeepsTheFile)
{
    messages.expectChooser(sourceFile("tisch.png", 100, 100));
    page().PSHIMPORTBMP();
    // Clears the name in the article alone. The file stays in the pictures folder, which is why
    // the same import further down has to ask about replacing it.
    page().control<QPushButton>(QStringLiteral("PSHDELBMP"))->click();
    EXPECT_EQ(storedPicture(), "");
    EXPECT_TRUE(inPictures("tisch.png"));
    EXPECT_EQ(nameText(), "Bild: ");
    EXPECT_FALSE(shown("CUSTOMCONTROL1"));
    EXPECT_FALSE(shown("PSHDELBMP"));
    messages.expectChooser(sourceFile("tisch.png", 100, 100))
        .expectBox(QStringLiteral("Hinweis!"), QStringLiteral("Das Bild tisch.png gibt es schon soll das vorhandene Bild überschrieben werden?"),
                   MessageAnswer::Yes);
    page().PSHIMPORTBMP();
    EXPECT_EQ(storedPicture(), "tisch.png");
}

TEST_F(PicturePage, FullSizeViewShowsThePictureAtItsOwnSize)
{
    // Both sides exceed the limits, so the import asks first. The picture on the page would be
    // distorted, which gives the full-size view something to show.
    messages.expectChooser(sourceFile("anhaenger.jpg", 300, 200))
        .expectBox(QStringLiteral("Hinweis!"), QStringLiteral("Das Bild ") + QString::fromStdString((source / "anhaenger.jpg").string()) + kTooLarge,
                   MessageAnswer::Yes);
    page().PSHIMPORTBMP();
    // Has to be set up before the click below. The function is given the open view, checks that
    // the picture keeps its 300 x 200 without stretching, and leaves it through PSHOK.
    messages.expectDialog<DTAMIETARTIKELGROSSBILD>(QStringLiteral("dtaMietArtikelGrossBild_VO"), [](DTAMIETARTIKELGROSSBILD& view) {
        EXPECT_EQ(view.windowTitle(), "Bild: anhaenger.jpg");
        EXPECT_EQ(view.picture()->BitMap().size(), QSize(300, 200));
        EXPECT_FALSE(view.picture()->StretchMode());
        view.PSHOK();
    });
    page().control<QPushButton>(QStringLiteral("PSHGROSSBILD"))->click();
}
