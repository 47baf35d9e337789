// The report run of a print definition: the search modes pick their search expressions, the checks
// of definition and request tell what is missing, variables pair by position, the report file comes
// from the data folder (completed from the reports folder), an alternative report replaces it, and
// the page margins go to the report and back into the definition.
#include "print/print_definition.h"
#include "print/report_run.h"
#include "print_fixture.h"

#include "db/master/dbkunden.h"
#include "platform/dbf/table.h"
#include "util/global_store.h"

#include <QComboBox>
#include <QDir>
#include <QFile>

namespace {

using platform::dataserver::FieldValue;
using telv::test::PrintFixture;

// The definition the tests below change and print; it is listed in the scope 1_KUNDE.
const QString kSheet = QStringLiteral("Kundenstammblatt");
const QString kIncomplete = QStringLiteral("Überprüfen Sie die Druckdatenbank auf Vollständigkeit.");
const QString kMacro = QStringLiteral("MAKRO WEIST FEHLER AUF!");
// The start error stands alone or is followed by a line break and the reason, which is why some
// tests compare just the beginning of the box.
const QString kStartError =
    QStringLiteral("FEHLER BEIM REPORT-START, SUCHBEGRIFF ODER IN DER VARIABLEN.\r\n IST AUCH EIN DRUCKER VORHANDEN?");

// The demo customer 00042 and the two added here surround the requested 00043, so that "equal",
// "from here on" and "everything" each give a different set of names.
class ReportRunTest : public PrintFixture {
protected:
    ReportRunTest()
    {
        addCustomer(QStringLiteral("00043"), QStringLiteral("Meier Bau"));
        addCustomer(QStringLiteral("00044"), QStringLiteral("Huber Transporte"));
    }

    // The customer window's request for customer 00043, its fifth filter reaching further.
    static PrintRequest customerRequest()
    {
        // requestFor makes the fifth expression equal to the first; with ">=" instead, modes 1 and
        // 5 can be told apart. setSearchText counts from 1.
        PrintRequest request = requestFor(QStringLiteral("1_KUNDE"), QStringLiteral("00043"));
        request.setSearchText(5, QStringLiteral(" KUNDEN.K_NUMMER >= ? "));
        return request;
    }

    // Prints the current definition on a PDF printer chosen in the set-up; the printed text, or
    // empty when nothing was printed.
    QString printed(DTADLGDRUCK& dialog, bool expectSetup = true)
    {
        // One file serves all prints of a test, so it is removed first and its existence
        // afterwards shows whether this print wrote it.
        const QString pdf = folder() + QStringLiteral("drucker.pdf");
        QFile::remove(pdf);
        dialog.CHKVORSCHAU()->setChecked(false);
        dialog.CHKSETUP()->setChecked(true);
        // Pass false where the run should stop before the set-up; an expectation left open would
        // fail verify.
        if (expectSetup)
            expectPrinterSetup(pdf);
        dialog.PSHDRUCKEN();
        m_messages.verify();
        return QFile::exists(pdf) ? pdfText(pdf) : QString();
    }

    // Each entry is title and text joined by a bar and split at the first one: "INFO!|SUCHBEGRIFF
    // 3 IST LEER" expects the title "INFO!" and the text "SUCHBEGRIFF  3 IST LEER". The boxes are
    // queued in the order of the list.
    void expectNothingPrinted(DTADLGDRUCK& dialog, const QStringList& boxes)
    {
        for (const QString& box : boxes) {
            const qsizetype bar = box.indexOf(QLatin1Char('|'));
            m_messages.expectBox(box.left(bar), box.mid(bar + 1));
        }
        EXPECT_TRUE(printed(dialog, false).isEmpty());
    }
};

// Prints the same request in all five modes and checks both the names that must appear and those
// that must not, since a search that restricts nothing would pass the first check alone.
TEST_F(ReportRunTest, EachSearchModeRestrictsTheReportWithItsSearchExpressions)
{
    struct Case {
        int mode;
        QStringList shown;
        QStringList left;
    };
    const QString bau = QStringLiteral("Bau Schmidt KG"), meier = QStringLiteral("Meier Bau"),
                  huber = QStringLiteral("Huber Transporte");
    // With the key 00043, mode 2 starts at that customer and runs on to 00044, while mode 3 starts
    // there too but ends when "K_NUMMER = 00043" no longer holds. Mode 5 reaches the same two
    // customers as mode 2, through the filter ">= 00043".
    const Case cases[] = {
        {1, {meier}, {bau, huber}},           // filter: element 1
        {2, {meier, huber}, {bau}},           // seek: element 2, to the end
        {3, {meier}, {bau, huber}},           // seek and while: elements 2 and 3
        {4, {bau, meier, huber}, {}},         // everything
        {5, {meier, huber}, {bau}},           // filter: element 5
    };
    auto dialog = openDialog(customerRequest(), kSheet);
    ASSERT_TRUE(dialog);
    for (const Case& c : cases) {
        // The definition changes under the open dialog, so each print also shows that the run
        // works with the stored mode and not with the one from the opening.
        setDefinitionField(kSheet, QStringLiteral("D_SUCHE"), c.mode);
        const QString text = printed(*dialog);
        for (const QString& name : c.shown)
            EXPECT_TRUE(text.contains(name)) << c.mode << " " << name.toStdString();
        for (const QString& name : c.left)
            EXPECT_FALSE(text.contains(name)) << c.mode << " " << name.toStdString();
    }
    // The window's own expressions and values are the request's again.
    EXPECT_EQ(dialog->aDruckWerte().searchText(2), QStringLiteral(" ? "));
    // Still the one value requestFor set, after five runs: what a run does to the request for its
    // mode must not add up.
    EXPECT_EQ(dialog->aDruckWerte().searchParameters().size(), 1u);
}

// Covers modes outside 1 to 5 and modes whose expression is empty. Each of the refusals has its
// own box, and no set-up may come up before it.
TEST_F(ReportRunTest, AMissingSearchTextOrModeStopsTheRunWithItsBox)
{
    auto dialog = openDialog(customerRequest(), kSheet);
    ASSERT_TRUE(dialog);
    // Mode 0 counts as not filled in and brings two boxes in this order; mode 7 lies beyond the
    // five expressions and brings a single one.
    setDefinitionField(kSheet, QStringLiteral("D_SUCHE"), 0);
    expectNothingPrinted(*dialog, {QStringLiteral("INFO!|") + kIncomplete, QStringLiteral("INFO|") + kMacro});
    setDefinitionField(kSheet, QStringLiteral("D_SUCHE"), 7);
    expectNothingPrinted(*dialog, {QStringLiteral("INFO!!|SUCHARRAY ZU KLEIN!!")});

    // Both expressions are emptied in one request, so the number in the box shows that the run
    // checked the one belonging to its mode.
    PrintRequest noWhile = customerRequest();
    noWhile.setSearchText(3, QString());
    noWhile.setSearchText(4, QString());
    for (const auto& [mode, box] : {std::pair{3, "INFO!|SUCHBEGRIFF  3 IST LEER"}, std::pair{4, "INFO!|SUCHBEGRIFF  4 IST LEER"}}) {
        auto refused = openDialog(noWhile, kSheet);
        setDefinitionField(kSheet, QStringLiteral("D_SUCHE"), mode);
        expectNothingPrinted(*refused, {QString::fromLatin1(box)});
        // lDruckOK keeps the outcome of the last run, which a caller can read after the boxes are
        // gone.
        EXPECT_FALSE(refused->lDruckOK());
    }
    // Mode 3 with a while expression but no seek expression passes the check.
    PrintRequest noSeek = customerRequest();
    noSeek.setSearchText(2, QString());
    auto passes = openDialog(noSeek, kSheet);
    setDefinitionField(kSheet, QStringLiteral("D_SUCHE"), 3);
    // The text is not looked at, as only the check matters here. The set-up dialog is still
    // expected, so the run must get past the check to reach it.
    printed(*passes);
    EXPECT_TRUE(passes->lDruckOK());
}

// Breaks one part at a time, first the definition's data sources, then the request's variables,
// then its filter. The first ends in the macro box, the other two in the start error.
TEST_F(ReportRunTest, DataSourcesThatAreNoListAndVariablesWithoutSemicolonStopTheRun)
{
    setDefinitionField(kSheet, QStringLiteral("D_DBFSWAP"), QStringLiteral("{{\"KUNDEN\", cPfad + }}"));
    auto dialog = openDialog(customerRequest(), kSheet);
    expectNothingPrinted(*dialog, {QStringLiteral("INFO|") + kMacro});
    // This expression can be evaluated but gives a text and not a list, which is refused like the
    // broken one above.
    setDefinitionField(kSheet, QStringLiteral("D_DBFSWAP"), QStringLiteral("\"KUNDEN\""));
    expectNothingPrinted(*dialog, {QStringLiteral("INFO|") + kMacro});

    // A valid list is put back, so that the next refusals come from the request alone.
    setDefinitionField(kSheet, QStringLiteral("D_DBFSWAP"),
                       QStringLiteral("{{\"KUNDEN\",cPfad+\"Kunden.dbf\",\"\",\"K01\",\"\"}}"));
    // Three search expressions are enough here; the fault under test is the variable without a
    // semicolon between name and value.
    QVariantList broken{QStringLiteral("1_KUNDE"), QStringLiteral("Kundendrucke"),
                        QStringList{QString(), QStringLiteral(" ? "), QStringLiteral(" (KUNDEN.K_NUMMER = ?)")},
                        QStringList{QStringLiteral("cName ohne Semikolon")}};
    PrintRequest request(broken);
    request.setSearchParameters({platform::runtime::Value::text("00043")});
    auto withBrokenVariable = openDialog(request, kSheet);
    expectNothingPrinted(*withBrokenVariable, {QStringLiteral("INFO|") + kStartError});
    // A filter the report cannot use.
    PrintRequest badFilter = customerRequest();
    badFilter.setSearchText(1, QStringLiteral(" KUNDEN.K_NUMMER = = ? "));
    // Mode 1 is the one that uses the first expression, so without it the broken filter would not
    // be reached.
    setDefinitionField(kSheet, QStringLiteral("D_SUCHE"), 1);
    auto withBadFilter = openDialog(badFilter, kSheet);
    // The expression is quoted without its outer blanks and with the "?" still in it, not the
    // customer number.
    m_messages.expectBoxBeginning(QStringLiteral("INFO"),
                                  kStartError + QStringLiteral("\r\nFehler im Ausdruck »KUNDEN.K_NUMMER = = ?«"));
    EXPECT_TRUE(printed(*withBadFilter, false).isEmpty());
}

// A table of the report that cannot be opened is named after the fixed text, with the reason.
TEST_F(ReportRunTest, ATableThatCannotBeOpenedIsNamedInTheStartErrorBox)
{
    // The dialog is opened before the table is taken, so that the report's own opening is what
    // fails.
    auto dialog = openDialog(customerRequest(), kSheet);
    ASSERT_TRUE(dialog);
    // The exclusive hold lasts as long as this variable, here to the end of the test, and keeps
    // others from opening the customer table.
    auto other = platform::dbf::Table::open(file(QStringLiteral("Kunden.dbf")).toStdString(), {.exclusive = true});
    ASSERT_TRUE(other) << describe(other.error());
    m_messages.expectBoxBeginning(QStringLiteral("INFO"), kStartError + QStringLiteral("\r\nDie Tabelle »"));
    EXPECT_TRUE(printed(*dialog, false).isEmpty());
    EXPECT_FALSE(dialog->lDruckOK());
}

// Calls VARCHECK directly, without a window or a printout. The request's variable replaces the
// definition's when the names at the same position match, ignoring case and outer blanks;
// otherwise the definition's stays.
TEST_F(ReportRunTest, VariablesPairByPositionAndARequestOfThreeElementsSetsNone)
{
    PrintDefinition definition;
    definition.variables = {{{QStringLiteral("cName"), QStringLiteral("\"eigen\"")},
                             {QStringLiteral("cZwei"), QStringLiteral("2")},
                             {QStringLiteral("cDrei"), QStringLiteral("3")},
                             {QString(), QString()},
                             {QStringLiteral("cFA"), QStringLiteral("\"\"")}}};
    // Position 1 matches as cName and position 3 as cDrei. Position 2 offers cDrei where the
    // definition has cZwei, so its 33 is dropped and 2 stays. Position 4 is empty in the
    // definition, so cVier is left out, and position 5 has no counterpart and keeps its own value.
    const PrintRequest request({QStringLiteral("1_KUNDE"), QString(), QStringList{QStringLiteral("x")},
                                QStringList{QStringLiteral(" CNAME ; \"TEST\" "), QStringLiteral("cDrei; 33"),
                                            QStringLiteral("cDrei; 3"), QStringLiteral("cVier;4")}});
    const platform::report::PtrDevice printer;
    const ReportRun run(nullptr, definition, request, printer);
    const auto paired = run.VARCHECK();
    ASSERT_TRUE(paired);
    // Names and values are taken over as written, blanks included, so the first name is " CNAME "
    // and the third value " 3".
    const std::vector<db::SysDruckRun::Variable> expected{{QStringLiteral(" CNAME "), QStringLiteral(" \"TEST\" ")},
                                                          {QStringLiteral("cZwei"), QStringLiteral("2")},
                                                          {QStringLiteral("cDrei"), QStringLiteral(" 3")},
                                                          {QStringLiteral("cFA"), QStringLiteral("\"\"")}};
    // Ends the test on a wrong count, because the loop below indexes both lists together.
    ASSERT_EQ(paired->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ((*paired)[i].name, expected[i].name) << i;
        EXPECT_EQ((*paired)[i].value, expected[i].value) << i;
    }
    const PrintRequest three({QStringLiteral("1_KUNDE"), QString(), QStringList{QStringLiteral("x")}});
    // Without a fourth element not even the definition's own variables are set.
    EXPECT_TRUE(ReportRun(nullptr, definition, three, printer).VARCHECK()->empty());
}

// D_MODAL set to false brings a box, but the preview still runs inside PSHDRUCKEN and its handler
// is done before verify.
TEST_F(ReportRunTest, ThePreviewOpensAsTheDefinitionSaysAndIsModalAlways)
{
    setDefinitionField(kSheet, QStringLiteral("D_WINGROSS"), QStringLiteral("SW_SHOWMAXIMIZED"));
    setDefinitionField(kSheet, QStringLiteral("D_ZOOM"), QStringLiteral("ZOOM_100"));
    setDefinitionField(kSheet, QStringLiteral("D_MODAL"), false);
    auto dialog = openDialog(customerRequest(), kSheet);
    m_messages.expectBox(QStringLiteral("INFO!"), QStringLiteral("MODAL steht auf FALSE. "));
    m_messages.expectDialog(QStringLiteral("KitPreview"), [](QDialog& preview) {
        EXPECT_TRUE(preview.windowState() & Qt::WindowMaximized);
        EXPECT_EQ(preview.findChild<QComboBox*>()->currentText(), QStringLiteral("100 %"));
        EXPECT_EQ(preview.windowTitle(), QStringLiteral(" Telv-Datensysteme "));
        preview.reject();
    });
    // The helper printed would untick the preview, so the button is pressed directly here.
    dialog->CHKVORSCHAU()->setChecked(true);
    dialog->PSHDRUCKEN();
    m_messages.verify();
}

TEST_F(ReportRunTest, TheReportFileComesFromTheDataFolderOrIsCompletedFromTheReportsFolder)
{
    const QString reports = folder() + QStringLiteral("reports/");
    QDir().mkpath(reports);
    // Moving the report away leaves the data folder without it, which is the case in which the run
    // looks into the reports folder.
    ASSERT_TRUE(QFile::rename(file(QStringLiteral("Kunde.rpt")), reports + QStringLiteral("Kunde.rpt")));
    SETGLOBAL("REPORTS", platform::runtime::Value::text(reports.toStdString()));
    auto dialog = openDialog(customerRequest(), kSheet);
    m_messages.expectBox(QStringLiteral("INFO!"), QStringLiteral("Report -> Kunde.rpt <- Wurde im Verzeichnis ergänzt."));
    // The box for the completed file comes before the set-up that printed queues, and the same run
    // goes on to print.
    EXPECT_TRUE(printed(*dialog).contains(QStringLiteral("Meier Bau")));
    // The file is now in the data folder, so a later run finds it there.
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("Kunde.rpt"))));

    // Names that are no file of the folders, bare names only.
    for (const char* name : {"Fehlt.rpt", "../reports/Kunde.rpt", "reports/Kunde.rpt"}) {
        // The second and third name carry a path and are refused like the first, which no folder
        // has. Two boxes follow each other: the missing report, then the incomplete definition.
        setDefinitionField(kSheet, QStringLiteral("D_REP_NAME"), QString::fromLatin1(name));
        expectNothingPrinted(*dialog, {QStringLiteral("ACHTUNG!|Diesen Report -> %1 <- gibt es nicht!").arg(QLatin1String(name)),
                                       QStringLiteral("INFO!|") + kIncomplete});
    }
    // An empty name has no report to report missing, so just the second box comes.
    setDefinitionField(kSheet, QStringLiteral("D_REP_NAME"), QString());
    expectNothingPrinted(*dialog, {QStringLiteral("INFO!|") + kIncomplete});
}

// Prints twice with the same settings; between the two the alternative file appears, and that
// alone changes the result.
TEST_F(ReportRunTest, AnAlternativeReportThatIsOnAndPresentIsPrintedInstead)
{
    setDefinitionField(kSheet, QStringLiteral("D_IST_NEU"), true);
    setDefinitionField(kSheet, QStringLiteral("D_REP_NEU"), QStringLiteral("050101Kunde.rpt"));
    auto dialog = openDialog(customerRequest(), kSheet);
    // Missing: the report itself, without a box.
    EXPECT_TRUE(printed(*dialog).contains(QStringLiteral("Kundenstammblatt")));
    // Present: the alternative, here the layout of the customer list.
    ASSERT_TRUE(QFile::copy(file(QStringLiteral("Kundenliste.rpt")), file(QStringLiteral("050101Kunde.rpt"))));
    // The heading tells which layout was used, and the customer's name shows that the request's
    // search applies to the alternative as well.
    const QString text = printed(*dialog);
    EXPECT_TRUE(text.contains(QStringLiteral("Kundenliste")) && text.contains(QStringLiteral("Meier Bau")));
    EXPECT_FALSE(text.contains(QStringLiteral("Kundenstammblatt")));
}

// The definition stores centimetres with one decimal and the report takes inches with three.
// Rounding must not shift a margin each time it goes there and back.
TEST_F(ReportRunTest, MarginsRoundTripBetweenCentimetresAndInches)
{
    struct Case {
        double centimetres;
        double inches;  // to three decimals
        double back;    // inches times 2.54 to one decimal
    };
    // 2.0 / 2.54 is 0.7874, rounded to 0.787; times 2.54 that is 1.99898, rounded to 2.0. The
    // largest value, 9.9, gives 3.898 inches and from there 9.90092, so 9.9 again.
    for (const Case& c : {Case{2.0, 0.787, 2.0}, Case{1.5, 0.591, 1.5}, Case{0.6, 0.236, 0.6}, Case{9.9, 3.898, 9.9},
                          Case{0.1, 0.039, 0.1}}) {
        EXPECT_DOUBLE_EQ(*db::SysDruckRun::marginInches(c.centimetres), c.inches) << c.centimetres;
        EXPECT_DOUBLE_EQ(db::SysDruckRun::marginCentimetres(c.inches), c.back) << c.centimetres;
    }
    // Zero means that no margin is stored and gives no value at all, which differs from a margin
    // of 0 inches.
    EXPECT_FALSE(db::SysDruckRun::marginInches(0));
    EXPECT_DOUBLE_EQ(db::SysDruckRun::marginCentimetres(0.25), 0.6);  // 0.635 cm
}

// held takes the stored centimetres first and the printer's inches second. A stored margin above
// zero wins; for a zero the printer's value is converted, so 0.25 inches become 0.6 cm.
TEST_F(ReportRunTest, AStoredMarginIsHeldSoThatThePrintersMarginsDoNotOverwriteIt)
{
    // Read back from a printer with quarter-inch edges, a stored top margin of 2.0 cm stays.
    EXPECT_EQ(Margins::held({2.0, 0, 0, 0}, {0.25, 0.25, 0.25, 0.25}), (Margins{2.0, 0.6, 0.6, 0.6}));
    EXPECT_EQ(Margins::held({0, 0, 0, 0}, {0, 0, 0, 0}), (Margins{}));
    // 5 inches would be 12.7 cm and are cut to the upper limit of 9.9; the stored 1.2 stays,
    // although the printer reports 0.
    EXPECT_EQ(Margins::held({0, 1.2, 0, 0}, {5, 0, 0, 0}), (Margins{9.9, 1.2, 0, 0}));

    // The run stores what it holds: a PDF printer has no edges, the stored top margin stays.
    setDefinitionField(kSheet, QStringLiteral("D_T_R"), 2.0);
    auto dialog = openDialog(customerRequest(), kSheet);
    printed(*dialog);
    // The order is that of the stored fields with the top margin, D_T_R, first. The two checks
    // after it read the table again to see what the run wrote back.
    EXPECT_EQ(dialog->heldMargins(), (Margins{2.0, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(definitionField(kSheet, QStringLiteral("D_T_R")).toNumber(), 2.0);
    EXPECT_DOUBLE_EQ(definitionField(kSheet, QStringLiteral("D_B_R")).toNumber(), 0.0);
}

// PSHENDE is also the name of a method that closes the dialog, so a name from the table must not
// be run as a call. The dialog that is still visible shows that it was not.
TEST_F(ReportRunTest, ASpecialPrintThatThisProgramDoesNotKnowPrintsNothing)
{
    for (const char* name : {"PSHENDE", "SAVE_RAND", "DRUCKEN", "X_UNI"}) {
        // X_UNI has the form of the document names such as R_UNI but is none of them, so the form
        // alone must not start a print.
        setDefinitionField(kSheet, QStringLiteral("D_DBF_NAME"), QString::fromLatin1(name));
        auto dialog = openDialog(customerRequest(), kSheet);
        EXPECT_TRUE(printed(*dialog, false).isEmpty()) << name;
        EXPECT_TRUE(dialog->isVisible()) << name;
    }
}

} // namespace
