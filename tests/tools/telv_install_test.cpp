// Makes data folders with the installer program and reads them back with dbftool, as an
// administrator would.
#include "db/database/database.h"
#include "tools/telv_install.h"

#include "platform/dbf/file_finder.h"
#include "station_settings.h"
#include "system_table_expectations.h"
#include "temp_data_folder.h"

#include <QProcess>
#include <QStringList>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// A status of -1 stands for a program that did not exit normally. No test here expects it, so a
// crash fails the status checks.
struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

ProgramRun runProgram(const char* program, const QStringList& args)
{
    QProcess process;
    process.start(QString::fromUtf8(program), args);
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

// One installation made by the real program serves all tests of this fixture. They read it back
// through dbftool or as raw bytes and must leave it as it is, because the tests after them use the
// same folder.
class FreshDataFolder : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_folder = new telv::test::TempDataFolder;
        // The status is only stored here and asserted in
        // EverySystemTableHasItsDocumentedStructure, so look at that test first when many fail
        // together.
        s_install = runProgram(TELV_INSTALL_PATH, {QString::fromStdString(s_folder->path().string())}).status;
    }
    static void TearDownTestSuite()
    {
        delete s_folder;
        s_folder = nullptr;
    }

    // The folder's file of that name, found without regard to case; empty when there is none.
    static std::string file(const std::string& name)
    {
        return platform::dbf::FileFinder::find(s_folder->file(name).string()).value_or(std::string());
    }
    static ProgramRun dbftool(const QStringList& args) { return runProgram(DBFTOOL_PATH, args); }

    // What `dbftool info` tells of a table.
    static dbtest::FileStructure info(const std::string& path)
    {
        // Rebuilds a table's structure from the lines dbftool prints, such as "field BETRAG N 10
        // 2". The first word picks the branch; lines that start with another word, such as
        // "records", are passed over. If nothing is printed, the result has no fields or tags
        // instead of reporting an error.
        dbtest::FileStructure structure;
        std::istringstream lines(dbftool({QStringLiteral("info"), QString::fromStdString(path)}).out);
        // The deletion flag takes the first byte of a record, so fields of 20 and 10 give 31.
        structure.recordLength = 1;
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string kind;
            words >> kind;
            if (kind == "field") {
                db::FieldSpec field;
                // Both numbers are read as int first: extracting into a uint8_t would take a
                // single character, and "2" would become its code 50.
                int length = 0, decimals = 0;
                words >> field.name >> field.type >> length >> decimals;
                field.length = static_cast<std::uint16_t>(length);
                field.decimals = static_cast<std::uint8_t>(decimals);
                structure.recordLength += length;
                structure.fields.push_back(field);
            } else if (kind == "tag") {
                db::TagSpec tag;
                std::string key, forExpr, descending, unique;
                words >> tag.name >> key;
                // Drops the four-character label in front of the key. substr throws when the word
                // is shorter than that.
                tag.key = key.substr(4);
                // The first getline discards the label up to the equals sign, the second takes the
                // value up to the next blank. With >> an empty condition would be skipped and the
                // following "descending=" word read in its place.
                std::getline(words, forExpr, '=');
                std::getline(words, forExpr, ' ');
                tag.forExpr = forExpr;
                words >> descending >> unique;
                tag.descending = descending == "descending=1";
                tag.unique = unique == "unique=1";
                structure.tags.push_back(tag);
            }
        }
        return structure;
    }

    static std::string bytes(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    static telv::test::TempDataFolder* s_folder;
    static int s_install;
};

telv::test::TempDataFolder* FreshDataFolder::s_folder = nullptr;
int FreshDataFolder::s_install = -1;

} // namespace

TEST_F(FreshDataFolder, EverySystemTableHasItsDocumentedStructure)
{
    ASSERT_EQ(s_install, 0);
    for (const dbtest::ExpectedTable& expected : dbtest::expectedSystemTables()) {
        SCOPED_TRACE(expected.table);
        const std::string path = file(expected.fileName);
        ASSERT_FALSE(path.empty()) << expected.fileName;
        // Named as its class opens it (the installation's tables) or as the check creates it.
        const std::string name = std::filesystem::path(path).filename().string();
        // The lookup ignores case but this comparison does not: the file must carry one of the two
        // spellings exactly.
        EXPECT_TRUE(name == expected.fileName || name == expected.createName) << name;
        for (const std::string& line : dbtest::fileMismatches(expected, info(path)))
            ADD_FAILURE() << line;
    }
}

TEST_F(FreshDataFolder, WideCharacterFieldsKeepTheirWidthsHighByteInTheDecimalByte)
{
    struct Wide {
        std::string table;
        std::string field;
        unsigned char low;
        unsigned char high;
    };
    // A width above 255 is split over two bytes: 244 + 1 * 256 = 500, 44 + 1 * 256 = 300 and 0 + 4
    // * 256 = 1024.
    for (const Wide& w : {Wide{"SYSdbf.DBF", "S_ANSCHR", 244, 1}, Wide{"USER.dbf", "F5", 44, 1},
                          Wide{"TELV_UPDATE.dbf", "P2", 0, 4}}) {
        const std::string header = bytes(file(w.table));
        bool found = false;
        // Field descriptors of 32 bytes start at offset 32 and end with a carriage return; the
        // size check stops the walk in a file that is cut short.
        for (std::size_t at = 32; at + 32 <= header.size() && header[at] != '\r'; at += 32) {
            // The zero byte after the name is compared too, so P2 cannot match a longer name that
            // begins with P2.
            if (header.compare(at, w.field.size() + 1, w.field + '\0') != 0)
                continue;
            found = true;
            // Byte 16 of a descriptor is the length, byte 17 the decimal count. Without the cast
            // 244 would come out negative where char is signed.
            EXPECT_EQ(static_cast<unsigned char>(header[at + 16]), w.low) << w.field;
            EXPECT_EQ(static_cast<unsigned char>(header[at + 17]), w.high) << w.field;
        }
        EXPECT_TRUE(found) << w.field;
    }
}

TEST_F(FreshDataFolder, TheDatabaseListNamesEveryTableInTheOrderOfTheCheck)
{
    const ProgramRun list = dbftool({QStringLiteral("list"), QString::fromStdString(file("TELV_Datenbanken.dbf")),
                              QStringLiteral("--fields"), QStringLiteral("DB_NAME,UPD")});
    std::istringstream lines(list.out);
    QStringList names;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream cells(line);
        std::string recno, name, upd;
        std::getline(cells, recno, '\t');
        std::getline(cells, name, '\t');
        std::getline(cells, upd, '\t');
        names << QString::fromStdString(name).trimmed();
        // rfind with position 0 tests for a prefix. UPD must be T for names that do not start with
        // "TELV_" and must not be T for those that do.
        EXPECT_EQ(upd == "T", name.rfind("TELV_", 0) != 0) << name;
    }
    EXPECT_EQ(names, tools::TelvInstall::databaseList());
    for (const QString& name : names)
        EXPECT_NE(db::listedTable(name), nullptr) << name.toStdString();
}

TEST(TelvInstall, EveryTableTheCheckCreatesHasItsCheckMethod)
{
    db::CheckRegistry checks;
    db::registerTableChecks(checks);
    for (const db::TableSchema* schema : db::allTables()) {
        // An empty createName marks a table the check does not create; such a table needs no check
        // method here.
        if (!schema->createName.empty()) {
            EXPECT_NE(checks.find(QString::fromStdString(schema->table)), nullptr) << schema->table;
        }
    }
    // A listed name without a check method is a table the check never creates.
    for (const QString& name : tools::TelvInstall::databaseList()) {
        const db::TableSchema* table = db::listedTable(name);
        ASSERT_NE(table, nullptr) << name.toStdString();
        if (!checks.find(name))
            EXPECT_TRUE(table->createName.empty()) << name.toStdString();
    }
}

TEST_F(FreshDataFolder, EveryTableTheCheckCreatesExistsWithItsIndex)
{
    for (const db::TableSchema* schema : db::allTables()) {
        if (schema->createName.empty())
            continue;
        const std::string base = schema->createName.substr(0, schema->createName.rfind('.'));
        EXPECT_FALSE(file(base + ".DBF").empty()) << base;
        EXPECT_EQ(file(base + ".CDX").empty(), schema->tags.empty()) << base;
        if (!schema->tags.empty()) {
            EXPECT_EQ(info(file(base + ".DBF")).tags.size(), schema->tags.size()) << base;
        }
    }
}

TEST_F(FreshDataFolder, SlotsSettingsRecordAndMarkerComeWithTheInstallation)
{
    // Ten records come without the --stations option; TheNumberOfStationsIsAnOption asks for
    // three. The newline in the search text keeps "records 100" from matching.
    EXPECT_NE(dbftool({QStringLiteral("info"), QString::fromStdString(file("SYS.DBF"))}).out.find("records 10\n"),
              std::string::npos);
    EXPECT_NE(dbftool({QStringLiteral("info"), QString::fromStdString(file("TELV_UPDATE.dbf"))}).out.find("records 0\n"),
              std::string::npos);
    const ProgramRun settings = dbftool({QStringLiteral("list"), QString::fromStdString(file("SYSdbf.DBF")), QStringLiteral("--fields"),
                                  QStringLiteral("S_STR1,S_LIEFER,S_STR6,S_STR8,S_LEER10,S_N5,S_ART_ID")});
    EXPECT_EQ(settings.out, "1\t000000000\t000000000\t1111\t/\t05.01.01\t0.00\t0\n");
    EXPECT_FALSE(file("Buch_STA.DBF").empty());
    EXPECT_FALSE(file("PW.DBF").empty());
}

TEST_F(FreshDataFolder, PrintDefinitionsAndTheirReportFilesComeWithTheInstallation)
{
    EXPECT_NE(dbftool({QStringLiteral("info"), QString::fromStdString(file("SysDruck.DBF"))}).out.find("records 19\n"),
              std::string::npos);
    for (const char* report : {"Rechnung.rpt", "Lieferschein.rpt", "Bestaetigung.rpt", "Angebot.rpt", "Mahn00.rpt",
                               "MahnIK.rpt", "Ruri_li.RPT", "Ruri_li2.RPT", "Ruri_DIA.RPT", "R_Mahn01.RPT",
                               "R_mahn02.RPT", "MA_Ausw.RPT"})
        EXPECT_FALSE(file(report).empty()) << report;
}

TEST_F(FreshDataFolder, PrintOptionsAndPdfFilesOfEveryDocumentComeWithTheInstallation)
{
    // One record of print options: every kind with the default options, dunning letters previewed.
    const ProgramRun options = dbftool({QStringLiteral("list"), QString::fromStdString(file("Kopf_FUS.DBF")),
                                        QStringLiteral("--fields"), QStringLiteral("AK_04,RK_04,BK_04,LK_04,RF_02")});
    EXPECT_EQ(options.out, "1\t011100111\t011100111\t011100111\t011100111\tJA\n");
    // Every kind writes into the folder "PDF" of the data folder, named by number and customer.
    EXPECT_TRUE(std::filesystem::is_directory(s_folder->withSeparator() + "PDF/"));
    // The path fields hold the bare folder name, not the full path, and the names in double angle
    // brackets are stored unreplaced.
    const std::string pdf = "PDF";
    const ProgramRun settings =
        dbftool({QStringLiteral("list"), QString::fromStdString(file("SYSdbf.DBF")), QStringLiteral("--fields"),
                 QStringLiteral("S_PDFAPFAD,S_PDFANAM,S_PDFBPFAD,S_PDFLPFAD,S_PDFLNAM,S_PDFRPFAD,S_PDFRNAM")});
    EXPECT_EQ(settings.out, "1\t" + pdf + "\tAngebot <<ANGEB_NR>> <<KUND_NAM>>\t" + pdf + "\t" + pdf
                                + "\tLieferschein <<LIEFERSCH_NR>> <<LIEFERSCH_KUND_NAM>>\t" + pdf
                                + "\tRechnung <<RURI_NR>> <<KUND_NAM>>\n");
}

TEST_F(FreshDataFolder, AFolderThatHoldsASettingsTableIsLeftAlone)
{
    // Taken before the second run, so the comparison shows that the refused installer did not
    // change the settings table.
    const std::string before = bytes(file("SYSdbf.DBF"));
    EXPECT_EQ(runProgram(TELV_INSTALL_PATH, {QString::fromStdString(s_folder->path().string())}).status, 2);
    EXPECT_EQ(bytes(file("SYSdbf.DBF")), before);
}

TEST(TelvInstall, TheNumberOfStationsIsAnOption)
{
    telv::test::TempDataFolder folder;
    // The folder "neu" does not exist yet, so the installer has to create it.
    const QString path = QString::fromStdString((folder.path() / "neu").string());
    ASSERT_EQ(runProgram(TELV_INSTALL_PATH, {path, QStringLiteral("--stations"), QStringLiteral("3")}).status, 0);
    EXPECT_NE(runProgram(DBFTOOL_PATH, {QStringLiteral("info"), path + QStringLiteral("/SYS.DBF")}).out.find("records 3\n"),
              std::string::npos);
    // The sibling folder "neu2" is new, so status 2 comes from the station count 0 and not from a
    // settings table already there.
    EXPECT_EQ(runProgram(TELV_INSTALL_PATH, {path + QStringLiteral("2"), QStringLiteral("--stations"), QStringLiteral("0")}).status, 2);
    EXPECT_EQ(runProgram(TELV_INSTALL_PATH, {}).status, 2);
}

TEST(TelvInstall, WritesThisStationsSettingsFileOnceAndThenSaysWhatToEnter)
{
    // Has to come first, so that both installer runs work with the settings file this object
    // reads.
    telv::test::StationSettings station;
    telv::test::TempDataFolder first;
    telv::test::TempDataFolder second;
    const ProgramRun made = runProgram(TELV_INSTALL_PATH, {QString::fromStdString(first.path().string())});
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(station.read(), "[DBF]\r\nPATH=" + first.withSeparator() + "\r\n");
    EXPECT_NE(made.err.find(station.file().string()), std::string::npos) << made.err;

    // A second installation succeeds without changing the file, which keeps the first folder; the
    // error stream then names the PATH line for the second.
    const ProgramRun again = runProgram(TELV_INSTALL_PATH, {QString::fromStdString(second.path().string())});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(station.read(), "[DBF]\r\nPATH=" + first.withSeparator() + "\r\n") << "an existing file stays";
    EXPECT_NE(again.err.find("gibt es schon"), std::string::npos) << again.err;
    EXPECT_NE(again.err.find("PATH=" + second.withSeparator()), std::string::npos) << again.err;
}

TEST_F(FreshDataFolder, GermanBaseDataComeWithTheInstallation)
{
    // Each expected line begins with the record number, so "2\t2\t7.000" is record 2 with M_NR 2
    // and a rate of 7 percent. The lambda captures nothing because file and dbftool are static.
    const auto list = [](const char* table, const char* fields) {
        return dbftool({QStringLiteral("list"), QString::fromStdString(file(table)), QStringLiteral("--fields"),
                        QString::fromLatin1(fields)})
            .out;
    };
    // Rates in percent, as the VAT dialog stores what the user types.
    EXPECT_EQ(list("MWST.dbf", "M_NR,M_MWST,M_BESCHR"),
              "1\t1\t19.000\tRegelsteuersatz\n2\t2\t7.000\tErmäßigter Steuersatz\n");
    // The tab before and the newline after each unit make it match a whole cell, in whatever order
    // the units are stored.
    const std::string units = list("Einheit.dbf", "E_EINHEIT");
    for (const char* unit : {"\tStk\n", "\tStd\n", "\tTag\n", "\tPsch.\n"})
        EXPECT_NE(units.find(unit), std::string::npos) << unit << " in " << units;
    // The demo letters to customers 00001 to 00003 open with these three texts.
    EXPECT_EQ(list("Anrede.dbf", "A_ANREDE,A_ANBRIEF,A_ANSCHL"),
              "1\tHerr\tSehr geehrter Herr\tF\n2\tFrau\tSehr geehrte Frau\tF\n"
              "3\tFirma\tSehr geehrte Damen und Herren\tT\n");
    // Only day and month are stored, so these are holidays that keep the same date each year.
    EXPECT_EQ(list("Feier.DBF", "TAG,MONAT"), "1\t01\t01\n2\t01\t05\n3\t03\t10\n4\t25\t12\n5\t26\t12\n");
    EXPECT_EQ(list("SYSdbf.DBF", "S_N3,S_STR7,S_STR9"), "1\t19.000\tStk\tEUR\n");
}
