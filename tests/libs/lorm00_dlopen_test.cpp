// Loads the library as a host does, by file name, and calls functions and class members by their
// exported names.
#include "host_library_fixture.h"
#include "platform/dbf/cdx_index.h"
#include "platform/dbf/table.h"

#include <QApplication>
#include <QDesktopServices>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QObject>
#include <QUrl>
#include <filesystem>
#include <fstream>

using platform::runtime::Date;
using platform::runtime::Value;
using platform::runtime::ValueType;

namespace {

// Stands for the desktop's picture editor: records the file it is asked to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Stays empty until open() runs, so a picture call that opens nothing fails the comparison
    // with the expected file.
    QUrl opened;
public slots:
    // QDesktopServices finds this method by the name "open" at run time. It therefore has to
    // remain a slot of a Q_OBJECT class, and renaming it means changing the text given to
    // setUrlHandler too.
    void open(const QUrl& url) { opened = url; }
};

// Runs against the loaded library with no data folder set; tests that need tables use
// Lorm00Classes below.
class Lorm00Library : public telv::test::HostLibraryFixture {
protected:
    // The base class keeps this pointer and makes no copy, so the path must live as long as the
    // fixture.
    Lorm00Library() : HostLibraryFixture(LORM00_PATH) {}

    // Exported class members are plain functions that take their object as first argument. This
    // puts `object` in front of `args`, so that a test lists only the member's own arguments.
    Value method(const char* name, const Value& object, std::vector<Value> args = {})
    {
        args.insert(args.begin(), object);
        return call(name, std::move(args));
    }
};

// A data folder with a table and an empty database list, so that the table check has nothing to ask.
class Lorm00Classes : public Lorm00Library {
protected:
    // The tables are created first, so they are in place when the library learns its folder.
    // useDataFolder() comes last because it calls SetGlobal through the handle that the base SetUp
    // opens.
    void SetUp() override
    {
        ASSERT_TRUE(platform::dbf::Table::create(m_folder.file("TELV_Datenbanken.dbf").string(),
                                                 {{"DB_NAME", 'C', 20, 0}}).ok());
        ASSERT_TRUE(platform::dbf::Table::create(m_folder.file("KUNDE.dbf").string(), {{"NAME", 'C', 10, 0}}).ok());
        Lorm00Library::SetUp();
        useDataFolder();
    }
    void TearDown() override
    {
        // The library stays in memory after dlclose (RTLD_NODELETE), so its global values would
        // carry over into the next test, with DBF still naming this test's folder. The call needs
        // the handle and therefore comes before the base TearDown.
        call("AxitGlobal", {});
        Lorm00Library::TearDown();
    }
};

} // namespace

TEST_F(Lorm00Library, TokenByItsExportedName)
{
    // The separator is left out and falls back to the comma.
    const Value r = call("Token", {Value::text("a,b,c"), Value::number(2)});
    ASSERT_EQ(r.type(), ValueType::Text);
    EXPECT_EQ(r.asText(), "b");
}

TEST_F(Lorm00Library, MissingArgumentsTakeTheirDefaults)
{
    // Without a month count AddMonth goes one month ahead, and 31 January 2024 is cut to 29
    // February.
    const Value r = call("AddMonth", {Value::date(Date::fromYmd(2024, 1, 31))});
    ASSERT_EQ(r.type(), ValueType::Date);
    EXPECT_EQ(r.asDate(), Date::fromYmd(2024, 2, 29));
    // Half a second gives an empty text, not a rounded time.
    EXPECT_EQ(call("Sec2Time", {Value::number(0.5, 1)}).asText(), "");
}

TEST_F(Lorm00Library, ClassMembersAreExportedWithTheirColonNames)
{
    // A name with a colon cannot be a C++ identifier. It exists only as a symbol name, so a lookup
    // by the exact text is the way to check it.
    EXPECT_TRUE(exports("IniFile:GetPath"));
    EXPECT_TRUE(exports("IniFile:WriteString"));
    // The folder does not exist, yet an object is still handed out; reading an entry from it gives
    // an empty text.
    const Value ini = call("IniFile", {Value::text("/nonexistent-folder/telv.ini")});
    ASSERT_EQ(ini.type(), ValueType::Object);
    EXPECT_EQ(call("IniFile:GetPath", {ini, Value::text("DBF"), Value::text("PATH")}).asText(), "");
}

TEST_F(Lorm00Library, ExportsOnlyItsNames)
{
    // The library's symbol table should show the names meant for the host and not the C++ side's
    // own spelling.
    EXPECT_FALSE(exports("lorm00_Token"));
    EXPECT_TRUE(exports("__AddMonth"));
    EXPECT_TRUE(exports("runden"));
}

TEST_F(Lorm00Library, GlobalValuesThroughTheEngine)
{
    call("SetGlobal", {Value::text("CVERSION"), Value::text("3.1B3    ")});
    // Names are found whatever their case, and the trailing blanks of the value survive.
    EXPECT_EQ(call("GetGlobal", {Value::text("cversion")}).asText(), "3.1B3    ");
    // With "kill" as third argument the call still answers the stored value and removes it, as the
    // NIL in the next check shows.
    EXPECT_EQ(call("funGlobal_", {Value::text("CVERSION"), Value(), Value::text("kill")}).asText(), "3.1B3    ");
    EXPECT_TRUE(call("GetGlobal", {Value::text("CVERSION")}).isNil());
    EXPECT_TRUE(call("AxitGlobal", {}).isNil());
}

// Follows one record through append, write, commit, unlock and re-reading, using only exported
// members on the same object.
TEST_F(Lorm00Classes, ATableIsWrittenAndReadThroughTheBaseClass)
{
    const Value table = call("dbGrundServer", {Value::text(m_folder.file("KUNDE.dbf").string())});
    ASSERT_EQ(table.type(), ValueType::Object);
    EXPECT_EQ(table.asObject()->typeName(), "DBGRUNDSERVER");
    EXPECT_TRUE(method("dbGrundServer:append", table).asLogic());
    // The answer is the value as it was passed in, without the padding that reading the field
    // shows later. The field name is found in lower case too.
    EXPECT_EQ(method("dbGrundServer:FIELDPUT", table, {Value::text("name"), Value::text("Meier")}).asText(), "Meier");
    EXPECT_TRUE(method("dbGrundServer:Commit", table).asLogic());
    EXPECT_TRUE(method("dbGrundServer:UNlock", table).asLogic());
    EXPECT_TRUE(method("dbGrundServer:GoTo", table, {Value::number(1)}).asLogic());
    // The field is addressed by its position here. It is 10 characters wide, so the five letters
    // of "Meier" come back with five blanks.
    EXPECT_EQ(method("dbGrundServer:FIELDGET", table, {Value::number(1)}).asText(), "Meier     ");
    EXPECT_TRUE(method("dbGrundServer:Close", table).asLogic());
    // A text in the object's place gives NIL instead of a failure.
    EXPECT_TRUE(method("dbGrundServer:FIELDGET", Value::text("kein Objekt"), {Value::text("NAME")}).isNil());
}

TEST_F(Lorm00Classes, TheTableCheckBuildsTheIndexOfTheTagRows)
{
    const Value check = call("DBFPRUEF", {});
    ASSERT_EQ(check.type(), ValueType::Object);
    // Builds one tag row: table path without extension, tag name, key as a code block in text
    // form, and a logical value. That value is false in all three rows, so the descending order
    // expected below can only come from the tag name.
    const auto row = [&](const char* name, const char* block) {
        return Value::array({Value::text(m_folder.file("KUNDE").string()), Value::text(name), Value::text(block),
                             Value::logic(false)});
    };
    // The three rows differ in how the block is written. The braces and bars go, as do the blanks
    // inside the key: "{ || Upper( _FIELD->NAME) }" becomes "Upper(_FIELD->NAME)". A leading
    // "Field->" is dropped, leaving "NAME", while "_FIELD->" stays. A name ending in "-DC" makes
    // the tag descending.
    EXPECT_TRUE(method("DBFPRUEF:DBFIndex", check,
                       {Value::text(m_folder.withSeparator()), Value::text("KUNDE"), Value::logic(true),
                        Value::array({row("K01", "{|| Upper(_FIELD->NAME) }"), row("K01-DC", "{ || Upper( _FIELD->NAME) }"),
                                      row("K02", "{|| Field->NAME }")})})
                    .asLogic());

    // Opens the table with the platform's own class, so the checks look at the index as it was
    // stored and not at what the check object remembers.
    auto table = platform::dbf::Table::open(m_folder.file("KUNDE.dbf").string());
    ASSERT_TRUE(table.ok());
    auto* index = (*table)->index();
    ASSERT_NE(index, nullptr);
    const auto tags = index->tags();
    ASSERT_TRUE(tags.ok());
    // Has to stop the test when it fails, because the lines below index the first three tags.
    ASSERT_EQ(tags->size(), 3u);
    EXPECT_EQ((*tags)[0].name, "K01");
    EXPECT_FALSE((*tags)[0].descending);
    EXPECT_EQ((*tags)[1].name, "K01-DC");
    EXPECT_EQ((*tags)[1].key, "Upper(_FIELD->NAME)");
    EXPECT_TRUE((*tags)[1].descending);
    EXPECT_EQ((*tags)[2].name, "K02");
    EXPECT_EQ((*tags)[2].key, "NAME");
}

TEST_F(Lorm00Classes, PictureEditingAnswersTrue)
{
    UrlCatcher catcher;
    // Must be in place before PB_WIN runs; otherwise the file would go to the real desktop.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    // The temporary stream closes at the end of the statement, so the file exists with its one
    // byte before the call.
    std::ofstream(m_folder.file("M_F_LOGO.BMP")).put('B');
    const Value answer = call("PB_WIN", {Value::text("M_F_LOGO.BMP")});
    // Taken out before the first ASSERT, because a failing ASSERT leaves the test at once and
    // would skip this line.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(answer.type(), ValueType::Logic);
    EXPECT_TRUE(answer.asLogic());
    // PB_WIN was given a bare file name; the full path shows that it looked in the folder set as
    // DBF.
    EXPECT_EQ(catcher.opened, QUrl::fromLocalFile(QString::fromStdString(m_folder.file("M_F_LOGO.BMP").string())));
}

TEST_F(Lorm00Classes, TheErrorLogTakesALine)
{
    EXPECT_TRUE(call("ERROR_APP", {Value::text("Zeile vom Gast")}).asLogic());
    // The call names no file; the line goes to a fixed log name in the data folder.
    EXPECT_TRUE(std::filesystem::exists(m_folder.file("ERROR_DBF.LOG")));
}

TEST_F(Lorm00Classes, TheProgressDialogReportsTheCancelCommand)
{
    const Value dialog = call("dlgLaufbalken", {Value(), Value::number(1)});
    ASSERT_EQ(dialog.type(), ValueType::Object);
    method("dlgLaufbalken:Count:Assign", dialog, {Value::number(10)});
    EXPECT_FALSE(method("dlgLaufbalken:Update", dialog, {Value::number(5), Value::text("Kunden")}).asLogic());
    // Both ButtonClick calls carry the same message number and differ only in the last value: 1
    // leaves the run going, 2 cancels it.
    method("dlgLaufbalken:ButtonClick", dialog, {Value::number(0x0111), Value::number(1)});
    EXPECT_FALSE(method("dlgLaufbalken:Update", dialog, {Value::number(6)}).asLogic());
    method("dlgLaufbalken:ButtonClick", dialog, {Value::number(0x0111), Value::number(2)});
    // Update answers true once the run is cancelled. Step 7 of 10 is short of the end, so the
    // answer cannot come from having finished.
    EXPECT_TRUE(method("dlgLaufbalken:Update", dialog, {Value::number(7)}).asLogic());
}

// Only looks the names up and calls none of them, so no dialog or table object is needed. Symbol
// lookup respects case, so "UNlock" and "superFLOCK" must be spelled just so.
TEST_F(Lorm00Classes, EveryMemberOfTheClassesIsExported)
{
    for (const char* name :
         {"dlgLaufbalken_vo", "dlgLaufbalken_vo:INIT", "dlgLaufbalken:Init", "dlgLaufbalken:NextStep:Assign",
          "dlgLaufbalken:EnableCancel", "dlgLaufbalken:pshCancel", "DBFPRUEF:INIT", "DBFPRUEF:DBFPack",
          "dbGrundServer:Init", "dbGrundServer:DELETE", "dbGrundServer:FLOCK", "dbGrundServer:FehlerProtokoll",
          "dbGrundServer:GoBottom", "dbGrundServer:GoTop", "dbGrundServer:NochmalVersuchen", "dbGrundServer:RLOCK",
          "dbGrundServer:RestoreDBStatus", "dbGrundServer:SaveDBStatus", "dbGrundServer:superFLOCK",
          "dbGrundServer:superRLOCK", "dbGrundServer:superUNlock"})
        EXPECT_TRUE(exports(name)) << name;
}

TEST_F(Lorm00Library, EveryNameOfItsExportListIsExported)
{
    // EXPECT lets the loop run on, so a single run reports all missing names. An export that is
    // not listed here goes unnoticed; a new one has to be added by hand.
    for (const char* name :
         {"AddMonth", "__AddMonth", "AddSec", "Beep", "BoM", "BoQ", "BoY", "C2DoW", "C2Mon", "CheckPath", "CreateDirectory",
          "DiffSec", "DMY", "EoM", "EoQ", "EoY", "FileDrive", "IsLeap", "KillGlobal", "LenoMon", "LORM01", "NoQ", "Sec2Time",
          "SystemDirectory", "Time2Sec", "Token", "Week", "WindowsDirectory", "WoM", "AddGlobal", "AxitGlobal", "funGlobal_",
          "GetGlobal", "IsInstanceInList", "SetGlobal", "IniFile", "IniFile:DeleteEntry", "IniFile:DeleteSection",
          "IniFile:GetInt", "IniFile:GetLogic", "IniFile:GetPath", "IniFile:GetSection", "IniFile:GetString",
          "IniFile:GetStringCrypt", "IniFile:GetStringOem", "IniFile:GetStringProper", "IniFile:GetStringUpper",
          "IniFile:Init", "IniFile:WriteInt", "IniFile:WriteLogic", "IniFile:WriteString", "IniFile:WriteStringCrypt",
          "IniFile:WriteStringOem", "IniFile:WriteStringProper", "IniFile:WriteStringUpper", "WinIniFile", "WinIniFile:Init",
          "WCrypt", "DeCrypt", "Usual2Logic", "String2Array", "runden", "DoneBeep", "IsOpenDBF", "MEIN_INTERNET", "GetScreenX",
          "GetScreenY", "Edit:SetReadOnly", "Edit:SetReadWrite", "FileBase", "FileExt", "FilePath", "TempFilename",
          "TempDirectory", "PB_WIN", "MakeDate", "__MakeDate", "Celebrate", "dlgLaufbalken_vo", "dlgLaufbalken_vo:INIT",
          "dlgLaufbalken", "dlgLaufbalken:ButtonClick", "dlgLaufbalken:Count:Assign", "dlgLaufbalken:EnableCancel",
          "dlgLaufbalken:NextStep:Assign", "dlgLaufbalken:pshCancel", "dlgLaufbalken:Update", "dlgLaufbalken:Init",
          "DrawShellBitMap", "GradientFill", "PEDrawText", "CentreBitMap", "MdiClientWinProc", "SubClassWindow", "DBFPRUEF",
          "DBFPRUEF:INIT", "DBFPRUEF:DBFIndex", "DBFPRUEF:DBFPack", "dbGrundServer", "dbGrundServer:Init",
          "dbGrundServer:Close", "dbGrundServer:Commit", "dbGrundServer:DELETE", "dbGrundServer:FIELDGET",
          "dbGrundServer:FIELDPUT", "dbGrundServer:FLOCK", "dbGrundServer:FehlerProtokoll", "dbGrundServer:GoBottom",
          "dbGrundServer:GoTo", "dbGrundServer:GoTop", "dbGrundServer:NochmalVersuchen", "dbGrundServer:PgbAdvance",
          "dbGrundServer:RLOCK", "dbGrundServer:RestoreDBStatus", "dbGrundServer:SaveDBStatus", "dbGrundServer:UNlock",
          "dbGrundServer:append", "dbGrundServer:superFLOCK", "dbGrundServer:superRLOCK", "dbGrundServer:superUNlock",
          "ERROR_APP"})
        EXPECT_TRUE(exports(name)) << name;
}

TEST_F(Lorm00Library, AnEditBecomesReadOnlyAndEditableByItsHandle)
{
    QLineEdit edit;
    edit.show();
    // Window handles travel as numbers. A double holds whole numbers exactly up to 2^53, which the
    // comparison below relies on.
    const Value handle = Value::number(double(edit.winId()));
    // The handle itself is the answer, whether or not a window was found: the last check passes 0
    // and gets 0 back.
    EXPECT_EQ(call("Edit:SetReadOnly", {handle}).asNumber(), handle.asNumber());
    EXPECT_TRUE(edit.isReadOnly());
    call("Edit:SetReadWrite", {handle});
    EXPECT_FALSE(edit.isReadOnly());
    EXPECT_TRUE(call("Edit:SetReadOnly", {Value::number(0)}).asNumber() == 0) << "no window, nothing done";
}

TEST_F(Lorm00Library, TheMdiClientPaintsTheGradientTheTitleAndPictures)
{
    QMdiArea area;
    area.resize(300, 200);
    area.show();
    const Value handle = Value::number(double(area.winId()));
    // Only the library's own window procedure is accepted by name; a foreign name is refused.
    EXPECT_FALSE(call("SubClassWindow", {handle, Value::text("FremdeProzedur")}).asLogic());
    ASSERT_TRUE(call("SubClassWindow", {handle, Value::text("MdiClientWinProc")}).asLogic());
    // The title text goes in with message 1025; message 15 in the next call then paints, and the
    // checks below look at the result.
    EXPECT_EQ(call("MdiClientWinProc", {handle, Value::number(1025), Value::text("Telv"), Value::number(0)}).asNumber(), 0);
    call("MdiClientWinProc", {handle, Value::number(15), Value(), Value()});
    QImage shown = area.viewport()->grab().toImage();
    // The gradient runs from this colour in the top left corner to black in the bottom right one.
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(0, 254, 254));
    EXPECT_EQ(shown.pixelColor(299, shown.height() - 1), QColor(0, 0, 0));
    // Counts white pixels along the middle row. The shape of the letters depends on the installed
    // font, so one white pixel is enough to prove a title.
    int white = 0;
    for (int x = 0; x < shown.width(); ++x)
        white += shown.pixelColor(x, shown.height() / 2) == QColor(Qt::white);
    EXPECT_GT(white, 0) << "the title";

    // Tiles of 10 by 10 start at the top left corner, so column 295 belongs to the tile from 290
    // to 299. The bottom row is checked with it.
    QImage tile(10, 10, QImage::Format_RGB32);
    tile.fill(Qt::red);
    const std::string tileFile = m_folder.file("kachel.png").string();
    ASSERT_TRUE(tile.save(QString::fromStdString(tileFile)));
    call("DrawShellBitMap", {handle, Value(), Value::text(tileFile)});
    shown = area.viewport()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(295, shown.height() - 1), QColor(Qt::red)) << "the last partial tiles";

    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const std::string pictureFile = m_folder.file("bild.png").string();
    ASSERT_TRUE(picture.save(QString::fromStdString(pictureFile)));
    call("CentreBitMap", {handle, Value(), Value::text(pictureFile)});
    shown = area.viewport()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::blue));
    // The corner was red from the tiling before. Neither blue nor red means that the picture was
    // not stretched and that the old tiles are gone.
    EXPECT_NE(shown.pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_NE(shown.pixelColor(0, 0), QColor(Qt::red)) << "the area is cleared around the picture";

    call("GradientFill", {handle, Value()});
    // The corner still shows the first gradient colour, so drawing the title leaves the background
    // alone.
    call("PEDrawText", {handle, Value(), Value::text("Telv")});
    shown = area.viewport()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(0, 254, 254));
}

TEST_F(Lorm00Classes, ARecordLoopAdvancesTheProgressDialog)
{
    const Value table = call("dbGrundServer", {Value::text(m_folder.file("KUNDE.dbf").string())});
    const Value dialog = call("dlgLaufbalken", {Value(), Value::number(1)});
    method("dlgLaufbalken:Count:Assign", dialog, {Value::number(10)});
    EXPECT_FALSE(method("dlgLaufbalken:Update", dialog, {Value::number(2)}).asLogic());
    // PgbAdvance adds to the position that Update set: 2 + 3 makes 5 of 10, which the painted bar
    // must show.
    EXPECT_TRUE(method("dbGrundServer:PgbAdvance", table, {dialog, Value::number(3)}).asLogic());
    QWidget* shown = nullptr;
    // The dialog's value gives no access to its window, so it is looked up among the application's
    // top-level windows by object name.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("dlgLaufbalken_vo"))
            shown = window;
    ASSERT_NE(shown, nullptr);
    shown->show();
    const QWidget* bar = shown->findChild<QWidget*>(QStringLiteral("SLEANZEIGE"));
    ASSERT_NE(bar, nullptr);
    const QImage painted = shown->grab().toImage();
    const int y = bar->geometry().center().y();
    // Leaves out two pixels on each side for the bar's edge, hence the 4 taken from the width.
    const int left = bar->geometry().left() + 2;
    const int width = bar->geometry().width() - 4;
    // At five of ten the filled part ends at 50 percent. Probing at 45 and 55 percent leaves room
    // for rounding on both sides of that edge.
    EXPECT_EQ(painted.pixelColor(left + width * 45 / 100, y), QColor(Qt::blue)) << "five of ten done";
    EXPECT_NE(painted.pixelColor(left + width * 55 / 100, y), QColor(Qt::blue));
    // A target that is not an object is answered with false.
    EXPECT_FALSE(method("dbGrundServer:PgbAdvance", table, {Value::text("kein Ziel"), Value::number(1)}).asLogic());
    method("dbGrundServer:Close", table);
}

#include "lorm00_dlopen_test.moc"
