// What the installer ships: a print definition for every scope and document kind the windows ask
// for, each running its report on demo records exactly as the print run does; the fixed reports run
// as their windows run them; and the table check leaves the definitions of a data folder alone.
#include "db/base/checkregistry.h"
#include "db/base/dbfpruef.h"
#include "db/database/database.h"
#include "db/master/dbbestand.h"
#include "db/master/dbmiet_art.h"
#include "db/settings/dbsysdruck.h"
#include "db/settings/print_definitions.h"
#include "db/settings/sysdruckrun.h"
#include "platform/dbf/file_finder.h"
#include "report_fixture.h"

#include <QFileInfo>
#include <map>

namespace {

using platform::report::DataSource;
using platform::report::ExportType;
using platform::report::KitReport;
using telv::test::runProgram;

// The print request a window sends for one record of the demo data: search array and variables.
struct Request {
    // Five entries in each branch of requestFor, as many as the search numbers 1 to 5 that the
    // first test allows in D_SUCHE. They reach SysDruckRun::restriction together with the
    // definition's own search number.
    QStringList search;
    // Each entry is a name, a semicolon and an expression; text values carry their own double
    // quotes inside the entry.
    QStringList variables;
    QString expected;  // a text the printed document shows
};

// Picks the request by exact scope name. A scope without a branch of its own falls through to the
// last return: blank search expressions around ALLES, no variables, and the page count line as the
// expected text, because no particular record is asked for there.
Request requestFor(const QString& scope, const QString& pictures)
{
    // Builds the five search entries from one field and key. For KUNDEN.K_NUMMER and 00042 they
    // are " KUNDEN.K_NUMMER = '00042' ", " '00042' ", " (KUNDEN.K_NUMMER ='00042')", ALLES and the
    // first one again. The blanks and quotes are part of the expressions, since the report
    // evaluates these strings.
    const auto searches = [](const QString& field, const QString& key, const QString& whileField) {
        const QString filter = QStringLiteral(" %1 = '%2' ").arg(field, key);
        return QStringList{filter, QStringLiteral(" '%1' ").arg(key),
                           QStringLiteral(" (%1 ='%2')").arg(whileField, key), QStringLiteral("ALLES"), filter};
    };
    const QString title = QStringLiteral("cFA; \"Telv - Zezedazo\" ");
    if (scope == QLatin1String("1_KUNDE"))
        return {searches(QStringLiteral("KUNDEN.K_NUMMER"), QStringLiteral("00042"), QStringLiteral("KUNDEN.K_NUMMER")),
                {QStringLiteral("cName; \"TEST\" "), QStringLiteral("cHallo; \"Hallo Welt\" "),
                 QStringLiteral("cLEER; \"Hallo Welt\" "), QStringLiteral("cLEER2; \"Hallo Welt\" "), title},
                QStringLiteral("Bau Schmidt KG")};
    // The article id is numeric but is compared as text, so the key must have the shape
    // str(...,9,0) produces: eight blanks and then the 1. A key of plain "1" would not equal it.
    if (scope == QLatin1String("1_MIET_ART"))
        return {searches(QStringLiteral("str(MIET_ART.A_ART_ID,9,0)"), QStringLiteral("        1"),
                         QStringLiteral("str(MIET_ART.A_ART_ID,9,0)")),
                {QStringLiteral("Bilder_Pfad; \"%1\" ").arg(pictures), QStringLiteral("WELT; \"WELTEN\" "),
                 QStringLiteral("cA_ART_NR; \"WELT\" "), QStringLiteral("cLEER2; \"Hallo Welt\" "),
                 QStringLiteral("cFA; \"Hallo Welt\" ")},
                QStringLiteral("Minibagger")};
    // The tax rate is passed as formatted text too, nine characters with three decimals. The order
    // number doubles as the expected text, so a run that selects no record fails.
    if (scope == QLatin1String("1_MIET_AUFT"))
        return {searches(QStringLiteral("MIET_AUF.A_AUFTRAG"), QStringLiteral("000000042"),
                         QStringLiteral("MIET_Auf.A_AUFTRAG")),
                {QStringLiteral("Bilder_Pfad; \"%1\" ").arg(pictures), QStringLiteral("cwaehr; \"EUR\" "),
                 QStringLiteral("cMWST; \"   19.000\" "),
                 QStringLiteral("cNORMAL; \"Es gelten unsere Mietbedingungen.\" "), title},
                QStringLiteral("000000042")};
    if (scope == QLatin1String("3_RURI_PAU_1"))
        return {searches(QStringLiteral("RECHVERW.I_RECHNUM"), QStringLiteral("000000123"),
                         QStringLiteral("RECHVERW.I_RECHNUM")),
                {QStringLiteral("Bilder_Pfad; \"%1\" ").arg(pictures), QStringLiteral("cHallo; \"Hallo Welt\" "),
                 QStringLiteral("cLEER; \"Hallo Welt\" "), QStringLiteral("cNORMAL; \"\" "), title},
                QStringLiteral("000000123")};
    // Works on the same invoice table and field as the branch above, but with invoice 124, and is
    // recognised by the word KOPIE instead of by its number.
    if (scope == QLatin1String("1_PAUSCHAL1"))
        return {searches(QStringLiteral("RECHVERW.I_RECHNUM"), QStringLiteral("000000124"),
                         QStringLiteral("RECHVERW.I_RECHNUM")),
                {QStringLiteral("cName; \"TEST\" "), QStringLiteral("cHallo; \"Hallo Welt\" "),
                 QStringLiteral("cLEER; \"Hallo Welt\" "), QStringLiteral("cNORMAL; \"\" "), title},
                QStringLiteral("KOPIE")};
    // The report manager's areas: no window asks; everything is printed.
    return {{QString(), QString(), QString(), QStringLiteral("ALLES"), QString()}, {}, QStringLiteral("Seite 1 von")};
}

class Shipped : public telv::test::ReportFixture {
protected:
    // The final "-" makes pdftotext write to standard output, which becomes the return value. The
    // layout option keeps texts that stand side by side on one output line, and UTF-8 keeps
    // umlauts comparable.
    static QString pdfText(const QString& pdf)
    {
        return runProgram(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                        QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    }

    // Writes the report as PDF and page 1 as PNG into the artefacts; the PDF's text.
    static QString output(KitReport& report, const QString& name)
    {
        // The name becomes part of the file name, so callers choose different names for reports
        // whose artefacts should both remain.
        const QString pdf = QString::fromStdString(
            (telv::test::artifactFolder() / ("ausgeliefert-" + name.toStdString() + ".pdf")).string());
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function
        // returning QString cannot do.
        EXPECT_TRUE(report.PrintExport(name, {}, ExportType::RP_PDF, pdf)) << report.ErrorText().toStdString();
        // pdftoppm takes an output name without extension and adds .png itself, hence the four
        // characters of ".pdf" cut off. With singlefile it adds no page number either, so PDF and
        // picture share one base name.
        runProgram(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"),
                    QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"), pdf,
                    pdf.chopped(4)});
        return pdfText(pdf);
    }
};

// Walks the definition table record by record and checks each one on its own, then checks totals
// gathered on the way: the record count, the definitions per scope and the scope of each template
// kind. No report is run here.
TEST_F(Shipped, EveryScopeAndDocumentKindHasItsActiveDefinitionWithItsReportFile)
{
    dbSysDruck table;
    std::map<QString, int> perScope;
    std::map<QString, QString> kinds;  // template kind -> scope
    int records = 0;
    for (table.GoTop(); !table.EoF(); table.Skip(), ++records) {
        const QString index1 = table.D_INDEX_1.value().toText().trimmed();
        // D_INDEX_1 takes precedence; D_INDEX_3 is read when the first is blank. The prefix tells
        // which field the name came from: RURI_PAU_1 in D_INDEX_3 becomes 3_RURI_PAU_1, the form
        // requestFor compares with.
        const QString scope = index1.isEmpty() ? QStringLiteral("3_") + table.D_INDEX_3.value().toText().trimmed()
                                               : QStringLiteral("1_") + index1;
        ++perScope[scope];
        EXPECT_EQ(table.D_MODI.value().toText().trimmed(), QStringLiteral("AKTIV"));
        EXPECT_TRUE(table.D_MODAL.value().toLogic());
        const int search = int(table.D_SUCHE.value().toNumber());
        EXPECT_TRUE(search >= 1 && search <= 5);
        const QString report = table.D_REP_NAME.value().toText().trimmed();
        EXPECT_TRUE(platform::dbf::FileFinder::find(file(report).toStdString())) << report.toStdString();
        // At least one data source must come out of the swap text, otherwise the report would have
        // no table to read.
        EXPECT_EQ(sources(table.D_DBFSWAP.value().toText()).empty(), false) << report.toStdString();
        // A blank kind marks a definition that is no template and stays out of the map.
        const QString kind = table.D_VOR_REP.value().toText().trimmed();
        if (!kind.isEmpty())
            kinds[kind] = scope;
    }
    EXPECT_EQ(records, 19);
    // Indexing the map with a scope that never occurred yields 0, so a missing scope shows up as a
    // failed comparison under its own name.
    for (const char* scope :
         {"1_KUNDE", "1_MIET_ART", "1_MIET_AUFT", "1_PAUSCHAL1", "3_RURI_PAU_1", "1_RECHNUNGSINFO", "1_MAHNWESEN"})
        EXPECT_GE(perScope[QString::fromLatin1(scope)], 2) << scope;
    // Comparing the whole map catches a kind too many as well as a missing or misplaced one.
    EXPECT_EQ(kinds, (std::map<QString, QString>{{QStringLiteral("ANGEBOT"), QStringLiteral("1_MIET_AUFT")},
                                                 {QStringLiteral("RECHNUNG"), QStringLiteral("3_RURI_PAU_1")},
                                                 {QStringLiteral("LIEFERSCHEIN"), QStringLiteral("3_RURI_PAU_1")},
                                                 {QStringLiteral("BESTAETIGUNG"), QStringLiteral("3_RURI_PAU_1")}}));
    // The list of report files is checked separately from the table, so a listed file that no
    // record names must be there as well.
    for (const QString& report : db::shippedDefinitionReports())
        EXPECT_TRUE(platform::dbf::FileFinder::find(file(report).toStdString())) << report.toStdString();
}

// Takes every definition through the full sequence: resolve the search, open the report, set the
// three expressions and the variables, check validity, connect, export, close. A failed ASSERT
// ends the loop at that definition, while a wrong text is reported and the next definition still
// runs.
TEST_F(Shipped, EveryDefinitionRunsItsReportOnDemoRecordsAsThePrintRunDoes)
{
    addDemoRecords();
    for (const Definition& d : definitions()) {
        // Adds the description to each failure message of this round, because the assertions below
        // look the same for all definitions.
        SCOPED_TRACE(d.description.toStdString());
        const Request request = requestFor(d.scope, folder());
        // The definition says which kind of search it wants, the request supplies the entries. The
        // result can be empty, so it is asserted before it is dereferenced.
        const auto restriction = db::SysDruckRun::restriction(d.search, request.search);
        ASSERT_TRUE(restriction);
        KitReport report(nullptr, file(d.report), folder(), sources(d.dbfswap));
        report.FilterExpression(restriction->filter);
        report.SeekExpression(restriction->seek);
        report.WhileExpression(restriction->whileExpr);
        // Matches the variables the definition asks for with those the window sends; this too can
        // fail and is checked before use.
        const auto variables = db::SysDruckRun::variables(d.pairs, request.variables);
        ASSERT_TRUE(variables);
        for (const auto& variable : *variables)
            ASSERT_TRUE(report.SetVarInitExpression(variable.name, variable.value));
        // Validity is asked after all expressions and variables are in place, so that ErrorText
        // can explain a bad one before anything is exported.
        ASSERT_TRUE(report.IsValid()) << report.ErrorText().toStdString();
        ASSERT_TRUE(report.Connect2Source());
        // One report file can serve several scopes, so the scope goes into the artefact name and
        // keeps their PDFs apart.
        const QString text = output(report, QFileInfo(d.report).completeBaseName() + QLatin1Char('-') + d.scope);
        EXPECT_TRUE(text.contains(request.expected)) << text.toStdString();
        report.Close();
    }
}

// These reports have no definition record, so the test itself supplies the sources, sort order,
// expressions and variables. Three groups follow: single dunning entries, lists over a period, and
// the article check list.
TEST_F(Shipped, TheFixedReportsRunAsTheirWindowsRunThem)
{
    addDemoRecords();
    // Describes one table for the report: alias, table file, index file, tag and driver. File
    // names are resolved against the test's data folder.
    const auto entry = [&](const char* alias, const char* table, const char* index, const char* tag) {
        return DataSource{QString::fromLatin1(alias), file(QString::fromLatin1(table)),
                          file(QString::fromLatin1(index)), QString::fromLatin1(tag), QStringLiteral("DBFCDX")};
    };
    // Dunning letter and collection case: the entry by its id.
    for (const auto& [report, id, expected] :
         {std::tuple{"Mahn00.rpt", "000000001", "1. Mahnung"},
          std::tuple{"MahnIK.rpt", "000000002", "Übergabe an das Inkassoverfahren"}}) {
        KitReport letter(nullptr, file(QString::fromLatin1(report)), folder(),
                         {entry("MAHNUNG", "Mahnung.DBF", "MAHNUNG.CDX", "M01"),
                          entry("kunden", "kunden.DBF", "kunden.CDX", "k01"),
                          entry("kopf_fus", "kopf_fus.DBF", "kopf_fus.CDX", "K01")});
        letter.SetSortOrder(QStringLiteral("mahnung.Mahn_ID M01"));
        // The key is an expression, so the id carries quotes: " '000000001' ". The same string is
        // the seek value and both bounds below.
        const QString key = QStringLiteral(" '%1' ").arg(QLatin1String(id));
        letter.SeekExpression(key);
        // Both places of %1 receive the key. With equal lower and upper bounds the run ends as
        // soon as the id changes, which leaves the one entry.
        letter.WhileExpression(QStringLiteral("(mahnung.Mahn_ID >= %1 .and. mahnung.Mahn_ID <= %1) ").arg(key));
        ASSERT_TRUE(letter.IsValid()) << letter.ErrorText().toStdString();
        const QString text = output(letter, QString::fromLatin1(report).chopped(4));
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("1.005,00")));  // open amount and fee
    }
    // Invoice lists of a period of invoice dates.
    for (const auto& [report, expected] : {std::pair{"Ruri_li.RPT", "000000124"}, std::pair{"Ruri_li2.RPT", "101,15"},
                                           std::pair{"Ruri_DIA.RPT", "April 2026"},
                                           std::pair{"R_Mahn01.RPT", "000000124"}, std::pair{"R_mahn02.RPT", "5,00"}}) {
        KitReport list(nullptr, file(QString::fromLatin1(report)), folder(),
                       {entry("RECHVERW", "RECHVERW.DBF", "RECHVERW.CDX", "I06")});
        list.SetSortOrder(QStringLiteral("RECHVERW.I_Ruri_Dat I06"));
        // Starts at the first day of the period. Dates are written year first, so comparing them
        // as text gives calendar order.
        list.SeekExpression(QStringLiteral(" '20260101' "));
        // Seek and while belong together with the I06 order: the run begins at 20260101 and goes
        // on until an invoice date lies past 20261231.
        list.WhileExpression(QStringLiteral(
            "(dtos(RECHVERW.I_Ruri_Dat) >=  '20260101'  .and. dtos(RECHVERW.I_Ruri_Dat) <=  '20261231' ) "));
        // The same period again in display form, as quoted text; the heading checked below shows
        // it.
        ASSERT_TRUE(list.SetVarInitExpression(QStringLiteral("cVar1"), QStringLiteral(" '01.01.2026' ")));
        ASSERT_TRUE(list.SetVarInitExpression(QStringLiteral("cVar2"), QStringLiteral(" '31.12.2026' ")));
        ASSERT_TRUE(list.IsValid()) << list.ErrorText().toStdString();
        const QString text = output(list, QString::fromLatin1(report).chopped(4));
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << report << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Zeitraum: 01.01.2026 bis 31.12.2026"))) << report;
    }
    // The price-change check list over the dialog's own, exclusively opened article table.
    dbMiet_Art articles(false);
    ASSERT_TRUE(articles.SETORDER(QStringLiteral("A01")));
    // The last member hands over the table that is already open. An exclusively opened table
    // cannot be opened a second time, so the report has to read through this one. The articles
    // object is declared first and therefore outlives the report.
    KitReport check(nullptr, file(QStringLiteral("MA_Ausw.RPT")), folder(),
                    {DataSource{QStringLiteral("Miet_art"), file(QStringLiteral("Miet_art.DBF")),
                                file(QStringLiteral("Miet_art.CDX")), QStringLiteral("A01"), QStringLiteral("DBFCDX"),
                                &articles.server()}});
    // The values are expressions, so 'TRUE' in quotes is a text and not a logical value.
    for (const auto& [name, value] :
         {std::pair{"cVar1", " '' "}, std::pair{"cVar2", " '' "}, std::pair{"cVar3", " 'TRUE' "}})
        ASSERT_TRUE(check.SetVarInitExpression(QString::fromLatin1(name), QString::fromLatin1(value)));
    ASSERT_TRUE(check.IsValid()) << check.ErrorText().toStdString();
    const QString text = output(check, QStringLiteral("MA_Ausw"));
    EXPECT_TRUE(text.contains(QLatin1String("Minibagger")));
    EXPECT_FALSE(text.contains(QStringLiteral("Rüttelplatte")));  // no discount: left out of the change
}

// Prints the article sheet twice, for an article with a stock record and for one without, and
// compares the stock lines of both.
TEST_F(Shipped, TheArticleSheetShowsTheStockKeptInTheStockTable)
{
    addArticle(1, QStringLiteral("100"), QStringLiteral("Minibagger"), 89);
    addArticle(2, QStringLiteral("200"), QStringLiteral("Rüttelplatte"), 45);
    {
        // Twelve received, five sold, at least two: seven in stock. The article's own stock
        // fields, which nothing maintains, stay 0.
        dbBESTAND stock;
        // The record is locked before its fields are assigned, and the lock is requested only if
        // the record was found or appended. The surrounding block ends the table object before a
        // report reads the data.
        ASSERT_TRUE(stock.findOrAppend(1) && stock.RLOCK());
        stock.B_LA_GRUND.assign(12.0);
        stock.B_LA_IST.assign(5.0);
        stock.B_LA_MIN.assign(2.0);
        ASSERT_TRUE(stock.UNlock());
    }
    const Definition sheet = definition(QStringLiteral("Artikelblatt"));
    // Article 1 shows 12 - 5 = 7 and its minimum of 2. Article 2 has no stock record, so the sheet
    // must say that nothing is specified instead of printing a zero.
    for (const auto& [id, stock, minimum] : {std::tuple{"        1", "Bestand 7", "Mindestbestand 2"},
                                             std::tuple{"        2", "Bestand Keine Vorgaben", "Mindestbestand Keine Vorgaben"}}) {
        KitReport report(nullptr, file(sheet.report), folder(), sources(sheet.dbfswap));
        report.SeekExpression(QStringLiteral(" '%1' ").arg(QLatin1String(id)));
        report.WhileExpression(QStringLiteral(" (str(MIET_ART.A_ART_ID,9,0) ='%1')").arg(QLatin1String(id)));
        ASSERT_TRUE(report.IsValid()) << report.ErrorText().toStdString();
        // The extracted layout pads columns with blanks; simplified reduces each run to one, so
        // "Bestand 7" matches whatever the distance. The search is case-sensitive, so the end of
        // "Mindestbestand" cannot pass for "Bestand".
        const QString text = output(report, QStringLiteral("Artikelblatt-") + QString(QLatin1String(id)).trimmed()).simplified();
        EXPECT_TRUE(text.contains(QLatin1String(stock))) << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String(minimum))) << text.toStdString();
    }
}

// Changes one shipped record as a user would, runs the table check over all tables and expects the
// change and the record count to survive.
TEST_F(Shipped, TheTableCheckLeavesTheDefinitionsOfAnExistingFolderAlone)
{
    {
        dbSysDruck table;
        // The first record is the one edited, because the check below reads it back through
        // front().
        ASSERT_TRUE(table.GoTop() && table.RLOCK());
        table.D_BESCHR.assign(QStringLiteral("Eigene Beschreibung"));
        ASSERT_TRUE(table.UNlock());
    }
    db::CheckRegistry checks;
    db::registerTableChecks(checks);
    {
        // The check object lives for this block alone, so it is finished before the definitions
        // are read again.
        DBFPRUEF check(QStringLiteral("ALLE"), true, false, checks);
    }
    EXPECT_EQ(definitions().size(), 19u);
    EXPECT_EQ(definitions().front().description, QStringLiteral("Eigene Beschreibung"));
    // Installing again onto the folder's table changes nothing either.
    EXPECT_TRUE(db::installPrintDefinitions(folder()));
    // A repeated installation must report success without appending the 19 records a second time.
    EXPECT_EQ(definitions().size(), 19u);
}

} // namespace
