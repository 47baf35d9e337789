// The report file: read, written in one canonical form, saved unchanged when nothing changed, and
// refused with a German reason when it is damaged.
#include "platform/report/report_file.h"

#include "temp_data_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using platform::ErrorCode;
using platform::report::ReportFile;
using platform::report::ReportModel;

// EXPECT is used because ASSERT only works in functions that return void. A file that does not
// open is recorded as a failure, and the function still returns, with an empty array.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// A model that sets every attribute the format knows to something other than its default.
ReportModel everything()
{
    using namespace platform::report;
    ReportModel model;
    // Angle brackets, ampersand and quotes must be escaped in XML, and the umlaut must survive the
    // encoding, so a writer that copies the title raw fails here.
    model.title = QStringLiteral("Prüfung <alle> & \"Angaben\"");
    // The four numbers all differ, so a reader or writer that swaps two of them yields an unequal
    // model. The fractions 12.5 and 8.25 also catch rounding to whole numbers.
    model.page = {QStringLiteral("A5"), true, 12.5, 7, 8.25, 9};
    model.fonts = {{QStringLiteral("normal"), QStringLiteral("DejaVu Sans"), 9.5, false, false},
                   {QStringLiteral("fett"), QStringLiteral("DejaVu Serif"), 12, true, true}};
    // The second source follows the first and therefore carries a key expression; the
    // FollowerWithoutKey case below shows that a follower without one is refused. The third source
    // covers the flag that the other two leave false.
    model.sources = {
        {QStringLiteral("RURI_ART"), {}, {}, false, QStringLiteral("Ruri_Art.dbf"), {}, QStringLiteral("RA01A")},
        {QStringLiteral("RECHVERW"), QStringLiteral("RURI_ART"), QStringLiteral("RURI_ART.A_RECHNR"), false,
         QStringLiteral("RECHVERW.DBF"), QStringLiteral("RECHVERW.CDX"), QStringLiteral("I03")},
        {QStringLiteral("KOPF_FUS"), {}, {}, true, QStringLiteral("Kopf_Fus.dbf"), {}, {}}};
    // Comparison signs and single quotes put the escaping to the test in an expression as well,
    // not just in the title.
    model.filter = QStringLiteral("RECHVERW.I_DIFF <> 0 .and. 'a' < 'b'");
    model.variables = {{QStringLiteral("cVar1"), QStringLiteral("''"), {}},
                       {QStringLiteral("nOffen"), {}, QStringLiteral("RECHVERW.I_DIFF")}};
    model.sums = {{QStringLiteral("nSumme"), QStringLiteral("RECHVERW.I_DIFF"), QStringLiteral("RECHNUNG"), false},
                  {QStringLiteral("nAnzahl"), {}, {}, true}};
    BandSpec band{BandKind::Detail, 4.8, QStringLiteral("!Empty(RURI_ART.A_TEXT)"), true, false, {}};
    // Sets only the kind and the geometry. Everything else keeps the defaults of ElementSpec until
    // the lines below change it, so each element shows which attributes it is meant to cover.
    const auto element = [](ElementKind kind, double x, double y, double width, double height) {
        ElementSpec e;
        e.kind = kind;
        e.x = x;
        e.y = y;
        e.width = width;
        e.height = height;
        return e;
    };
    ElementSpec text = element(ElementKind::Text, 1, 2, 3, 4);
    text.font = QStringLiteral("fett");
    text.align = Align::Right;
    // An XML parser turns a raw line break inside an attribute value into a space, so this text
    // only comes back equal if the break is written in a form that survives parsing.
    text.text = QStringLiteral("zwei\nZeilen");
    ElementSpec field = element(ElementKind::Field, 5, 6, 7, 0);
    field.align = Align::Center;
    field.expression = QStringLiteral("RURI_ART.A_TEXT");
    field.format = QStringLiteral("#.##0,00 €");
    field.grow = true;
    field.printWhen = QStringLiteral("lText");
    field.lineWidth = 0.5;
    field.color = QStringLiteral("#112233");
    ElementSpec box = element(ElementKind::Box, 0, 0, 10, 10);
    // An explicit zero has to come back as zero and must not be dropped as if the width had not
    // been given.
    box.lineWidth = 0;
    box.fill = QStringLiteral("#eeeeee");
    ElementSpec picture = element(ElementKind::Picture, 0, 0, 20, 20);
    picture.align = Align::Right;
    picture.expression = QStringLiteral("cPfad + 'LOGO.BMP'");
    ElementSpec pageNumber = element(ElementKind::PageNumber, 100, 0, 70, 4);
    pageNumber.text = QStringLiteral("Blatt %1/%2");
    ElementSpec bar = element(ElementKind::Bar, 0, 0, 50, 4);
    bar.expression = QStringLiteral("nSumme");
    band.elements = {text, field, box, element(ElementKind::Line, 0, 1, 170, 0), picture, pageNumber, bar};
    model.bands = {
        {BandKind::PageHeader, 20, {}, false, false, {}}, band, {BandKind::PageFooter, 10, {}, false, false, {}}};
    // The name matches the one the first sum above refers to, so the model holds a sum tied to a
    // group as well as one without.
    GroupSpec group{QStringLiteral("RECHNUNG"), QStringLiteral("RURI_ART.A_RECHNR"), true, true, {}, {}};
    group.headers = {{BandKind::GroupHeader, 8, {}, false, true, {text}}};
    group.footers = {{BandKind::GroupFooter, 9, {}, false, false, {}}};
    model.groups = {group};
    return model;
}

TEST(ReportFile, EveryShippedReportReadsAndWritesBackByteForByte)
{
    const QDir shipped(QStringLiteral(TELV_SHIPPED_REPORTS_DIR));
    const QStringList names = shipped.entryList({QStringLiteral("*.rpt"), QStringLiteral("*.RPT")}, QDir::Files);
    // Without this lower bound an empty or wrong folder would let the loop run zero times and the
    // test pass without reading a single report.
    ASSERT_GE(names.size(), 17);
    for (const QString& name : names) {
        const QByteArray bytes = readAll(shipped.filePath(name));
        auto file = ReportFile::parse(bytes, name);
        // ASSERT, since the next line reads the model out of the result, which exists only when
        // parsing worked.
        ASSERT_TRUE(file.ok()) << file.error().message;
        const QByteArray canonical = ReportFile::serialize(file->model());
        // A failure does not stop the loop, so one run names every report that differs from the
        // writer's form.
        EXPECT_TRUE(canonical == bytes) << name.toStdString() << " is not in the writer's form";
        if (canonical != bytes) {  // the canonical text beside the test's other artefacts, to compare
            QFile out(QString::fromStdString((telv::test::artifactFolder() / name.toStdString()).string()));
            if (out.open(QIODevice::WriteOnly))
                out.write(canonical);
        }
    }
}

TEST(ReportFile, EveryAttributeSurvivesWritingAndReading)
{
    const ReportModel model = everything();
    const QByteArray xml = ReportFile::serialize(model);
    auto read = ReportFile::parse(xml, QStringLiteral("alles.rpt"));
    ASSERT_TRUE(read.ok()) << read.error().message;
    EXPECT_TRUE(read->model() == model);
    // Writing the reread model must give the same bytes again. This catches output that depends on
    // something the model comparison does not look at.
    EXPECT_EQ(ReportFile::serialize(read->model()), xml);
}

// A missing expression is refused when reading, as the FieldWithoutExpression case shows. The
// writer therefore may not leave out an empty one as if it were a default: it has to write
// expression="" for both the sum and the field, or its own output could not be read.
TEST(ReportFile, AnEmptyRequiredExpressionIsWrittenSoTheFileReadsBack)
{
    const QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<report format=\"1\" title=\"Leer\">\n"
                           "  <sum name=\"s\" expression=\"\"/>\n"
                           "  <band kind=\"detail\" height=\"5\">\n"
                           "    <field x=\"0\" y=\"0\" width=\"10\" height=\"5\" expression=\"\"/>\n"
                           "  </band>\n</report>\n";
    auto file = ReportFile::parse(xml, QStringLiteral("leer.rpt"));
    ASSERT_TRUE(file.ok()) << file.error().message;
    auto again = ReportFile::parse(ReportFile::serialize(file->model()), QStringLiteral("leer.rpt"));
    ASSERT_TRUE(again.ok()) << again.error().message;
    EXPECT_TRUE(again->model() == file->model());
}

TEST(ReportFile, AnUnchangedFileIsSavedAsItWasReadAndAChangedOneInTheWritersForm)
{
    // Another program's spacing and attribute order: kept as long as nothing changes.
    const QByteArray foreign = "<?xml version='1.0'?>\n<report   title='T'  format='1'>\n"
                               "\t<page left='20' size='A4'/>\n<band height='5' kind='detail'/>\n</report>\n";
    auto file = ReportFile::parse(foreign, QStringLiteral("fremd.rpt"));
    ASSERT_TRUE(file.ok()) << file.error().message;
    // The text uses single quotes, tabs and another attribute order, so only the bytes kept from
    // reading can match.
    EXPECT_EQ(file->toXml(), foreign);

    telv::test::TempDataFolder folder;
    const QString path = QString::fromStdString(folder.file("fremd.rpt").string());
    ASSERT_TRUE(file->save(path).ok());
    EXPECT_EQ(readAll(path), foreign);

    // The change goes straight into the model, with no call that announces it. The height goes
    // from 5 to 6, and the next save has to notice this by itself and write the new form instead
    // of the kept bytes.
    file->model().bands.front().height = 6;
    ASSERT_TRUE(file->save(path).ok());
    const QByteArray written = readAll(path);
    EXPECT_EQ(written, ReportFile::serialize(file->model()));
    // Reading the saved file again shows that the changed height reached the disk and that the new
    // form can be read.
    auto reread = ReportFile::load(path);
    ASSERT_TRUE(reread.ok());
    EXPECT_TRUE(reread->model() == file->model());
}

struct Damage {
    const char* name;
    const char* xml;
    const char* reason;  // part of the German message
};

class DamagedFile : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedFile, IsRefusedWithLineAndReason)
{
    auto file = ReportFile::parse(QByteArray(GetParam().xml), QStringLiteral("kaputt.rpt"));
    // ASSERT, because error() is only meaningful on a refused file.
    ASSERT_FALSE(file.ok());
    EXPECT_EQ(file.error().code, ErrorCode::Corruption);
    const QString message = QString::fromStdString(file.error().message);
    // The prefix is checked up to the place where the line number starts; the number itself is not
    // compared. The name is the one given to parse, since no file exists on disk.
    EXPECT_TRUE(message.startsWith(QStringLiteral("Die Berichtsdatei »kaputt.rpt« ist beschädigt (Zeile ")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QString::fromUtf8(GetParam().reason))) << message.toStdString();
}

// Cases run from text that is not XML at all to well-formed XML with content the format does not
// allow. HugeFormat uses 8e23, which fits no integer type: it must be reported as a newer format,
// quoted as written, and not overflow into some smaller number. FractionalFormat must be refused
// and not rounded to 1 or 2. TrailingElement has two roots, which XML itself forbids.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFile,
    ::testing::Values(
        Damage{"Empty", "", "kein gültiges XML"},
        Damage{"Truncated", "<report format=\"1\"><band kind=\"detail\" height=\"5\">", "kein gültiges XML"},
        Damage{"NotXml", "Dies ist kein Bericht.", "kein gültiges XML"},
        Damage{"OtherRoot", "<bericht format=\"1\"/>", "<report> erwartet"},
        Damage{"NoFormat", "<report/>", "die Angabe »format« fehlt"},
        Damage{"NewerFormat", "<report format=\"2\"/>", "das Format 2 ist neuer als dieses Programm"},
        Damage{"HugeFormat", "<report format=\"8e23\"/>", "das Format 8e23 ist neuer als dieses Programm"},
        Damage{"FractionalFormat", "<report format=\"1.5\"/>", "unbekanntes Format »1.5«"},
        Damage{"UnknownElement", "<report format=\"1\"><tabelle/></report>", "unbekanntes Element <tabelle>"},
        Damage{"UnknownAttribute", "<report format=\"1\"><page farbe=\"rot\"/></report>", "unbekannte Angabe »farbe«"},
        Damage{"NoNumber", "<report format=\"1\"><page left=\"zwei\"/></report>", "»zwei« ist keine Zahl"},
        Damage{"NoBoolean", "<report format=\"1\"><font name=\"f\" bold=\"ja\"/></report>", "weder true noch false"},
        Damage{"UnknownBand", "<report format=\"1\"><band kind=\"seite\"/></report>", "unbekannte Bandart »seite«"},
        Damage{"GroupBandOutside", "<report format=\"1\"><band kind=\"groupHeader\"/></report>", "gehören in <group>"},
        Damage{"FieldWithoutExpression", "<report format=\"1\"><band kind=\"detail\"><field x=\"1\"/></band></report>",
               "die Angabe »expression« fehlt"},
        Damage{"FollowerWithoutKey", "<report format=\"1\"><source alias=\"A\" follows=\"B\"/></report>",
               "folgt ohne Schlüssel"},
        Damage{"BadColour", "<report format=\"1\"><band kind=\"detail\"><box fill=\"blau\"/></band></report>",
               "keine Farbe"},
        Damage{"TrailingElement", "<report format=\"1\"/><report format=\"1\"/>", "kein gültiges XML"}),
    [](const auto& info) {
        // The name becomes part of the test's name, so it must be unique among the cases and
        // consist of ASCII letters and digits.
        return std::string(info.param.name);
    });

// A file that is not there gives NotFound and not Corruption, so callers can tell the two apart,
// and the message carries the whole path that was asked for.
TEST(ReportFile, AMissingFileIsNamed)
{
    auto file = ReportFile::load(QStringLiteral("/nicht/vorhanden/Mahn00.rpt"));
    ASSERT_FALSE(file.ok());
    EXPECT_EQ(file.error().code, ErrorCode::NotFound);
    EXPECT_EQ(file.error().message, "Die Berichtsdatei »/nicht/vorhanden/Mahn00.rpt« wurde nicht gefunden.");
}

} // namespace
