// The report manager's print dialog: opened through the main window's print request, its list of
// a scope, the search modes of a definition, the special print and the definition checks.
#include "manager_fixture.h"

#include "reportmanager/dtadlgdruck.h"

#include <QFileInfo>

namespace {

using reportmanager::DTADLGDRUCK;
using telv::test::ManagerFixture;

// The tests go through the main window: open() sends a print request, selectDescription() moves
// the list to a definition, and printToPdf() prints it and returns the text. Expected boxes are
// queued in m_messages before the call that shows them.
class ManagerPrint : public ManagerFixture {
protected:
    // The dialog is looked up among the main window's children by its class name, so the result is
    // null when none is open.
    DTADLGDRUCK* dialog() const
    {
        return qobject_cast<DTADLGDRUCK*>(
            m_main->FIRSTCHILD(QString::fromLatin1(DTADLGDRUCK::staticMetaObject.className())));
    }
    // The result is the dialog that is open after the request. If a second window is refused, that
    // is the earlier one and not a new one.
    DTADLGDRUCK* open(const PrintRequest& request)
    {
        m_main->SYSDRUCK(request);
        return dialog();
    }
    static bool selectDescription(DTADLGDRUCK& dialog, const QString& description)
    {
        // The row is found by its shown text, trimmed because table fields are padded with blanks.
        // A description that is not listed gives false.
        platform::gui::GridBrowser* grid = dialog.listPage().grid();
        const int index = grid->columnOf(QStringLiteral("D_BESCHR"));
        for (int row = 0; row < grid->rowCountShown(); ++row) {
            if (grid->cellText(row, index).trimmed() == description) {
                grid->setCurrentIndex(grid->model()->index(row, index));
                // Moving the grid's current cell must also move the table behind it; the print
                // works on that record, so the record is checked and not just the row.
                return dialog.sysDruck().D_BESCHR.value().toText().trimmed() == description;
            }
        }
        return false;
    }
    // Prints the current definition on a PDF printer chosen in the set-up; the PDF's text.
    QString printToPdf(DTADLGDRUCK& dialog, const QString& name)
    {
        const QString pdf = file(name);
        dialog.CHKVORSCHAU()->setChecked(false);
        dialog.CHKSETUP()->setChecked(true);
        // The set-up opens inside PSHDRUCKEN(), so the printer and its file must be queued before
        // the call.
        expectPrinterSetup(pdf);
        dialog.PSHDRUCKEN();
        // A print that wrote no file yields an empty text, so the caller's search for a text fails
        // instead of the reading.
        return QFileInfo::exists(pdf) ? pdfText(pdf) : QString();
    }
};

TEST_F(ManagerPrint, OneDialogListsTheRequestsScope)
{
    m_messages.expectBox(QStringLiteral("INFO!"),
                         QStringLiteral("Es wurden keine Werte übergeben. Das Druckmenü wird nicht aufgerufen."));
    EXPECT_EQ(open(PrintRequest()), nullptr);

    DTADLGDRUCK* customers = open(requestFor(QStringLiteral("1_KUNDE"), QStringLiteral("00042")));
    ASSERT_NE(customers, nullptr);
    EXPECT_EQ(customers->windowTitle(), QStringLiteral("Kundendrucke"));
    EXPECT_EQ(column(*customers->listPage().grid(), "D_BESCHR"),
              (QStringList{QStringLiteral("Kundenstammblatt"), QStringLiteral("Kundenliste (alle Kunden)")}));
    // Preview on and set-up off are the starting state, which is why printToPdf() sets both boxes
    // itself.
    EXPECT_TRUE(customers->CHKVORSCHAU()->isChecked());
    EXPECT_FALSE(customers->CHKSETUP()->isChecked());
    m_messages.expectBox(QString(), QStringLiteral("Nicht mehr als 1 Fenster"));
    // The request for another scope changes nothing: the customer dialog stays and is returned
    // again.
    EXPECT_EQ(open(requestFor(QStringLiteral("1_MIET_ART"), QString())), customers);

    // A passive definition is not listed.
    ASSERT_TRUE(selectDescription(*customers, QStringLiteral("Kundenliste (alle Kunden)")));
    // The underscore behind the key marks the definition as passive, so "KUNDE_" no longer belongs
    // to the scope KUNDE. The dialog is closed and opened anew to build its list with the changed
    // key.
    setReportField(QStringLiteral("Kundenliste.rpt"), QStringLiteral("D_INDEX_1"), QStringLiteral("KUNDE_"));
    customers->PSHENDE();
    EXPECT_EQ(dialog(), nullptr);
    customers = open(requestFor(QStringLiteral("1_KUNDE"), QStringLiteral("00042")));
    EXPECT_EQ(column(*customers->listPage().grid(), "D_BESCHR"), QStringList{QStringLiteral("Kundenstammblatt")});
    customers->PSHENDE();

    // No scope: every definition in the order of D_01; an empty caption: the dialog's own.
    DTADLGDRUCK* all = open(PrintRequest({QString(), QString(), QStringList{QString(), QString(), QString(), QStringLiteral("ALLES")}}));
    // With an empty caption in the request the dialog shows its own title, spaces included.
    EXPECT_EQ(all->windowTitle(), QStringLiteral(" D R U C K M E N Ü "));
    EXPECT_EQ(all->listPage().grid()->rowCountShown(), 19);
    all->PSHENDE();
}

TEST_F(ManagerPrint, EachSearchModeRestrictsTheReportAndModesBeyondTheArrayAreRefused)
{
    // The second customer has the next key after 00042. Without one, a report that runs on past
    // its customer would look the same as one that stops there.
    addCustomer(QStringLiteral("00043"), QStringLiteral("Zweitkundin"));
    DTADLGDRUCK* customers = open(requestFor(QStringLiteral("1_KUNDE"), QStringLiteral("00042")));
    ASSERT_NE(customers, nullptr);
    const QString expected = expectedText(QStringLiteral("1_KUNDE"));
    // Modes 1 to 5 all print the wanted customer. Modes 1, 3 and 5 stop there, while 2 and 4 also
    // bring in 00043.
    for (int mode = 1; mode <= 5; ++mode) {
        setReportField(QStringLiteral("Kunde.rpt"), QStringLiteral("D_SUCHE"), mode);
        ASSERT_TRUE(selectDescription(*customers, QStringLiteral("Kundenstammblatt")));
        const QString text = printToPdf(*customers, QStringLiteral("modus%1.pdf").arg(mode));
        EXPECT_TRUE(customers->lDruckOK()) << mode;
        EXPECT_TRUE(text.contains(expected)) << mode;
        // A seek alone (2) starts at the key and runs on to the end: the later customer follows.
        EXPECT_EQ(text.contains(QStringLiteral("Zweitkundin")), mode == 2 || mode == 4) << mode;
    }
    // printToPdf() left the set-up box checked. The refused modes below print nothing, so no
    // printer is queued for them.
    customers->CHKSETUP()->setChecked(false);
    for (int mode = 6; mode <= 9; ++mode) {
        setReportField(QStringLiteral("Kunde.rpt"), QStringLiteral("D_SUCHE"), mode);
        ASSERT_TRUE(selectDescription(*customers, QStringLiteral("Kundenstammblatt")));
        m_messages.expectBox(QStringLiteral("INFO!!"), QStringLiteral("SUCHARRAY ZU KLEIN!!"));
        customers->PSHDRUCKEN();
        // Mode 5 had left this flag true, so false shows that the refused press reset it.
        EXPECT_FALSE(customers->lDruckOK()) << mode;
    }
    // An incomplete definition: mode 0.
    setReportField(QStringLiteral("Kunde.rpt"), QStringLiteral("D_SUCHE"), 0);
    m_messages.expectBox(QStringLiteral("INFO!"), QStringLiteral("Überprüfen Sie die Druckdatenbank auf Vollständigkeit."));
    // One press shows both boxes: first the hint about the incomplete definition, then the failed
    // evaluation.
    m_messages.expectBox(QStringLiteral("INFO"), QStringLiteral("MAKRO WEIST FEHLER AUF!"));
    customers->PSHDRUCKEN();
    customers->PSHENDE();
}

TEST_F(ManagerPrint, OnlyTheKnownSpecialPrintRuns)
{
    DTADLGDRUCK* customers = open(requestFor(QStringLiteral("1_KUNDE"), QStringLiteral("00042")));
    ASSERT_NE(customers, nullptr);
    // The name is written in small letters here and still starts the special print, so its case
    // does not matter.
    setReportField(QStringLiteral("Kunde.rpt"), QStringLiteral("D_DBF_NAME"), QStringLiteral("prntest"));
    ASSERT_TRUE(selectDescription(*customers, QStringLiteral("Kundenstammblatt")));
    m_messages.expectBox(QStringLiteral("angekommen"), QStringLiteral("Text\r\n.. "));
    customers->PSHDRUCKEN();
    // A name the dialog does not know runs nothing at all, the report neither.
    for (const char* name : {"PSHENDE", "DELETE", "R_UNI"}) {
        setReportField(QStringLiteral("Kunde.rpt"), QStringLiteral("D_DBF_NAME"), QString::fromLatin1(name));
        customers->PSHDRUCKEN();
        EXPECT_NE(dialog(), nullptr) << name;
    }
    customers->PSHENDE();
}

TEST_F(ManagerPrint, TheDataSourcesRunInTheSandbox)
{
    DTADLGDRUCK* customers = open(requestFor(QStringLiteral("1_KUNDE"), QStringLiteral("00042")));
    ASSERT_NE(customers, nullptr);
    // The first text is an unfinished expression, the second a well-formed call that would delete
    // the report file. Both must end in the same box and without a print.
    for (const char* sources : {"{{", "FErase(cPfad + 'Kunde.rpt')"}) {
        setReportField(QStringLiteral("Kunde.rpt"), QStringLiteral("D_DBFSWAP"), QString::fromLatin1(sources));
        ASSERT_TRUE(selectDescription(*customers, QStringLiteral("Kundenstammblatt")));
        m_messages.expectBox(QStringLiteral("INFO"), QStringLiteral("MAKRO WEIST FEHLER AUF!"));
        customers->PSHDRUCKEN();
        EXPECT_FALSE(customers->lDruckOK()) << sources;
    }
    // The box alone would not show that the deletion was stopped before it ran; the file still
    // being there does.
    EXPECT_TRUE(fileExists(QStringLiteral("Kunde.rpt")));
    customers->PSHENDE();
}

} // namespace
