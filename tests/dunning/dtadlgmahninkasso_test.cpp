/*
 * Works through collection cases in their window: marking them done, deleting, taking back and
 * printing, then closing the window. The buttons change the status of the selected entry, while
 * BE_FLAG is settled only when the window goes, by close() or along with the main window. Each
 * step therefore selects its entry first, and the final flags are read after closing.
 */
#include "dunning/dtadlgmahninkasso.h"
#include "dunning_window_fixture.h"

#include "platform/gui/gridbrowser.h"
#include "platform/gui/multi_line_edit.h"

#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <tuple>

using platform::gui::MessageAnswer;
using telv::test::DunningWindowFixture;

namespace {

class CollectionCases : public DunningWindowFixture {};

// The expected lists are compared unsorted, so they must name the buttons in this order.
const QStringList kCaseButtons{"PSHDRUCKEN",       "PSHERLEDIGT", "PSHLOESCHEN", "PSHMAHNRUECK",
                           "PSHDRUCKOPTIONEN", "PSHHILFE",    "PSHOK"};

} // namespace

TEST_F(CollectionCases, CasesArePrintedDoneOrDeletedAndSettledAtClosing)
{
    // Four of the six are listed: level IK with flag Z. 55 has another level and 56 already
    // carries the flag E; both must come through unchanged.
    writeEntries({{.id = "000000051", .level = "IK", .flag = "Z"},
                  {.id = "000000052", .level = "IK", .flag = "Z"},
                  {.id = "000000053", .invoice = "000000124", .level = "IK", .flag = "Z"},
                  {.id = "000000054", .level = "IK", .status = "erledigt", .flag = "Z"},
                  {.id = "000000055", .level = "M1"},
                  {.id = "000000056", .level = "IK", .status = "erledigt", .flag = "E"}});
    auto* cases = new DTADLGMAHNINKASSO(m_shell.get());
    // The window deletes itself after closing, so it lives on the heap, and neither it nor its
    // table may be used after close().
    cases->setAttribute(Qt::WA_DeleteOnClose);
    cases->show();
    EXPECT_EQ(cases->findChild<platform::gui::GridBrowser*>(QStringLiteral("GRDBROWSER"))->rowCountShown(), 4);
    auto* edit = cases->pages()->page(1);
    EXPECT_EQ(edit->control<QLineEdit>(QStringLiteral("W1"))->text(), QStringLiteral("EUR"));
    DBGRUNDSERVER& table = *cases->table();

    ASSERT_TRUE(select(table, "000000051"));
    cases->PSHERLEDIGT();
    ASSERT_TRUE(select(table, "000000052"));
    const QString question = QStringLiteral("Möchten Sie wirklich den Eintrag mit der Ruri.-Nr.: 000000123 aus dem "
                                            "Inkassoverfahren löschen?");
    m_messages.expectBox(QStringLiteral("Inkassoeintrag LÖSCHEN"), question, MessageAnswer::No);
    // Answered No, the deletion leaves the status empty; the same question then comes again and is
    // answered Yes.
    cases->PSHLOESCHEN();
    EXPECT_EQ(entryField("000000052", "BE_STATUS"), "");
    m_messages.expectBox(QStringLiteral("Inkassoeintrag LÖSCHEN"), question, MessageAnswer::Yes);
    cases->PSHLOESCHEN();
    ASSERT_TRUE(select(table, "000000054"));
    // Taking back clears the status erledigt, so this entry must not be settled as done at
    // closing.
    cases->PSHMAHNRUECK();
    EXPECT_EQ(entryField("000000054", "BE_STATUS"), "");

    // The collection letter, straight to the printer.
    setPreview(false);
    ASSERT_TRUE(select(table, "000000053"));
    const QString printed = folder() + QStringLiteral("inkasso.pdf");
    // Output goes to a PDF file, so the test needs no printer and can search the text of the
    // letter.
    cases->letter().printer().printer().setOutputFormat(QPrinter::PdfFormat);
    cases->letter().printer().printer().setOutputFileName(printed);
    cases->PSHDRUCKEN();
    EXPECT_EQ(entryField("000000053", "BE_STATUS"), "gedruckt");
    EXPECT_TRUE(pdfText(printed).contains(QStringLiteral("000000124")));

    // The detail page: collection date and remark are kept; the status buttons rest meanwhile.
    cases->pages()->select(1);
    // Entry 53 is still the current one, so the remark typed here belongs to it. The three buttons
    // that change a status are off until the list is shown again.
    EXPECT_EQ(enabledButtons(*cases, kCaseButtons), QStringList({"PSHDRUCKEN", "PSHDRUCKOPTIONEN", "PSHHILFE", "PSHOK"}));
    edit->control<platform::gui::MultiLineEdit>(QStringLiteral("I_BEMERK"))->setPlainText(QStringLiteral("Akte 17"));
    cases->pages()->select(0);
    EXPECT_EQ(enabledButtons(*cases, kCaseButtons), kCaseButtons);

    cases->close();
    const std::vector<std::tuple<const char*, const char*, const char*>> settled{
        {"000000051", "erledigt", "E"},
        {"000000052", "<none>", "<none>"},
        {"000000053", "gedruckt", "Z"},
        {"000000054", "", "Z"},
        {"000000055", "", ""},
        {"000000056", "erledigt", "E"},
    };
    for (const auto& [id, status, flag] : settled) {
        EXPECT_EQ(entryField(id, "BE_STATUS"), QString::fromUtf8(status)) << id;
        EXPECT_EQ(entryField(id, "BE_FLAG"), QString::fromLatin1(flag)) << id;
    }
    EXPECT_EQ(entryField("000000053", "I_BEMERK"), "Akte 17");
}

TEST_F(CollectionCases, WithoutTheReportNothingIsPrinted)
{
    writeEntries({{.id = "000000061", .level = "IK", .flag = "Z"}});
    // Removed before the window is built, so the report is missing from the start.
    ASSERT_TRUE(QFile::remove(file(QStringLiteral("MahnIK.rpt"))));
    DTADLGMAHNINKASSO cases(m_shell.get());
    m_messages.expectBox(QStringLiteral("INFO!"),
                         QStringLiteral("Report ") + folder() + QStringLiteral("MahnIK.rpt nicht vorhanden."));
    cases.PSHDRUCKEN();
    // The status stays empty: an entry counts as printed only if a letter came out.
    EXPECT_EQ(entryField("000000061", "BE_STATUS"), "");
    cases.PSHOK();
}

TEST_F(CollectionCases, AWindowLeftOpenWhenTheMainWindowGoesSettlesItsCases)
{
    writeEntries({{.id = "000000062", .level = "IK", .flag = "Z"}});
    auto* cases = new DTADLGMAHNINKASSO(m_shell.get());
    cases->setAttribute(Qt::WA_DeleteOnClose);
    cases->show();
    cases->PSHERLEDIGT();
    // Destroying the main window destroys its child window too, without a close() from the test.
    // The pointer is dead from here on, and the flag E shows that the settling took place on the
    // way.
    m_shell.reset();
    EXPECT_EQ(entryField("000000062", "BE_FLAG"), "E");
}
