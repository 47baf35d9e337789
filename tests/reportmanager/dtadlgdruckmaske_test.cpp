// The print-definition manager driven through its commands: the areas of the menu, one manager at
// a time, the status switch, the template kind, the hand-over to the designer, report copies.
#include "manager_fixture.h"

#include "db/settings/dbsysdruck.h"
#include "admin/global_text.h"
#include "print/dlgdruckvorlage.h"
#include "platform/report/designer/report_designer.h"
#include "reportmanager/designer_window.h"
#include "reportmanager/dlgabout.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>

namespace {

using platform::gui::MessageAnswer;
using reportmanager::DTADLGDRUCKMASKE;
using telv::test::ManagerFixture;

// The tests open a manager by its menu command, select a report, call the button's method and then
// compare the manager's current record with the stored table. fieldOf() reads the table
// independently of the manager, so it shows what was really written.
class Manager : public ManagerFixture {
protected:
    static bool shown(DTADLGDRUCKMASKE& manager, const char* control)
    {
        // isHidden() tells whether the control itself was hidden. isVisible() would also be false
        // whenever the window around it is not on screen.
        return !manager.control<QWidget>(QString::fromLatin1(control))->isHidden();
    }
    static bool enabled(DTADLGDRUCKMASKE& manager, const char* button) { return manager.button(button)->isEnabled(); }
    QString fieldOf(const QString& report, const char* field) const
    {
        // A table object of its own walks the records, so the manager's current record does not
        // move. The text is returned with its padding, which some tests compare.
        dbSysDruck table;
        for (table.GoTop(); !table.EoF(); table.Skip())
            if (table.D_REP_NAME.value().toText().trimmed() == report)
                return table.FIELDGET(QString::fromLatin1(field)).toText();
        // This text cannot be confused with an empty field: it means that no definition names the
        // report.
        return QStringLiteral("<keine>");
    }
};

TEST_F(Manager, EachAreaOpensOneManagerOverItsDefinitions)
{
    // The flags state whether the area offers template kinds, which shows or hides the button and
    // its label, and whether reports may be copied there.
    struct Case {
        const char* command;
        const char* caption;
        int definitions;
        bool templates;
        bool copies;
    };
    for (const Case& c : {Case{"DRUCKKUNDE", "Reports der Kundenbearbeitung", 2, false, true},
                          Case{"DRUCKANGEBOT", "Reports der Angebotsverwaltung", 2, true, true},
                          Case{"DRUCKZEZEDAZO", "Reports der Rechnungsverwaltung", 6, true, true},
                          Case{"DRUCKARTIKEL", "Reports der Artikelverwaltung", 2, false, true},
                          Case{"DRUCKMAHNWESEN", "Reports Mahnwersen", 2, false, false},
                          Case{"DRUCKZEZEDAZOSINFO", "Reports Rechnungsinfo", 5, false, false}}) {
        DTADLGDRUCKMASKE* manager = openManager(c.command);
        ASSERT_NE(manager, nullptr) << c.command;
        EXPECT_EQ(manager->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(manager->grid()->rowCountShown(), c.definitions) << c.command;
        EXPECT_EQ(shown(*manager, "PSHVORLAGE"), c.templates) << c.command;
        EXPECT_EQ(shown(*manager, "FIXEDTEXT6"), c.templates) << c.command;
        EXPECT_EQ(enabled(*manager, "PSHCOPYREP"), c.copies) << c.command;
        // The manager starts on an original report, and deleting is offered for copies.
        EXPECT_FALSE(enabled(*manager, "PSHDELETE")) << c.command;

        // One manager at a time: every area command says so and opens nothing.
        m_messages.expectBox(QString(), QStringLiteral("Nicht mehr als 1 Fenster"));
        // The command counts as handled even though it opens nothing, so the result is true; the
        // count of children shows that no second manager appeared.
        EXPECT_TRUE(m_main->runCommand(QStringLiteral("DRUCKARTIKEL")));
        EXPECT_EQ(m_main->COUNTCHILD(QStringLiteral("reportmanager::DTADLGDRUCKMASKE")), 1);
        manager->PSHENDE();
        EXPECT_EQ(m_main->COUNTCHILD(QStringLiteral("reportmanager::DTADLGDRUCKMASKE")), 0);
    }
    EXPECT_EQ(m_main->windowTitle(), QStringLiteral("  R E P O R T B E A R B E I T U N G: Telv -  Rechnungsdruck"));
}

TEST_F(Manager, TheStatusSwitchTogglesOnlyTheScopesFieldAndRefusesAFullOne)
{
    DTADLGDRUCKMASKE* customers = openManager("DRUCKKUNDE");
    ASSERT_TRUE(selectReport(*customers, QStringLiteral("Kundenliste.rpt")));
    customers->PSHSTATUS();
    // The field is 15 characters wide: "KUNDE" with the passive mark takes 6, and 9 blanks fill
    // the rest. The comparison is untrimmed so that a shifted key would be noticed.
    EXPECT_EQ(fieldOf(QStringLiteral("Kundenliste.rpt"), "D_INDEX_1"), QStringLiteral("KUNDE_         "));
    EXPECT_EQ(fieldOf(QStringLiteral("Kundenliste.rpt"), "D_MODI").trimmed(), QStringLiteral("PASSIV"));
    EXPECT_EQ(customers->grid()->rowCountShown(), 2);  // passive definitions stay listed
    ASSERT_TRUE(selectReport(*customers, QStringLiteral("Kundenliste.rpt")));
    customers->PSHSTATUS();
    // Switching back removes the mark and restores the padding, so the key equals the one before
    // the first switch.
    EXPECT_EQ(fieldOf(QStringLiteral("Kundenliste.rpt"), "D_INDEX_1"), QStringLiteral("KUNDE          "));
    EXPECT_EQ(fieldOf(QStringLiteral("Kundenliste.rpt"), "D_MODI").trimmed(), QStringLiteral("AKTIV"));

    // A key that fills the field has no room for the passive mark: nothing is stored.
    setReportField(QStringLiteral("Kunde.rpt"), QStringLiteral("D_INDEX_1"), QStringLiteral("KUNDENSTAMMBLAT"));
    // "KUNDENSTAMMBLAT" has exactly 15 characters. A mark added to it would be cut off or would
    // replace the last letter, so the switch is refused.
    ASSERT_TRUE(selectReport(*customers, QStringLiteral("Kunde.rpt")));
    m_messages.expectBoxBeginning(QStringLiteral("HINWEIS!"), QStringLiteral("Der Status kann nicht gewechselt werden"));
    customers->PSHSTATUS();
    EXPECT_EQ(fieldOf(QStringLiteral("Kunde.rpt"), "D_INDEX_1"), QStringLiteral("KUNDENSTAMMBLAT"));
    // The status text must stay AKTIV too, otherwise it would contradict the unchanged key.
    EXPECT_EQ(fieldOf(QStringLiteral("Kunde.rpt"), "D_MODI").trimmed(), QStringLiteral("AKTIV"));
    customers->PSHENDE();

    // The invoice area's key "3_RURI_PAU_1" switches D_INDEX_3 alone.
    DTADLGDRUCKMASKE* invoices = openManager("DRUCKZEZEDAZO");
    ASSERT_TRUE(selectReport(*invoices, QStringLiteral("Lieferschein.rpt")));
    // This value is read before the switch, to show afterwards that the other scope field was left
    // alone.
    const QString index1 = invoices->sysDruck().D_INDEX_1.value().toText();
    invoices->PSHSTATUS();
    // The leading 3 of the area key picks the field, and the rest is the key in it: "RURI_PAU_1"
    // has 10 characters, then come the mark and 4 blanks.
    EXPECT_EQ(invoices->sysDruck().D_INDEX_3.value().toText(), QStringLiteral("RURI_PAU_1_    "));
    EXPECT_EQ(invoices->sysDruck().D_INDEX_1.value().toText(), index1);
    invoices->PSHENDE();
}

TEST_F(Manager, ATemplateKindIsTakenFromTheAreasOtherDefinitions)
{
    DTADLGDRUCKMASKE* invoices = openManager("DRUCKZEZEDAZO");
    EXPECT_EQ(invoices->grid()->rowBackground(0), QColor(Qt::yellow));
    // A radio button's name means choose it and press OK; a null pointer means cancel. The name is
    // captured by value because the inner function runs later, in PSHVORLAGE().
    const auto choose = [this](const char* radio) {
        m_messages.expectDialog<DLGDRUCKVORLAGE>(QStringLiteral("dlgDruckvorlage_VO"), [radio](DLGDRUCKVORLAGE& d) {
            if (radio)
                d.control<QRadioButton>(QString::fromLatin1(radio))->setChecked(true);
            radio ? d.PSHOK() : d.PSHABBRUCH();
        });
    };
    // Rechnung.rpt is the invoice template; the copy print of the same file is made the template.
    ASSERT_TRUE(selectReport(*invoices, QStringLiteral("Bestaetigung.rpt")));
    choose(nullptr);
    invoices->PSHVORLAGE();
    // After the cancel the stored kind must be the old one.
    EXPECT_EQ(fieldOf(QStringLiteral("Bestaetigung.rpt"), "D_VOR_REP").trimmed(), QStringLiteral("BESTAETIGUNG"));
    choose("RDB_ZEZEDAZO");
    invoices->PSHVORLAGE();
    // The choice of the invoice kind is stored in the current definition as RECHNUNG.
    EXPECT_EQ(invoices->sysDruck().D_VOR_REP.value().toText().trimmed(), QStringLiteral("RECHNUNG"));
    // The whole table is counted, not just the current record: the kind may belong to one
    // definition, so the choice must have taken it away from Rechnung.rpt.
    int templates = 0;
    dbSysDruck table;
    for (table.GoTop(); !table.EoF(); table.Skip())
        templates += table.D_VOR_REP.value().toText().trimmed() == QLatin1String("RECHNUNG");
    EXPECT_EQ(templates, 1);
    choose("RDB_KEINE_VORLAGE");
    invoices->PSHVORLAGE();
    // Choosing no template empties the field, and no other definition is needed to take over the
    // kind.
    EXPECT_EQ(invoices->sysDruck().D_VOR_REP.value().toText().trimmed(), QString());
    invoices->PSHENDE();
}

TEST_F(Manager, EditHandsTheReportInEffectToTheDesignerAndEnds)
{
    DTADLGDRUCKMASKE* customers = openManager("DRUCKKUNDE");
    ASSERT_TRUE(selectReport(*customers, QStringLiteral("Kunde.rpt")));
    EXPECT_FALSE(enabled(*customers, "PSHALTERNATIV"));
    // The fixture's designer records the call instead of opening a window. The manager hands over
    // the path and the evaluated parameters and closes itself.
    customers->PSHEDIT();
    ASSERT_EQ(m_designer->calls.size(), 1u);
    EXPECT_EQ(QFileInfo(m_designer->calls[0].path).fileName(), QStringLiteral("Kunde.rpt"));
    EXPECT_EQ(m_designer->calls[0].parameters.type(), platform::runtime::ValueType::Array);
    EXPECT_EQ(manager(), nullptr);

    // The alternative report when it is switched on and present; without its file nothing opens.
    setReportField(QStringLiteral("Kunde.rpt"), QStringLiteral("D_IST_NEU"), true);
    setReportField(QStringLiteral("Kunde.rpt"), QStringLiteral("D_REP_NEU"), QStringLiteral("KundeNeu.rpt"));
    // The manager ended with the hand-over, so a new one is opened, which also reads the changed
    // fields.
    customers = openManager("DRUCKKUNDE");
    ASSERT_TRUE(selectReport(*customers, QStringLiteral("Kunde.rpt")));
    EXPECT_TRUE(enabled(*customers, "PSHALTERNATIV"));
    // The alternative is switched on but its file does not exist yet. The box appears and the
    // manager stays open, so the next steps can go on with it.
    m_messages.expectBox(QStringLiteral("INFO"), QStringLiteral("EDIT Array muß in DBF vorhanden sein\r\n.. "));
    customers->PSHALTERNATIV();
    ASSERT_TRUE(QFile::copy(file(QStringLiteral("Kunde.rpt")), file(QStringLiteral("KundeNeu.rpt"))));
    // A double click takes the same way as the edit button. With the file now present, the
    // alternative report is the one in effect.
    customers->CELLDOUBLECLICK();
    ASSERT_EQ(m_designer->calls.size(), 2u);
    EXPECT_EQ(QFileInfo(m_designer->calls[1].path).fileName(), QStringLiteral("KundeNeu.rpt"));

    // The parameter text runs in the sandbox and must give an array.
    setReportField(QStringLiteral("Kunde.rpt"), QStringLiteral("D_IST_NEU"), false);
    // The three texts fail differently: an unfinished array, a call that would delete the report,
    // and a valid expression that gives a text and not an array.
    for (const char* parameters : {"{ 1, ", "FErase('Kunde.rpt')", "'kein Array'"}) {
        setReportField(QStringLiteral("Kunde.rpt"), QStringLiteral("D_DBFTABLE"), QString::fromLatin1(parameters));
        customers = openManager("DRUCKKUNDE");
        ASSERT_TRUE(selectReport(*customers, QStringLiteral("Kunde.rpt")));
        m_messages.expectBox(QStringLiteral("INFO"), QStringLiteral("MAKRO WEIST FEHLER AUF!"));
        customers->PSHEDIT();
        // Bad parameters keep the manager open, unlike a missing report file, where it has already
        // ended.
        EXPECT_NE(manager(), nullptr) << parameters;
        customers->PSHENDE();
    }
    EXPECT_TRUE(fileExists(QStringLiteral("Kunde.rpt")));

    // A report file that is missing, or a name that leads out of the data folder: the main window
    // says so, and the manager has ended.
    setReportField(QStringLiteral("Kunde.rpt"), QStringLiteral("D_DBFTABLE"), QStringLiteral("{}"));
    for (const char* name : {"Fehlt.rpt", "../Kunde.rpt"}) {
        setReportField(QStringLiteral("Kunde.rpt"), QStringLiteral("D_REP_NAME"), QString::fromLatin1(name));
        customers = openManager("DRUCKKUNDE");
        ASSERT_TRUE(selectReport(*customers, QString::fromLatin1(name)));
        m_messages.expectBox(QStringLiteral("INFO"), QStringLiteral("Report ") + folder() + QString::fromLatin1(name)
                                                         + QStringLiteral(" nicht vorhanden."));
        customers->PSHEDIT();
        EXPECT_EQ(manager(), nullptr);
        // The record is found by the name it has at the moment, so the original name is put back
        // before the next round looks for Kunde.rpt.
        setReportField(QString::fromLatin1(name), QStringLiteral("D_REP_NAME"), QStringLiteral("Kunde.rpt"));
    }
    // Still the two calls from above: none of the refused reports reached the designer.
    EXPECT_EQ(m_designer->calls.size(), 2u);
}

TEST_F(Manager, TheProgramsDesignerOpensTheReportAsAWindowOfTheMainWindow)
{
    using platform::report::designer::ReportDesigner;
    // install() returns the opener that was active until now, here the recording one of the
    // fixture. It is kept so that it can be put back at the end.
    const auto recording = reportmanager::ReportDesignerOpener::install(std::make_shared<reportmanager::DesignerWindowOpener>());
    setReportField(QStringLiteral("Kunde.rpt"), QStringLiteral("D_DBFTABLE"), QStringLiteral("{}"));
    DTADLGDRUCKMASKE* customers = openManager("DRUCKKUNDE");
    ASSERT_TRUE(selectReport(*customers, QStringLiteral("Kunde.rpt")));
    customers->PSHEDIT();
    // The designer is looked for among the main window's children because it belongs to that
    // window and outlives the manager that opened it.
    const auto designers = m_main->findChildren<ReportDesigner*>();
    ASSERT_EQ(designers.size(), 1);
    EXPECT_TRUE(designers[0]->isVisible());
    EXPECT_EQ(QFileInfo(designers[0]->document().path()).fileName(), QStringLiteral("Kunde.rpt"));

    // A file the kit cannot read leaves no window behind.
    QFile broken(file(QStringLiteral("Kunde.rpt")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("kein Bericht");
    // Closing writes the buffered text to disk before the designer reads the file.
    broken.close();
    m_messages.expectBoxBeginning(QStringLiteral("ACHTUNG!"), QString());
    customers = openManager("DRUCKKUNDE");
    ASSERT_TRUE(selectReport(*customers, QStringLiteral("Kunde.rpt")));
    customers->PSHEDIT();
    // The one window found is still the first; the failed opening must not leave an empty second
    // one.
    EXPECT_EQ(m_main->findChildren<ReportDesigner*>().size(), 1);
    delete designers[0];
    // The recording opener goes back in after the window is deleted, so that the real designer is
    // not left installed for code that runs later.
    reportmanager::ReportDesignerOpener::install(recording);
}

TEST_F(Manager, CopiesAreNumberedOverTheAreaFromTheOriginalBase)
{
    DTADLGDRUCKMASKE* customers = openManager("DRUCKKUNDE");
    ASSERT_TRUE(selectReport(*customers, QStringLiteral("Kunde.rpt")));
    const QString description = customers->sysDruck().D_BESCHR.value().toText().trimmed();
    customers->PSHCOPYREP();
    // After the copy the manager stands on the new record, so the fields read here are those of
    // the copy. "Kunde.rpt" gives the base "Kunde" and the first free number 001.
    EXPECT_EQ(customers->sysDruck().D_REP_NAME.value().toText().trimmed(), QStringLiteral("Kunde_001_COPY.rpt"));
    EXPECT_EQ(customers->sysDruck().D_BESCHR.value().toText().trimmed(), QStringLiteral("KOPIE- ") + description);
    // The copy keeps the scope key, otherwise it would not appear in this area's list.
    EXPECT_EQ(customers->sysDruck().D_INDEX_1.value().toText().trimmed(), QStringLiteral("KUNDE"));
    EXPECT_TRUE(fileExists(QStringLiteral("Kunde_001_COPY.rpt")));
    EXPECT_EQ(customers->grid()->rowCountShown(), 3);
    EXPECT_TRUE(enabled(*customers, "PSHDELETE"));

    // A copy of a copy takes the first source's base; the numbers run over the whole area.
    customers->PSHCOPYREP();
    // The source here is Kunde_001_COPY.rpt. Its number and suffix are dropped before the new ones
    // are added, so the name does not grow with each copy.
    EXPECT_EQ(customers->sysDruck().D_REP_NAME.value().toText().trimmed(), QStringLiteral("Kunde_002_COPY.rpt"));
    // Raising the number to 5 makes a gap, which shows whether the next number follows the highest
    // one or fills the gap.
    setReportField(QStringLiteral("Kunde_002_COPY.rpt"), QStringLiteral("D_REP_NAME"), QStringLiteral("Kunde_005_COPY.rpt"));
    ASSERT_TRUE(selectReport(*customers, QStringLiteral("Kundenliste.rpt")));
    // The highest number in the area is 5, so the next is 6, although that copy was made from
    // another report.
    EXPECT_EQ(customers->COPYPRINTDBF_SUCHE_NEUEN_REPORTNAMEN(QStringLiteral("Kundenliste.rpt")),
              QStringLiteral("Kundenliste_006_COPY.rpt"));
    // The base ends at the first dot: "A.B.rpt" gives "A".
    EXPECT_EQ(customers->COPYPRINTDBF_SUCHE_NEUEN_REPORTNAMEN(QStringLiteral("A.B.rpt")), QStringLiteral("A_006_COPY.rpt"));
    EXPECT_EQ(customers->COPYPRINTDBF_SUCHE_NEUEN_REPORTNAMEN(QStringLiteral("Kunde_005_COPY.rpt")),
              QStringLiteral("Kunde_006_COPY.rpt"));

    // A missing source copies nothing and says nothing.
    EXPECT_EQ(customers->COPYPRINTDBF_KOPIERE_DATEI(QStringLiteral("Fehlt.rpt"), QStringLiteral("Fehlt_001_COPY.rpt")),
              QString());
    // A copy name that another definition names is never overwritten.
    m_messages.expectBox(QStringLiteral("Hinweis"), QStringLiteral("Neue Datei Kunde_001_COPY.rpt konnte nicht erstellt werden."));
    // The copy made at the start of the test has a definition that names this file. Overwriting it
    // would change that definition's report, so the copy is refused with a box.
    EXPECT_EQ(customers->COPYPRINTDBF_KOPIERE_DATEI(QStringLiteral("Kunde.rpt"), QStringLiteral("Kunde_001_COPY.rpt")),
              QString());
    customers->PSHENDE();
}

TEST_F(Manager, ACopiedTemplateIsNoTemplate)
{
    DTADLGDRUCKMASKE* offers = openManager("DRUCKANGEBOT");
    ASSERT_TRUE(selectReport(*offers, QStringLiteral("Angebot.rpt")));
    // The source has to be a template, or the empty field in the copy would prove nothing.
    ASSERT_EQ(offers->sysDruck().D_VOR_REP.value().toText().trimmed(), QStringLiteral("ANGEBOT"));
    offers->PSHCOPYREP();
    EXPECT_EQ(offers->sysDruck().D_REP_NAME.value().toText().trimmed(), QStringLiteral("Angebot_001_COPY.rpt"));
    // Each kind has one template, so the copy gives up the mark while the original keeps it.
    EXPECT_EQ(offers->sysDruck().D_VOR_REP.value().toText().trimmed(), QString());
    EXPECT_EQ(fieldOf(QStringLiteral("Angebot.rpt"), "D_VOR_REP").trimmed(), QStringLiteral("ANGEBOT"));
    offers->PSHENDE();
}

TEST_F(Manager, DeletingACopyRemovesItsDefinitionAndKeepsItsFile)
{
    DTADLGDRUCKMASKE* customers = openManager("DRUCKKUNDE");
    ASSERT_TRUE(selectReport(*customers, QStringLiteral("Kunde.rpt")));
    customers->PSHCOPYREP();
    // The manager stands on the first copy by now, so this one is a copy of a copy and its
    // description starts with "KOPIE- " twice, as the question below shows.
    customers->PSHCOPYREP();
    ASSERT_TRUE(selectReport(*customers, QStringLiteral("Kunde.rpt")));
    // The button follows the selected record: off on the original, on for the copy.
    EXPECT_FALSE(enabled(*customers, "PSHDELETE"));
    ASSERT_TRUE(selectReport(*customers, QStringLiteral("Kunde_002_COPY.rpt")));
    EXPECT_TRUE(enabled(*customers, "PSHDELETE"));

    const QString question = QStringLiteral("Möchten Sie wirklich > KOPIE- KOPIE- Kundenstammblatt < löschen?");
    m_messages.expectBox(QStringLiteral("L Ö S C H E N !"), question, MessageAnswer::No);
    customers->PSHDELETE();
    // Two originals and two copies make four rows, and the answer No leaves them all.
    EXPECT_EQ(customers->grid()->rowCountShown(), 4);
    m_messages.expectBox(QStringLiteral("L Ö S C H E N !"), question, MessageAnswer::Yes);
    customers->PSHDELETE();
    EXPECT_EQ(column(*customers->grid(), "D_REP_NAME").count(QStringLiteral("Kunde_002_COPY.rpt")), 0);
    EXPECT_TRUE(fileExists(QStringLiteral("Kunde_002_COPY.rpt")));
    // The table itself is searched as well, since a row could be missing from the list while its
    // record is still stored.
    EXPECT_EQ(fieldOf(QStringLiteral("Kunde_002_COPY.rpt"), "D_REP_NAME"), QStringLiteral("<keine>"));

    // Its number is free again, and the copy takes the place of the file left behind.
    ASSERT_TRUE(selectReport(*customers, QStringLiteral("Kunde.rpt")));
    customers->PSHCOPYREP();
    // The highest number left is 001, so 002 comes again. The old file may be replaced without a
    // box because no definition names it any more, unlike the refused copy in the numbering test.
    EXPECT_EQ(customers->sysDruck().D_REP_NAME.value().toText().trimmed(), QStringLiteral("Kunde_002_COPY.rpt"));

    // A copy whose file is missing is not deleted, and nothing is asked.
    ASSERT_TRUE(QFile::remove(file(QStringLiteral("Kunde_001_COPY.rpt"))));
    ASSERT_TRUE(selectReport(*customers, QStringLiteral("Kunde_001_COPY.rpt")));
    // No question is queued, since the missing file ends the command before anything is asked. The
    // four rows are the two originals and the copies 001 and 002.
    customers->PSHDELETE();
    EXPECT_EQ(customers->grid()->rowCountShown(), 4);
    customers->PSHENDE();
}

} // namespace

namespace {

using telv::test::ManagerFixture;

// The class adds nothing to the fixture; it gives the tests of the main window's own commands a
// group of their own.
class ManagerShell : public ManagerFixture {};

TEST_F(ManagerShell, TheAboutWindowScrollsItsLineAndTheHelpNeedsItsPages)
{
    m_messages.expectDialog<reportmanager::DLGABOUT>(QStringLiteral("dlgAboutReportManager_VO"), [](reportmanager::DLGABOUT& about) {
        EXPECT_EQ(about.windowTitle(), QStringLiteral("Telv -  Rechnungsdruck"));
        auto* line = about.control<QLabel>(QStringLiteral("TXTLAUF"));
        const QString text = reportmanager::DLGABOUT::informationLine();
        EXPECT_EQ(line->text(), text);
        about.TIMER();
        // One tick moves the first character to the end: "ABC" becomes "BCA".
        EXPECT_EQ(line->text(), text.mid(1) + text.left(1));
        // One tick has already run, so the count starts at 1. After as many ticks as the text has
        // characters, the line is back at its beginning.
        for (qsizetype tick = 1; tick < text.size(); ++tick)
            about.TIMER();
        EXPECT_EQ(line->text(), text);
        // The amount differs from machine to machine, so only the unit is compared.
        EXPECT_TRUE(about.control<QLabel>(QStringLiteral("TXTSPEICHER"))->text().endsWith(QStringLiteral(" KB")));
        EXPECT_EQ(about.control<QLabel>(QStringLiteral("TXTPFAD"))->text(), globalText("DBF"));
        about.PSHOK();
    });
    // The function above runs inside this command, while the window is open, and PSHOK() ends the
    // window so that the command can return.
    EXPECT_TRUE(m_main->runCommand(QStringLiteral("INFOWINDOW")));

    // The test program has no help pages beside it.
    m_messages.expectBox(QStringLiteral("INFO"), QStringLiteral("Keine Hilfe vorhanden.\r\n.. "));
    EXPECT_TRUE(m_main->runCommand(QStringLiteral("HILFE1")));
    // The result tells whether the command is known here: the help command is handled although it
    // can just show a box, while SYSGRUND is not handled at all.
    EXPECT_FALSE(m_main->runCommand(QStringLiteral("SYSGRUND")));
}

} // namespace
