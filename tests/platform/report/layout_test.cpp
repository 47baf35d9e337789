// The layout engine on small reports over installed tables: groups and sums, page counts per
// group, multi-line fields that grow and break over pages, followers positioned by their keys, the
// restrictions of a print request, bars and print conditions; a long report in the preview and as
// PDF with the memory it holds.
#include "platform/report/layout.h"
#include "platform/report/painter_sink.h"
#include "platform/report/preview_window.h"
#include "platform/report/report_file.h"
#include "report_fixture.h"

#include <QFile>
#include <QFileInfo>
#include <malloc.h>

namespace {

using platform::report::Document;
using platform::report::TextItem;
using platform::runtime::Date;

// The tests hand in the bands alone; writeReport puts the page, font and sources around them, and
// layout runs the result through a KitReport. The expected positions are in millimetres and count
// on the margins of 10 set there.
class Layout : public telv::test::ReportFixture {
protected:
    // Writes the report `body` (the XML inside <report>) over the invoice positions, their invoice
    // and its customer; its path.
    QString writeReport(const QString& body)
    {
        // The name is the same for each call, so a second report in one test overwrites the first.
        // The file closes on return, before the caller loads it.
        const QString path = file(QStringLiteral("Test.rpt"));
        QFile out(path);
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that returns one.
        EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The sources form a chain: the position leads, its invoice follows by number, and the
        // customer follows by the invoice's customer number. The order matters, since a follower
        // has to stand after the source it follows.
        out.write(("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<report format=\"1\">\n"
                   "<page left=\"10\" top=\"10\" right=\"10\" bottom=\"10\"/>\n"
                   "<font name=\"normal\" size=\"9\"/>\n"
                   "<source alias=\"RURI_ART\" table=\"Ruri_Art.dbf\" tag=\"RA01A\"/>\n"
                   "<source alias=\"RECHVERW\" follows=\"RURI_ART\" key=\"RURI_ART.A_RECHNR\" "
                   "table=\"RECHVERW.DBF\" tag=\"I03\"/>\n"
                   "<source alias=\"KUNDEN\" follows=\"RECHVERW\" key=\"RECHVERW.I_KUNNR\" "
                   "table=\"Kunden.dbf\" tag=\"K01\"/>\n"
                   + body + "\n</report>\n")
                      .toUtf8());
        return path;
    }

    // The report laid out with `prepare` applied to the kit first.
    Document layout(const QString& body, const std::function<void(platform::report::KitReport&)>& prepare = {})
    {
        // The empty source list makes the report use the chain from its file. The report dies when
        // this function returns, so the document must stand on its own.
        platform::report::KitReport report(nullptr, writeReport(body), folder(), {});
        if (prepare)
            prepare(report);
        auto document = report.Layout();
        EXPECT_TRUE(document.ok()) << (document.ok() ? "" : document.error().message);
        // A failed layout gives an empty document. The tests then stop at their check of the page
        // count instead of reading a page that is not there.
        return document ? std::move(*document) : Document();
    }

    // One position whose memo holds the numbered lines, joined by CR and LF. The numbers let a
    // test tell a lost line from a repeated one.
    void longMemo(int lines)
    {
        QStringList memo;
        for (int i = 1; i <= lines; ++i)
            memo << QStringLiteral("Zeile %1").arg(i);
        addInvoice(QStringLiteral("000000003"), QStringLiteral("00001"), Date::fromYmd(2026, 2, 1),
                   {{1, QStringLiteral("Stk"), QStringLiteral("Lang"), {}, 1, 19, memo.join(QStringLiteral("\r\n"))}});
    }

    // The long memo over pages under a page header and "Seite x von y" in the footer.
    std::shared_ptr<const Document> memoPages()
    {
        // The detail band may split and its field grows from no height of its own, so the memo
        // alone decides the number of pages. The document is shared because the preview takes part
        // in owning it.
        auto document = layout(QStringLiteral(R"(
            <band kind="pageHeader" height="10"><text width="80" height="5" text="Kopf"/></band>
            <band kind="detail" height="5" split="true">
              <field width="80" expression="RURI_ART.A_LANGTEXT" grow="true"/>
            </band>
            <band kind="pageFooter" height="10"><pageNumber width="80" height="5"/></band>)"));
        return std::make_shared<const Document>(std::move(document));
    }

    // The heap in use, as glibc counts it.
    static long long heapInUse() { return static_cast<long long>(mallinfo2().uordblks); }

    // The texts of each page as printed (page numbers filled in), from top to bottom.
    static std::vector<QStringList> texts(const Document& document)
    {
        std::vector<QStringList> pages;
        for (const auto& page : document.pages) {
            QStringList lines;
            // A page number is kept as a pattern, with %1 for the page and %2 for the count, since
            // the count is known only when the layout is done. The text is copied first because
            // replace changes it in place and the item is const.
            for (const auto& item : page.items)
                if (const auto* text = std::get_if<TextItem>(&item))
                    lines << (text->pageNumber ? QString(text->text)
                                                     .replace(QLatin1String("%1"), QString::number(page.number))
                                                     .replace(QLatin1String("%2"), QString::number(page.count))
                                               : text->text);
            pages.push_back(lines);
        }
        return pages;
    }

    // The line totals are 2 × 100 = 200, 1 × 12.50 and 3 × 80 = 240; sums and bar lengths below
    // rest on them. The second invoice names customer 00077, who is not added on purpose: a
    // follower needs a missing key.
    void twoInvoices()
    {
        addCustomer(QStringLiteral("00042"), QStringLiteral("Bau Schmidt KG"));
        addInvoice(QStringLiteral("000000001"), QStringLiteral("00042"), Date::fromYmd(2026, 1, 10),
                   {{2, QStringLiteral("Tag"), QStringLiteral("Bagger"), {}, 100, 19},
                    {1, QStringLiteral("Stk"), QStringLiteral("Helm"), {}, 12.5, 19}});
        addInvoice(QStringLiteral("000000002"), QStringLiteral("00077"), Date::fromYmd(2026, 1, 11),
                   {{3, QStringLiteral("Tag"), QStringLiteral("Walze"), {}, 80, 7}});
    }
};

TEST_F(Layout, GroupsSumTheirRowsAndCountTheirOwnPages)
{
    twoInvoices();
    // nGruppe starts again with each invoice, while nAlle and nZeilen run through the whole
    // report. Each group begins a page and its own page count, so both pages read "Seite 1 von 1"
    // although the document has two.
    const Document document = layout(QStringLiteral(R"(
        <sum name="nGruppe" expression="RURI_ART.A_END_PR" reset="RECHNUNG"/>
        <sum name="nAlle" expression="RURI_ART.A_END_PR"/>
        <sum name="nZeilen" count="true"/>
        <group name="RECHNUNG" expression="RURI_ART.A_RECHNR" newPage="true" resetPageNumber="true">
          <band kind="groupHeader" height="6"><field width="80" height="5" expression="'Rechnung ' + RECHVERW.I_RECHNUM"/></band>
          <band kind="groupFooter" height="6"><field width="80" height="5" expression="nGruppe" format="#.##0,00"/></band>
        </group>
        <band kind="detail" height="5"><field width="80" height="5" expression="RURI_ART.A_KURZTEXT"/></band>
        <band kind="reportFooter" height="6">
          <field width="80" height="5" expression="nAlle" format="#.##0,00"/>
          <field x="90" width="80" height="5" expression="nZeilen" format="0"/>
        </band>
        <band kind="pageFooter" height="6"><pageNumber y="1" width="80" height="5"/></band>)"));
    const auto pages = texts(document);
    ASSERT_EQ(pages.size(), 2u);
    // 200 + 12.50 = 212.50 for the first invoice. The second gives 240, and the report footer
    // below it gives 452.50 over 3 rows; it stays on the last group's page and comes before the
    // page footer.
    EXPECT_EQ(pages[0],
              (QStringList{QStringLiteral("Rechnung 000000001"), QStringLiteral("Bagger"), QStringLiteral("Helm"),
                           QStringLiteral("212,50"), QStringLiteral("Seite 1 von 1")}));
    EXPECT_EQ(pages[1],
              (QStringList{QStringLiteral("Rechnung 000000002"), QStringLiteral("Walze"), QStringLiteral("240,00"),
                           QStringLiteral("452,50"), QStringLiteral("3"), QStringLiteral("Seite 1 von 1")}));
}

TEST_F(Layout, AGrowingFieldBreaksOverPagesLineByLineWithinThePrintableArea)
{
    longMemo(150);
    // The short text and the memo share one band, with the memo 5 mm lower and a fixed text beside
    // it. This shows how elements that do not grow behave when their band is broken.
    const Document document = layout(QStringLiteral(R"(
        <band kind="pageHeader" height="10"><text width="80" height="5" text="Kopf"/></band>
        <band kind="detail" height="5" split="true">
          <field width="80" height="5" expression="RURI_ART.A_KURZTEXT"/>
          <field y="5" width="80" expression="RURI_ART.A_LANGTEXT" grow="true"/>
          <text x="100" y="5" width="50" height="5" text="daneben"/>
        </band>
        <band kind="pageFooter" height="10"><pageNumber width="80" height="5"/></band>)"));
    const auto pages = texts(document);
    ASSERT_GE(pages.size(), 3u);
    QStringList lines;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // The header is laid out first and the footer last, so they are the first and last text of
        // their page. This must hold on the pages in the middle of the memo too.
        EXPECT_EQ(pages[p].front(), QStringLiteral("Kopf"));
        EXPECT_EQ(pages[p].back(), QStringLiteral("Seite %1 von %2").arg(p + 1).arg(pages.size()));
        for (const QString& line : pages[p])
            if (line.startsWith(QLatin1String("Zeile")))
                lines << line;
        for (const auto& item : document.pages[p].items) {  // nothing runs into the footer
            const auto* text = std::get_if<TextItem>(&item);
            if (text && !text->pageNumber) {
                // An A4 page is 297 mm high; less the bottom margin of 10 and the footer of 10,
                // the text may reach down to 277 mm. The small addition allows for rounding. Page
                // numbers are left out because they stand in the footer.
                EXPECT_LE(text->rect.bottom(), 297 - 10 - 10 + 1e-6);
            }
        }
    }
    // The count together with the check for duplicates shows that no line was lost or printed
    // twice at a page break. The size is asserted first because front and back need a list that is
    // not empty.
    ASSERT_EQ(lines.size(), 150);
    EXPECT_EQ(lines.front(), QStringLiteral("Zeile 1"));
    EXPECT_EQ(lines.back(), QStringLiteral("Zeile 150"));
    EXPECT_EQ(lines.removeDuplicates(), 0);
    // An element beside the growing field stays on the first line's level.
    const auto& first = document.pages[0].items;
    const auto beside = std::find_if(first.begin(), first.end(), [](const auto& item) {
        const auto* text = std::get_if<TextItem>(&item);
        return text && text->text == QLatin1String("daneben");
    });
    ASSERT_NE(beside, first.end());
    // Top margin 10, page header 10 and the element's own y of 5 make 25 mm. The growth of the
    // memo beside it must not push it down.
    EXPECT_DOUBLE_EQ(std::get<TextItem>(*beside).rect.top(), 10 + 10 + 5);
}

TEST_F(Layout, FollowersStandOnTheirKeyAndOnABlankRecordWhenItIsMissing)
{
    twoInvoices();
    const Document document = layout(QStringLiteral(R"(
        <band kind="detail" height="5">
          <field width="40" height="5" expression="RURI_ART.A_KURZTEXT"/>
          <field x="40" width="40" height="5" expression="RECHVERW.I_RECHNUM"/>
          <field x="80" width="60" height="5" expression="'[' + AllTrim(KUNDEN.K_NACHNAME) + ']'"/>
        </band>)"));
    const auto pages = texts(document);
    ASSERT_EQ(pages.size(), 1u);
    // Both rows of the first invoice find the same customer. For Walze the key 00077 is not found,
    // and the follower must show a blank record, not the customer of the row before; trimmed, that
    // leaves the empty brackets.
    EXPECT_EQ(pages[0],
              (QStringList{QStringLiteral("Bagger"), QStringLiteral("000000001"), QStringLiteral("[Bau Schmidt KG]"),
                           QStringLiteral("Helm"), QStringLiteral("000000001"), QStringLiteral("[Bau Schmidt KG]"),
                           QStringLiteral("Walze"), QStringLiteral("000000002"), QStringLiteral("[]")}));
}

// One print request and the positions it should give. An empty string leaves out that restriction.
struct Restriction {
    const char* name;
    const char* filter;
    const char* seek;
    const char* whileExpr;
    const char* rows;  // the positions printed, joined by blanks
};

class Restricted : public Layout, public ::testing::WithParamInterface<Restriction> {};

TEST_P(Restricted, PrintsTheRowsThePrintRequestAsksFor)
{
    twoInvoices();
    const Restriction& r = GetParam();
    const Document document = layout(QStringLiteral(R"(
        <band kind="detail" height="5"><field width="40" height="5" expression="RURI_ART.A_KURZTEXT"/></band>)"),
                                     [&](platform::report::KitReport& report) {
                                         report.FilterExpression(QString::fromUtf8(r.filter));
                                         report.SeekExpression(QString::fromUtf8(r.seek));
                                         report.WhileExpression(QString::fromUtf8(r.whileExpr));
                                     });
    // A request that finds no row still gives one page, without texts. Joined, these give the
    // empty string that the case of the missing key expects.
    ASSERT_EQ(document.pages.size(), 1u);
    EXPECT_EQ(texts(document)[0].join(QLatin1Char(' ')).toStdString(), r.rows);
}

// Without a while condition, a seek for a missing key prints nothing. With one, it starts at the
// next higher key: '000000001A' lies between the two invoices, so the run starts at 000000002 and
// prints Walze. A seek that hits runs to the end of the table unless the condition stops it, hence
// all three rows in SeekRunsToTheEnd.
INSTANTIATE_TEST_SUITE_P(Cases, Restricted,
                         ::testing::Values(Restriction{"All", "", "", "", "Bagger Helm Walze"},
                                           Restriction{"Filter", " RECHVERW.I_RECHNUM = '000000002' ", "", "", "Walze"},
                                           Restriction{"SeekRunsToTheEnd", "", " '000000001' ", "",
                                                       "Bagger Helm Walze"},
                                           Restriction{"SeekAndWhile", "", " '000000001' ",
                                                       " (RECHVERW.I_RECHNUM ='000000001')", "Bagger Helm"},
                                           Restriction{"SeekOfAMissingKeyFindsNothing", "", " '000000009' ", "", ""},
                                           Restriction{"WithWhileASeekStartsAtTheNextKey", "", " '000000001A' ",
                                                       " (RECHVERW.I_RECHNUM >= '000000001')", "Walze"}),
                         [](const auto& info) {
                             return std::string(info.param.name);
                         });

TEST_F(Layout, BarsTakeTheirLengthFromTheLongestAndConditionsLeaveOutBandsAndElements)
{
    twoInvoices();
    // The bar's width of 100 mm belongs to the largest value of the run. Here that is the last
    // row's 240, so the first bar cannot get its length from the rows up to its own.
    const Document document = layout(QStringLiteral(R"(
        <band kind="detail" height="5">
          <bar width="100" height="4" expression="RURI_ART.A_END_PR"/>
          <text x="110" width="40" height="5" text="teuer" printWhen="RURI_ART.A_END_PR > 100"/>
        </band>
        <band kind="detail" height="5" printWhen="RURI_ART.A_KURZTEXT = 'Helm'">
          <text width="40" height="5" text="nur beim Helm"/>
        </band>)"));
    ASSERT_EQ(document.pages.size(), 1u);
    std::vector<double> widths;
    for (const auto& item : document.pages[0].items)
        if (const auto* box = std::get_if<platform::report::BoxItem>(&item))
            widths.push_back(box->rect.width());
    // The widths are 100 × 200 / 240 = 83.3 mm, 100 × 12.5 / 240 = 5.2 mm and the full 100 mm. The
    // bars are the only boxes in this report, so each box is one row.
    ASSERT_EQ(widths.size(), 3u);
    EXPECT_NEAR(widths[0], 100 * 200.0 / 240, 1e-9);
    EXPECT_NEAR(widths[1], 100 * 12.5 / 240, 1e-9);
    EXPECT_NEAR(widths[2], 100, 1e-9);
    // Helm costs 12.50 and gets no "teuer", but it is the one row that prints the second band. The
    // other two exceed 100 and leave that band out.
    EXPECT_EQ(texts(document)[0],
              (QStringList{QStringLiteral("teuer"), QStringLiteral("nur beim Helm"), QStringLiteral("teuer")}));
}

TEST_F(Layout, ALongRunStopsWhenItsProgressCancels)
{
    longMemo(400);
    // The engine is driven by its parts here, because the test needs the progress callback of run.
    // From this line on `file` is the loaded report and hides the fixture's function of that name.
    auto file = platform::report::ReportFile::load(writeReport(QStringLiteral(R"(
        <band kind="detail" height="5" split="true"><field width="80" expression="RURI_ART.A_LANGTEXT" grow="true"/></band>)")));
    ASSERT_TRUE(file.ok());
    auto sources = platform::report::ReportSources::open(file->model(), {}, folder(), {});
    ASSERT_TRUE(sources.ok());
    platform::report::RunSettings settings;
    settings.dataFolder = folder();
    // Each step builds on the one before: model, open sources, compiled report, fonts, engine.
    // They are locals of the test, so all of them outlive the run.
    auto compiled = platform::report::CompiledReport::compile(file->model(), *sources, settings);
    ASSERT_TRUE(compiled.ok());
    const platform::report::FontBook fonts(file->model().fonts);
    platform::report::LayoutEngine engine(**compiled, fonts, folder());
    std::vector<int> told;
    // run reports the pages reached so far and goes on while the answer is true. At 2 the answer
    // is false, and the list of calls shows that it does not ask again. The result is then an
    // error and not a document cut short.
    auto document = engine.run([&](int pages) {
        told.push_back(pages);
        return pages < 2;
    });
    ASSERT_FALSE(document.ok());
    EXPECT_EQ(document.error().message, "Abgebrochen.");
    EXPECT_EQ(told, (std::vector<int>{1, 2}));
}

TEST_F(Layout, ATotalsBlockTakesTheLastRowAlongAndARowKeepsItsLaterBands)
{
    std::vector<telv::test::DemoPosition> positions;
    for (int i = 1; i <= 5; ++i)
        positions.push_back({1, QStringLiteral("Stk"), QStringLiteral("Teil %1").arg(i), {}, 10, 19});
    addInvoice(QStringLiteral("000000007"), QStringLiteral("00001"), Date::fromYmd(2026, 2, 1), positions);
    // 277 mm of room: five rows of 50 mm leave 27 mm, too little for the block of 30 mm; a picture
    // that is missing takes no room; the note after the block may break.
    const Document document = layout(QStringLiteral(R"(
        <group name="RECHNUNG" expression="RURI_ART.A_RECHNR">
          <band kind="groupFooter" height="10"><text width="80" height="5" text="Netto"/></band>
          <band kind="groupFooter" height="10"><text width="80" height="5" text="Steuer"/></band>
          <band kind="groupFooter" height="10"><text width="80" height="5" text="Brutto"/></band>
          <band kind="groupFooter" height="5" split="true"><text width="80" height="5" text="Hinweis"/></band>
        </group>
        <band kind="detail" height="50"><field width="80" height="5" expression="RURI_ART.A_KURZTEXT"/></band>
        <band kind="detail" height="22"><picture width="40" height="20" expression="'fehlt.png'"/></band>)"));
    const auto pages = texts(document);
    ASSERT_EQ(pages.size(), 2u);
    // Five rows would fit on the page, but the totals would then stand alone on the next one. So
    // the fifth row moves along with them, although that leaves room free here.
    EXPECT_EQ(pages[0], (QStringList{QStringLiteral("Teil 1"), QStringLiteral("Teil 2"), QStringLiteral("Teil 3"),
                                     QStringLiteral("Teil 4")}));
    EXPECT_EQ(pages[1], (QStringList{QStringLiteral("Teil 5"), QStringLiteral("Netto"), QStringLiteral("Steuer"),
                                     QStringLiteral("Brutto"), QStringLiteral("Hinweis")}));
    const auto top = [&](std::size_t page, std::size_t item) {
        return std::get<TextItem>(document.pages[page].items[item]).rect.top();
    };
    EXPECT_DOUBLE_EQ(top(1, 0), 10.0) << "the row stands at the top of the next page";
    // The row's first band ends at 10 + 50 = 60 mm, and the block starts right there. The band of
    // the missing picture, 22 mm by its definition, has therefore taken no height.
    EXPECT_DOUBLE_EQ(top(1, 1), 60.0) << "the block right under it";

    // A later band of a row that does not fit takes its row along: here the row's second band.
    const Document pictured = layout(QStringLiteral(R"(
        <band kind="detail" height="50"><field width="80" height="5" expression="RURI_ART.A_KURZTEXT"/></band>
        <band kind="detail" height="22"><text width="40" height="5" text="Bild"/></band>)"));
    const auto withPictures = texts(pictured);
    ASSERT_EQ(withPictures.size(), 2u);
    EXPECT_EQ(withPictures[0].back(), QStringLiteral("Bild"));
    EXPECT_EQ(withPictures[1].front(), QStringLiteral("Teil 4"));
}

} // namespace

namespace {

TEST_F(Layout, ALongPreviewHoldsLittleMoreThanItsIndexAndGivesItBackWhenClosed)
{
    constexpr int kLines = 40000;
    longMemo(kLines);
    // lastPage makes the preview fetch a page from the far end, and repaint draws at once instead
    // of waiting for the event loop. The memory measured afterwards includes what painting needs.
    const auto show = [](std::shared_ptr<const Document> document) {
        auto preview = std::make_unique<platform::report::PreviewDialog>(std::move(document), [] { return false; },
                                                                          QStringLiteral("Vorschau"));
        preview->show();
        preview->preview().lastPage();
        preview->preview().view().repaint();
        return preview;
    };
    // The returned dialog is a temporary and is destroyed at the end of this statement, together
    // with its document. What stays is what a first preview leaves behind, and that belongs in the
    // baseline.
    show(memoPages());  // fonts and caches Qt keeps once it has painted
    const long long before = heapInUse();

    auto document = memoPages();
    const std::size_t pages = document->pages.size();
    ASSERT_GT(pages, 400u);
    auto preview = show(document);
    // From here on the preview is the sole owner of the document. Otherwise the test's own pointer
    // would keep the pages alive after the preview is closed, and the last check would measure the
    // wrong thing.
    document.reset();
    const long long shown = heapInUse() - before;
    // As objects these pages take some 8 KB each (4.5 MB); kept compact, the list holds its index,
    // the records not yet in its file and the last pages read, whatever the count.
    EXPECT_LT(shown, 1024 * 1024) << pages << " pages";
    preview.reset();
    // The remainder need not be zero, since caches and the allocator may keep a little; a quarter
    // of a megabyte is far less than the pages would take as objects.
    EXPECT_LT(heapInUse() - before, 256 * 1024);
}

TEST_F(Layout, ALongReportReadsBackAsLaidOutInThePdfAndACancelledPdfLeavesNoFile)
{
    constexpr int kLines = 20000;
    longMemo(kLines);
    const auto document = memoPages();
    const int pages = int(document->pages.size());
    ASSERT_GT(pages, 200);
    const QString pdf = file(QStringLiteral("lang.pdf"));
    ASSERT_TRUE(platform::report::writePdf(*document, pdf, QStringLiteral("Lang")).ok());
    // Writing visits all the pages, but the list may keep no more than kKeptPages of them as
    // objects. The check comes after the whole PDF is written, when the number would be highest if
    // pages piled up.
    EXPECT_LE(document->pages.pagesHeld(), platform::report::PageList::kKeptPages);

    const QString text = telv::test::runProgram(
        QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    // pdftotext ends a page with a form feed, which therefore stands before the first text of the
    // next page. That is the header "Kopf", so the lines and footers picked out below still begin
    // with their own words.
    const QStringList printed = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList lines;
    QStringList footers;
    for (const QString& line : printed) {
        if (line.startsWith(QLatin1String("Zeile ")))
            lines << line;
        else if (line.startsWith(QLatin1String("Seite ")))
            footers << line;
    }
    ASSERT_EQ(lines.size(), kLines);
    // The count is already checked, so samples are enough for the order: a step of 997 takes 21
    // lines, from "Zeile 1" to "Zeile 19941". Index i holds number i + 1.
    for (int i = 0; i < kLines; i += 997)
        EXPECT_EQ(lines[i], QStringLiteral("Zeile %1").arg(i + 1));
    EXPECT_EQ(lines.back(), QStringLiteral("Zeile %1").arg(kLines));
    ASSERT_EQ(footers.size(), pages);
    for (int p = 0; p < pages; ++p)
        EXPECT_EQ(footers[p], QStringLiteral("Seite %1 von %2").arg(p + 1).arg(pages));

    const QString cancelled = file(QStringLiteral("abgebrochen.pdf"));
    std::vector<int> told;
    // The same document is written a second time, so the first writing must not have used it up.
    // The callback gets the page and the total count, and its false at page 3 ends the writing.
    const auto written = platform::report::writePdf(*document, cancelled, QStringLiteral("Lang"), [&](int page, int count) {
        told.push_back(page);
        EXPECT_EQ(count, pages);
        return page < 3;
    });
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().message, "Abgebrochen.");
    // Page 3 is the last one asked about. The file begun for the first pages must be gone again,
    // so that nobody takes a part of the report for the whole.
    EXPECT_EQ(told, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(QFileInfo::exists(cancelled));
}

} // namespace
