// Loads the library as a host does, by file name, and calls functions and class members by their
// exported names.
#include "host_library_fixture.h"
#include "platform/dbf/cdx_index.h"
#include "platform/dbf/table.h"

#include <QDesktopServices>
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
    QUrl opened;
public slots:
    void open(const QUrl& url) { opened = url; }
};

class Lorm00Library : public telv::test::HostLibraryFixture {
protected:
    Lorm00Library() : HostLibraryFixture(LORM00_PATH) {}

    Value method(const char* name, const Value& object, std::vector<Value> args = {})
    {
        args.insert(args.begin(), object);
        return call(name, std::move(args));
    }
};

// A data folder with a table and an empty database list, so that the table check has nothing to ask.
class Lorm00Classes : public Lorm00Library {
protected:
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
        call("AxitGlobal", {});
        Lorm00Library::TearDown();
    }
};

} // namespace

TEST_F(Lorm00Library, TokenByItsExportedName)
{
    const Value r = call("Token", {Value::text("a,b,c"), Value::number(2)});
    ASSERT_EQ(r.type(), ValueType::Text);
    EXPECT_EQ(r.asText(), "b");
}

TEST_F(Lorm00Library, MissingArgumentsTakeTheirDefaults)
{
    const Value r = call("AddMonth", {Value::date(Date::fromYmd(2024, 1, 31))});
    ASSERT_EQ(r.type(), ValueType::Date);
    EXPECT_EQ(r.asDate(), Date::fromYmd(2024, 2, 29));
    EXPECT_EQ(call("Sec2Time", {Value::number(0.5, 1)}).asText(), "");
}

TEST_F(Lorm00Library, ClassMembersAreExportedWithTheirColonNames)
{
    EXPECT_TRUE(exports("IniFile:GetPath"));
    EXPECT_TRUE(exports("IniFile:WriteString"));
    const Value ini = call("IniFile", {Value::text("/nonexistent-folder/telv.ini")});
    ASSERT_EQ(ini.type(), ValueType::Object);
    EXPECT_EQ(call("IniFile:GetPath", {ini, Value::text("DBF"), Value::text("PATH")}).asText(), "");
}

TEST_F(Lorm00Library, ExportsOnlyItsNames)
{
    EXPECT_FALSE(exports("lorm00_Token"));
    EXPECT_TRUE(exports("__AddMonth"));
    EXPECT_TRUE(exports("runden"));
}

TEST_F(Lorm00Library, GlobalValuesThroughTheEngine)
{
    call("SetGlobal", {Value::text("CVERSION"), Value::text("3.1B3    ")});
    EXPECT_EQ(call("GetGlobal", {Value::text("cversion")}).asText(), "3.1B3    ");
    EXPECT_EQ(call("funGlobal_", {Value::text("CVERSION"), Value(), Value::text("kill")}).asText(), "3.1B3    ");
    EXPECT_TRUE(call("GetGlobal", {Value::text("CVERSION")}).isNil());
    EXPECT_TRUE(call("AxitGlobal", {}).isNil());
}

TEST_F(Lorm00Classes, ATableIsWrittenAndReadThroughTheBaseClass)
{
    const Value table = call("dbGrundServer", {Value::text(m_folder.file("KUNDE.dbf").string())});
    ASSERT_EQ(table.type(), ValueType::Object);
    EXPECT_EQ(table.asObject()->typeName(), "DBGRUNDSERVER");
    EXPECT_TRUE(method("dbGrundServer:append", table).asLogic());
    EXPECT_EQ(method("dbGrundServer:FIELDPUT", table, {Value::text("name"), Value::text("Meier")}).asText(), "Meier");
    EXPECT_TRUE(method("dbGrundServer:Commit", table).asLogic());
    EXPECT_TRUE(method("dbGrundServer:UNlock", table).asLogic());
    EXPECT_TRUE(method("dbGrundServer:GoTo", table, {Value::number(1)}).asLogic());
    EXPECT_EQ(method("dbGrundServer:FIELDGET", table, {Value::number(1)}).asText(), "Meier     ");
    EXPECT_TRUE(method("dbGrundServer:Close", table).asLogic());
    EXPECT_TRUE(method("dbGrundServer:FIELDGET", Value::text("kein Objekt"), {Value::text("NAME")}).isNil());
}

TEST_F(Lorm00Classes, TheTableCheckBuildsTheIndexOfTheTagRows)
{
    const Value check = call("DBFPRUEF", {});
    ASSERT_EQ(check.type(), ValueType::Object);
    const auto row = [&](const char* name, const char* block) {
        return Value::array({Value::text(m_folder.file("KUNDE").string()), Value::text(name), Value::text(block),
                             Value::logic(false)});
    };
    EXPECT_TRUE(method("DBFPRUEF:DBFIndex", check,
                       {Value::text(m_folder.withSeparator()), Value::text("KUNDE"), Value::logic(true),
                        Value::array({row("K01", "{|| Upper(_FIELD->NAME) }"), row("K01-DC", "{ || Upper( _FIELD->NAME) }"),
                                      row("K02", "{|| Field->NAME }")})})
                    .asLogic());

    auto table = platform::dbf::Table::open(m_folder.file("KUNDE.dbf").string());
    ASSERT_TRUE(table.ok());
    auto* index = (*table)->index();
    ASSERT_NE(index, nullptr);
    const auto tags = index->tags();
    ASSERT_TRUE(tags.ok());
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
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    std::ofstream(m_folder.file("M_F_LOGO.BMP")).put('B');
    const Value answer = call("PB_WIN", {Value::text("M_F_LOGO.BMP")});
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(answer.type(), ValueType::Logic);
    EXPECT_TRUE(answer.asLogic());
    EXPECT_EQ(catcher.opened, QUrl::fromLocalFile(QString::fromStdString(m_folder.file("M_F_LOGO.BMP").string())));
}

TEST_F(Lorm00Classes, TheErrorLogTakesALine)
{
    EXPECT_TRUE(call("ERROR_APP", {Value::text("Zeile vom Gast")}).asLogic());
    EXPECT_TRUE(std::filesystem::exists(m_folder.file("ERROR_DBF.LOG")));
}

TEST_F(Lorm00Classes, TheProgressDialogReportsTheCancelCommand)
{
    const Value dialog = call("dlgLaufbalken", {Value(), Value::number(1)});
    ASSERT_EQ(dialog.type(), ValueType::Object);
    method("dlgLaufbalken:Count:Assign", dialog, {Value::number(10)});
    EXPECT_FALSE(method("dlgLaufbalken:Update", dialog, {Value::number(5), Value::text("Kunden")}).asLogic());
    method("dlgLaufbalken:ButtonClick", dialog, {Value::number(0x0111), Value::number(1)});
    EXPECT_FALSE(method("dlgLaufbalken:Update", dialog, {Value::number(6)}).asLogic());
    method("dlgLaufbalken:ButtonClick", dialog, {Value::number(0x0111), Value::number(2)});
    EXPECT_TRUE(method("dlgLaufbalken:Update", dialog, {Value::number(7)}).asLogic());
}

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

#include "lorm00_dlopen_test.moc"
