// KitReport as the windows use it: reasons for a report that is not valid, variables that are values,
// the caller's margins, a table the caller opened and scoped, and a report run again after Close.
#include "db/master/dbmiet_art.h"
#include "report_fixture.h"

#include <QFile>
#include <filesystem>

namespace {

using platform::report::DataSource;
using platform::report::Document;
using platform::report::KitReport;
using platform::report::TextItem;

// The reports come as XML written into the fixture's data folder or as report files already lying
// there. A test builds a KitReport on one of them, sets it up through its setters and then looks
// at IsValid, ErrorText and the document or PDF that comes out.
class Kit : public telv::test::ReportFixture {
protected:
    // Truncate lets a loop write the same name again with other content. The file closes when
    // `out` goes out of scope, so its bytes are written before a KitReport reads them. A failed
    // ASSERT leaves just this helper; the calling test goes on with the failure recorded.
    void write(const QString& name, const QByteArray& xml)
    {
        QFile out(file(name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(xml);
    }

    // A one-band report over the customers printing `expression`.
    void customerReport(const QString& name, const QString& expression)
    {
        // toHtmlEscaped turns <, >, & and double quotes into entities, so an expression may hold
        // them inside the attribute. The field has no x or y and therefore starts at the page
        // margins of 20 and 10 mm, which the margin test replaces.
        write(name,
              (QStringLiteral("<report format=\"1\"><page left=\"20\" top=\"10\"/>"
                              "<source alias=\"KUNDEN\" table=\"Kunden.dbf\" tag=\"K01\"/>"
                              "<band kind=\"detail\" height=\"5\"><field width=\"150\" height=\"5\" expression=\"")
               + expression.toHtmlEscaped() + QStringLiteral("\"/></band></report>"))
                  .toUtf8());
    }

    // `mahnung` replaces the file name of the first table alone; its index path and the two other
    // sources stay. A name that does not exist thus makes exactly this source fail.
    std::vector<DataSource> dunningSources(const QString& mahnung = QStringLiteral("Mahnung.DBF")) const
    {
        // An entry gives alias, table path, index path, order and driver. The sixth member, a
        // server that is already open, is left out here; the test of the scoped table sets it.
        return {{QStringLiteral("MAHNUNG"), folder() + mahnung, folder() + QStringLiteral("MAHNUNG.CDX"),
                 QStringLiteral("M01"), QStringLiteral("DBFCDX")},
                {QStringLiteral("kunden"), folder() + QStringLiteral("kunden.DBF"),
                 folder() + QStringLiteral("kunden.CDX"), QStringLiteral("k01"), QStringLiteral("DBFCDX")},
                {QStringLiteral("kopf_fus"), folder() + QStringLiteral("kopf_fus.DBF"),
                 folder() + QStringLiteral("kopf_fus.CDX"), QStringLiteral("K01"), QStringLiteral("DBFCDX")}};
    }

    static QStringList texts(const Document& document)
    {
        QStringList out;
        // Items of other kinds give a null pointer and are passed over. The texts of all pages end
        // up in one flat list, in the order in which the pages hold them.
        for (const auto& page : document.pages)
            for (const auto& item : page.items)
                if (const auto* text = std::get_if<TextItem>(&item))
                    out << text->text;
        return out;
    }
};

// One case of the table below. `name` becomes the end of the test's name, so it must be unique and
// made of letters, digits and underscores, as GoogleTest demands.
struct Invalid {
    const char* name;
    const char* report;  // file in the data folder
    // true hands over dunningSources(); false hands over an empty list, and the report then takes
    // the sources its own file names.
    bool dunningSources;
    const char* sortOrder;
    const char* filter;
    const char* reason;  // part of ErrorText()
};

class NotValid : public Kit, public ::testing::WithParamInterface<Invalid> {};

TEST_P(NotValid, SaysWhyAndPrintsNothing)
{
    const Invalid& c = GetParam();
    // All the damaged reports are written for each case, and the case picks one by its name. Here
    // neither the band nor the report element is closed, so reading stops with a line number.
    // Fehlt.rpt is deliberately not written.
    write(QStringLiteral("Kaputt.rpt"), "<report format=\"1\"><band kind=\"detail\">");
    write(
        QStringLiteral("Tabelle.rpt"),
        "<report format=\"1\"><source alias=\"ALT\" table=\"Alt.dbf\"/><band kind=\"detail\" height=\"5\"/></report>");
    // The field reads RECHVERW, but the report has MAHNUNG as its one source, so the expression
    // has no table to bind to.
    write(QStringLiteral("Alias.rpt"), "<report format=\"1\"><source alias=\"MAHNUNG\" table=\"Mahnung.dbf\"/>"
                                       "<band kind=\"detail\" height=\"5\"><field expression=\"RECHVERW.I_RECHNUM\"/>"
                                       "</band></report>");
    // A follower must name a source listed before it, because its key is sought whenever that
    // source moves. RECHVERW is not listed at all.
    write(QStringLiteral("Folge.rpt"), "<report format=\"1\"><source alias=\"MAHNUNG\" table=\"Mahnung.dbf\"/>"
                                       "<source alias=\"KUNDEN\" follows=\"RECHVERW\" key=\"MAHNUNG.KUNNR\" "
                                       "table=\"Kunden.dbf\" tag=\"K01\"/></report>");
    KitReport report(nullptr, file(QString::fromUtf8(c.report)), folder(),
                     c.dunningSources ? dunningSources() : std::vector<DataSource>{});
    // The setters come after the constructor, and IsValid must still take them into account: the
    // cases with a wrong sort order or filter fail through these two lines alone. An empty string
    // stands for no sort order and no filter.
    report.SetSortOrder(QString::fromUtf8(c.sortOrder));
    report.FilterExpression(QString::fromUtf8(c.filter));
    EXPECT_FALSE(report.IsValid());
    EXPECT_FALSE(report.Connect2Source());
    EXPECT_TRUE(report.ErrorText().contains(QString::fromUtf8(c.reason))) << report.ErrorText().toStdString();
    // Export and print must both refuse, and the export must do so before it creates its file.
    // Close has to be harmless after a connection that failed.
    const QString pdf = file(QStringLiteral("nie.pdf"));
    EXPECT_FALSE(report.PrintExport(QStringLiteral("x"), {}, platform::report::ExportType::RP_PDF, pdf));
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(report.Print(QStringLiteral("x"), {}, {}, {}));
    report.Close();
}

// The reasons are parts of the messages because the full text can hold the path of the temporary
// folder. The last case also shows that an expression is quoted trimmed: the blank after the
// equals sign is missing from the message.
INSTANTIATE_TEST_SUITE_P(
    Cases, NotValid,
    ::testing::Values(
        Invalid{"DamagedFile", "Kaputt.rpt", true, "", "", "ist beschädigt (Zeile 1"},
        Invalid{"MissingFile", "Fehlt.rpt", true, "", "", "Fehlt.rpt« wurde nicht gefunden."},
        Invalid{"MissingTable", "Tabelle.rpt", false, "", "", "Alt.dbf« der Datenquelle »ALT« wurde nicht gefunden."},
        Invalid{"UnknownAlias", "Alias.rpt", false, "", "", "Fehler im Ausdruck »RECHVERW.I_RECHNUM«"},
        Invalid{"FollowerOfNoSource", "Folge.rpt", false, "", "", "folgt »RECHVERW«, die vor ihr nicht steht"},
        Invalid{"UnknownSortOrder", "Mahn00.rpt", true, "mahnung.Mahn_ID M09", "", "keine Sortierung »M09«"},
        Invalid{"FilterThatDoesNotParse", "Mahn00.rpt", true, "",
                "MAHNUNG.MAHN_ID = ", "Fehler im Ausdruck »MAHNUNG.MAHN_ID =«"}),
    [](const auto& info) {
        return std::string(info.param.name);
    });

TEST_F(Kit, ATableOfTheReportFileOutsideTheDataFolderIsNotOpened)
{
    // A sound table beside the data folder, reached from it through "..".
    telv::test::TempDataFolder outside;
    // The table and its index are copied whole, so the report is refused for where the file lies
    // and not because it is missing or damaged.
    for (const char* name : {"Kunden.dbf", "Kunden.cdx"})
        std::filesystem::copy_file(file(QString::fromLatin1(name)).toStdString(), outside.file(name));
    // The path holds only if both temporary folders lie side by side, which the next assertion
    // checks. Without that check the test could pass on a path leading nowhere.
    const QString up = QStringLiteral("../%1/Kunden.dbf").arg(QString::fromStdString(outside.path().filename().string()));
    ASSERT_TRUE(QFile::exists(folder() + up));
    const QString absolute = QString::fromStdString(outside.file("Kunden.dbf").string());
    // Three ways out of the folder: relative with slashes, relative with backslashes and absolute.
    // The message quotes each as the report file wrote it, not as a resolved path.
    for (const QString& table : {up, QStringLiteral("..\\..\\..\\..\\etc\\passwd"), absolute}) {
        write(QStringLiteral("Aussen.rpt"),
              (QStringLiteral("<report format=\"1\"><source alias=\"KUNDEN\" table=\"") + table
               + QStringLiteral("\" tag=\"K01\"/><band kind=\"detail\" height=\"5\"/></report>"))
                  .toUtf8());
        KitReport report(nullptr, file(QStringLiteral("Aussen.rpt")), folder(), {});
        EXPECT_FALSE(report.IsValid()) << table.toStdString();
        EXPECT_TRUE(report.ErrorText().endsWith(
            QStringLiteral("Die Datei »%1« der Datenquelle »KUNDEN« liegt nicht im Datenordner.").arg(table)))
            << report.ErrorText().toStdString();
    }
}

TEST_F(Kit, AMissingTableOfTheCallersListMakesTheReportNotValid)
{
    // Unlike the MissingTable case, the missing file comes from the caller's list. The message
    // must name the caller's alias and file.
    KitReport report(nullptr, file(QStringLiteral("Mahn00.rpt")), folder(),
                     dunningSources(QStringLiteral("Fehlt.DBF")));
    EXPECT_FALSE(report.IsValid());
    EXPECT_TRUE(
        report.ErrorText().endsWith(QStringLiteral("Fehlt.DBF« der Datenquelle »MAHNUNG« wurde nicht gefunden.")))
        << report.ErrorText().toStdString();
}

TEST_F(Kit, AnExpressionThatFailsOnARowStopsTheOutputWithItsReason)
{
    // The expression parses, so the report is valid; adding a number to a text fails only when a
    // row is evaluated. Without this customer there would be no row to fail on.
    addCustomer(QStringLiteral("00001"), QStringLiteral("Meier"));
    customerReport(QStringLiteral("Typ.rpt"), QStringLiteral("KUNDEN.K_NACHNAME + 1"));
    KitReport report(nullptr, file(QStringLiteral("Typ.rpt")), folder(), {});
    ASSERT_TRUE(report.IsValid()) << report.ErrorText().toStdString();
    EXPECT_FALSE(report.PrintExport(QStringLiteral("x"), {}, platform::report::ExportType::RP_PDF,
                                    file(QStringLiteral("t.pdf"))));
    EXPECT_TRUE(report.ErrorText().startsWith(QStringLiteral("Fehler beim Auswerten von »KUNDEN.K_NACHNAME + 1«")))
        << report.ErrorText().toStdString();
}

TEST_F(Kit, VariablesStartWithTheValueAsWrittenNeverAsAnExpression)
{
    addCustomer(QStringLiteral("00001"), QStringLiteral("Meier"));
    // The length is printed beside the value to show which characters were kept. For Bau "Schmidt"
    // KG it is 3 + 1 + 9 + 1 + 2 = 16, the inner quotes counted and the outer pair not.
    customerReport(QStringLiteral("Variable.rpt"), QStringLiteral("cTitel + ' / ' + AllTrim(Str(Len(cTitel)))"));
    struct Case {
        const char* written;
        const char* printed;
    };
    // Outer blanks go, and so does one pair of quotes around the whole value. The second case does
    // not begin with a quote, so it stays as written, 18 characters, and neither Upper nor cPfad
    // is evaluated.
    for (const Case& c :
         {Case{" \"Bau \"Schmidt\" KG\" ", "Bau \"Schmidt\" KG / 16"},
          Case{" Upper(\"x\") + cPfad ", "Upper(\"x\") + cPfad / 18"}, Case{" '01.01.2026' ", "01.01.2026 / 10"}}) {
        KitReport report(nullptr, file(QStringLiteral("Variable.rpt")), folder(), {});
        // The name is given with blanks and in lower case, yet it must reach the cTitel of the
        // report's expression.
        ASSERT_TRUE(report.SetVarInitExpression(QStringLiteral(" ctitel "), QString::fromUtf8(c.written)));
        auto document = report.Layout();
        ASSERT_TRUE(document.ok()) << report.ErrorText().toStdString();
        EXPECT_EQ(texts(*document), QStringList{QString::fromUtf8(c.printed)});
    }
}

TEST_F(Kit, SearchValuesBindTheMarksOfFilterSeekAndWhileNeverTheirText)
{
    for (const char* number : {"00001", "00002", "00003"})
        addCustomer(QString::fromLatin1(number), QStringLiteral("Kunde ") + QString::fromLatin1(number));
    addCustomer(QStringLiteral("0'OR"), QStringLiteral("Quote"));
    customerReport(QStringLiteral("Suche.rpt"), QStringLiteral("KUNDEN.K_NACHNAME"));
    const auto value = [](const char* text) { return platform::runtime::Value::text(text); };
    struct Case {
        const char* filter;
        const char* seek;
        const char* whileExpr;
        std::vector<platform::runtime::Value> values;
        QStringList printed;
    };
    // The second case has two marks but one value: seek and while each start counting at the first
    // value. The seek lands on 00002 and the condition ends the run at 00003. Without a condition,
    // as in the third case, the run goes on to the last key. The customer 0'OR sorts before 00001
    // and so is not met after the seek.
    const std::vector<Case> cases{
        {" KUNDEN.K_NUMMER = ? ", "", "", {value("00002")}, {QStringLiteral("Kunde 00002")}},
        {"", " ? ", " (KUNDEN.K_NUMMER <= ?)", {value("00002")},
         {QStringLiteral("Kunde 00002")}},
        {"", " ? ", "", {value("00002")}, {QStringLiteral("Kunde 00002"), QStringLiteral("Kunde 00003")}},
        // A quote in the value stays a value: nothing of it reaches the expression's text.
        {" KUNDEN.K_NUMMER = ? ", "", "", {value("0'OR")}, {QStringLiteral("Quote")}},
    };
    for (const Case& c : cases) {
        KitReport report(nullptr, file(QStringLiteral("Suche.rpt")), folder(), {});
        report.FilterExpression(QString::fromLatin1(c.filter));
        report.SeekExpression(QString::fromLatin1(c.seek));
        report.WhileExpression(QString::fromLatin1(c.whileExpr));
        report.SetSearchParameters(c.values);
        auto document = report.Layout();
        ASSERT_TRUE(document.ok()) << report.ErrorText().toStdString();
        EXPECT_EQ(texts(*document), c.printed) << c.filter << c.seek;
    }
}

TEST_F(Kit, TheCallersMarginsInInchesTakeThePlaceOfTheReportsOwn)
{
    addCustomer(QStringLiteral("00001"), QStringLiteral("Meier"));
    customerReport(QStringLiteral("Rand.rpt"), QStringLiteral("KUNDEN.K_NACHNAME"));
    KitReport report(nullptr, file(QStringLiteral("Rand.rpt")), folder(), {});
    // The second argument is the section, counted from 1. One inch is 25.4 mm and replaces the
    // left margin of 20; half an inch is 12.7 mm and replaces the top margin of 10.
    report.SetLeftMargin(1.0, 1);
    report.SetTopMargin(0.5, 1);
    report.SetRightMargin(3.0, 2);  // only the first section has margins
    auto document = report.Layout();
    ASSERT_TRUE(document.ok());
    // The field stands at the origin of the first band and no page header lies above it, so its
    // corner is the corner of the margins.
    const auto& text = std::get<TextItem>(document->pages.at(0).items.at(0));
    EXPECT_DOUBLE_EQ(text.rect.left(), 25.4);
    EXPECT_DOUBLE_EQ(text.rect.top(), 12.7);
}

TEST_F(Kit, AnOpenedScopedTableIsReadThroughAndLeftWhereItStood)
{
    addArticle(1, QStringLiteral("100"), QStringLiteral("Bagger"), 80);
    addArticle(2, QStringLiteral("1005"), QStringLiteral("Walze"), 60, true);
    addArticle(3, QStringLiteral("200"), QStringLiteral("Helm"), 5);
    // The report gets this open server and reads through it, so it need not open the file a second
    // time beside an exclusive opening.
    dbMiet_Art articles(false);  // opened exclusively, as the price change opens it
    ASSERT_TRUE(articles.Used());
    ASSERT_TRUE(articles.SETORDER(QStringLiteral("A01")));
    // Both ends are filled up to ten characters: blanks sort low and ÿ sorts high, so the scope
    // takes in every key that begins with 100. That is 100 and 1005, but not 200.
    ASSERT_TRUE(articles.ORDERSCOPE(platform::dataserver::ScopeEnd::Top, QStringLiteral("100       ")));
    ASSERT_TRUE(articles.ORDERSCOPE(platform::dataserver::ScopeEnd::Bottom, QStringLiteral("100ÿÿÿÿÿÿÿ")));
    // GoTop and Skip put the table on its second record in scope. A report that left it at the top
    // or at the end would then show in RECNO.
    ASSERT_TRUE(articles.GoTop());
    ASSERT_TRUE(articles.Skip());
    const std::uint32_t before = articles.RECNO();

    const std::vector<DataSource> sources{{QStringLiteral("Miet_art"), folder() + QStringLiteral("Miet_art.DBF"),
                                           folder() + QStringLiteral("Miet_art.CDX"), QStringLiteral("A01"),
                                           QStringLiteral("DBFCDX"), &articles.server()}};
    for (const char* skip : {"FALSE", "TRUE"}) {
        KitReport report(nullptr, file(QStringLiteral("MA_Ausw.RPT")), folder(), sources);
        ASSERT_TRUE(report.SetVarInitExpression(QStringLiteral("cVar1"), QStringLiteral(" '100' ")));
        ASSERT_TRUE(
            report.SetVarInitExpression(QStringLiteral("cVar3"), QStringLiteral(" '%1' ").arg(QLatin1String(skip))));
        auto document = report.Layout();
        ASSERT_TRUE(document.ok()) << report.ErrorText().toStdString();
        const QStringList printed = texts(*document);
        EXPECT_TRUE(printed.contains(QStringLiteral("Bagger")));
        // cVar3 decides about Walze, the one article added with the extra true. Helm lies outside
        // the scope and must be missing in both rounds, which shows that the report keeps the
        // caller's scope.
        EXPECT_EQ(printed.contains(QStringLiteral("Walze")), std::string(skip) == "FALSE");
        EXPECT_FALSE(printed.contains(QStringLiteral("Helm")));
        // The position is compared after Close, when the report has let go of the table. The
        // second round starts from the same record.
        report.Close();
        EXPECT_EQ(articles.RECNO(), before);
    }
}

TEST_F(Kit, AClosedReportConnectsAgainForTheNextOutput)
{
    addCustomer(QStringLiteral("00001"), QStringLiteral("Meier"));
    customerReport(QStringLiteral("Wieder.rpt"), QStringLiteral("KUNDEN.K_NACHNAME"));
    KitReport report(nullptr, file(QStringLiteral("Wieder.rpt")), folder(), {});
    // Connect and close once without any output. PrintExport then has to connect by itself, and no
    // error text may be left over from the first round.
    ASSERT_TRUE(report.Connect2Source());
    report.Close();
    const QString pdf = file(QStringLiteral("wieder.pdf"));
    ASSERT_TRUE(report.PrintExport(QStringLiteral("Wieder"), {}, platform::report::ExportType::RP_PDF, pdf));
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(report.ErrorText().isEmpty());
}

} // namespace
