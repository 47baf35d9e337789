// The print-selection dialog: which definitions a request lists, the full display and the status
// switch, the alternative report, the template kinds and the page margins of a definition, the
// direct print of a template, and the main window's one dialog at a time.
#include "admin/program_folders.h"
#include "platform/gui/help_viewer.h"
#include "print/dlgdruck.h"
#include "print/dlgdruckvorlage.h"
#include "print/pruefedruckbutton.h"
#include "print_fixture.h"

#include "db/settings/dbsysdruck.h"
#include "platform/gui/field_edit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>

namespace {

using platform::gui::MessageAnswer;
using telv::test::Output;
using telv::test::PrintFixture;

// Requests are opened as dialogs through the inherited openDialog, and the helpers here read the
// list and the controls back. Changes to definitions are mostly checked in the stored record,
// since the dialog holds a table position of its own.
class DruckDialog : public PrintFixture {
protected:
    // The settings file lies in the program folder, so it would outlast the test and give a later
    // one a folder of alternative reports. Where no file was written, remove() merely returns
    // false.
    ~DruckDialog() override { QFile::remove(alternativeSettings()); }

    // The rows are read in the order shown, so comparisons with a whole list check the sorting
    // too. Descriptions are trimmed because the cells may carry the field's padding.
    static QStringList listed(DTADLGDRUCK& dialog)
    {
        QStringList descriptions;
        platform::gui::GridBrowser* grid = dialog.grid();
        for (int row = 0; row < grid->rowCountShown(); ++row)
            descriptions << grid->cellText(row, grid->columnOf(QStringLiteral("D_BESCHR"))).trimmed();
        return descriptions;
    }
    // Carries a scope key but no document number, for tests that look only at the lists and the
    // definitions. The three empty strings keep ALLES in the fourth place.
    static PrintRequest scoped(const QString& key)
    {
        return PrintRequest({key, QString(), QStringList{QString(), QString(), QString(), QStringLiteral("ALLES")}});
    }
    static bool visible(DTADLGDRUCK& dialog, const char* control)
    {
        // isVisible() would be false for each control of a window that is not shown; isHidden()
        // tells whether the control itself was hidden.
        return !dialog.control<QWidget>(QString::fromLatin1(control))->isHidden();
    }

    // The second settings file of the program folder, naming the folder of alternative reports.
    static QString alternativeSettings() { return QString::fromStdString(programFolder()) + QStringLiteral("Telv_Zezedazo.INI"); }
    void setAlternativeFolder(const QString& folderText)
    {
        QFile ini(alternativeSettings());
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The file is closed when ini goes out of scope, so the whole text is on disk before a
        // dialog reads it.
        ini.write(QStringLiteral("[DBF]\r\nREPORT=%1\r\n").arg(folderText).toUtf8());
    }
};

TEST_F(DruckDialog, TheCaptionNamesWhatIsPrintedNeverATable)
{
    // All four scopes are opened with the same number, as only the scope decides the caption.
    const std::pair<const char*, const char*> cases[] = {
        {"1_KUNDE", "Kundendrucke"},
        {"1_MIET_AUFT", "Angebot oder Auftrag drucken"},
        {"3_RURI_PAU_1", "Rechnung drucken"},
        {"1_PAUSCHAL1", "Rechnungen des Auftrags drucken"},
    };
    for (const auto& [scope, caption] : cases) {
        auto dialog = openDialog(requestFor(QString::fromLatin1(scope), QStringLiteral("000000123")));
        ASSERT_NE(dialog, nullptr) << scope;
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(caption)) << scope;
    }
}

TEST_F(DruckDialog, TheRequestsScopeIsListedAndTheFullDisplayShowsItsArea)
{
    auto customers = openDialog(requestFor(QStringLiteral("1_KUNDE"), QStringLiteral("00042")));
    EXPECT_EQ(customers->windowTitle(), QStringLiteral("Kundendrucke"));
    EXPECT_EQ(listed(*customers), (QStringList{QStringLiteral("Kundenstammblatt"), QStringLiteral("Kundenliste (alle Kunden)")}));
    EXPECT_EQ(customers->cBereich(), QStringLiteral("KUNDE"));
    EXPECT_TRUE(customers->CHKVORSCHAU()->isChecked());
    EXPECT_FALSE(visible(*customers, "PSHVORLAGE"));
    // The status switch stays disabled until the full display is ticked; the loop below finds it
    // enabled after the click.
    EXPECT_FALSE(customers->control<QPushButton>(QStringLiteral("PSHSTATUSWECHSEL"))->isEnabled());

    auto everything = openDialog(scoped(QString()));
    EXPECT_EQ(everything->windowTitle(), QStringLiteral(" D R U C K M E N Ü "));
    EXPECT_EQ(listed(*everything).size(), 19);
    // An empty key already lists all 19 definitions, so the full display has nothing to add.
    everything->CHK_ANZEIGE()->click();
    EXPECT_EQ(listed(*everything).size(), 19);

    auto invoices = openDialog(requestFor(QStringLiteral("3_RURI_PAU_1"), QStringLiteral("000000123")));
    EXPECT_EQ(listed(*invoices).size(), 4);
    EXPECT_TRUE(visible(*invoices, "PSHVORLAGE") && visible(*invoices, "FIXEDTEXT5"));
    // The template prints are drawn on yellow.
    EXPECT_EQ(invoices->grid()->rowBackground(0), QColor(Qt::yellow));
    EXPECT_NE(invoices->grid()->rowBackground(3), QColor(Qt::yellow));

    // The counts are the rows listed for the scope itself and for the full display of its area.
    struct Case {
        const char* key;
        int scoped;
        int area;
    };
    // The full display replaces the scope's list and does not add to it: 3_RURI_PAU_1 goes from 4
    // rows to 6, while 2_RECHNUNGSINFO goes from 5 to none. A second click on the box has to bring
    // the first list back.
    for (const Case& c : {Case{"1_MIET_ART", 2, 2}, Case{"1_MIET_AUFT", 2, 2}, Case{"3_RURI_PAU_1", 4, 6},
                          Case{"1_PAUSCHAL1", 2, 0}, Case{"2_RECHNUNGSINFO", 5, 0}}) {
        auto dialog = openDialog(scoped(QString::fromLatin1(c.key)));
        EXPECT_EQ(listed(*dialog).size(), c.scoped) << c.key;
        dialog->CHK_ANZEIGE()->click();
        EXPECT_EQ(listed(*dialog).size(), c.area) << c.key;
        EXPECT_TRUE(dialog->control<QPushButton>(QStringLiteral("PSHSTATUSWECHSEL"))->isEnabled());
        dialog->CHK_ANZEIGE()->click();
        EXPECT_EQ(listed(*dialog).size(), c.scoped) << c.key;
    }
    // The key is trimmed before it is looked up, and 1_MIET_ART leads to the area ARTIKEL. A key
    // without an area, like 1_PAUSCHAL1, comes back unchanged, and its full display above is
    // empty.
    EXPECT_EQ(DTADLGDRUCK::SCOPE_VOLLANZEIGE(QStringLiteral(" 1_MIET_ART ")), QStringLiteral("ARTIKEL"));
    EXPECT_EQ(DTADLGDRUCK::SCOPE_VOLLANZEIGE(QStringLiteral("1_PAUSCHAL1")), QStringLiteral("1_PAUSCHAL1"));
}

TEST_F(DruckDialog, TheStatusSwitchMovesADefinitionOutOfItsScopeAndBack)
{
    auto dialog = openDialog(scoped(QStringLiteral("1_KUNDE")));
    // The switch is used in the full display because a definition made passive leaves the scoped
    // list but stays in its area.
    dialog->CHK_ANZEIGE()->click();
    ASSERT_TRUE(select(*dialog, QStringLiteral("Kundenliste (alle Kunden)")));
    dialog->PSHSTATUSWECHSEL();
    // Compared untrimmed to show where the marker goes: the underscore follows KUNDE directly, and
    // blanks fill the field up to fifteen characters.
    EXPECT_EQ(dialog->sysDruck().D_INDEX_1.value().toText(), QStringLiteral("KUNDE_         "));
    EXPECT_EQ(dialog->sysDruck().D_MODI.value().toText().trimmed(), QStringLiteral("PASSIV"));
    EXPECT_EQ(listed(*dialog).size(), 2);  // still in its area
    dialog->CHK_ANZEIGE()->click();
    // KUNDE_ no longer equals the scope value KUNDE, so only the other definition is left in the
    // scoped list.
    EXPECT_EQ(listed(*dialog), QStringList{QStringLiteral("Kundenstammblatt")});
    dialog->CHK_ANZEIGE()->click();
    // The scoped list did not contain the passive definition, so it has to be selected again
    // before it can be switched back.
    ASSERT_TRUE(select(*dialog, QStringLiteral("Kundenliste (alle Kunden)")));
    dialog->PSHSTATUSWECHSEL();
    EXPECT_EQ(dialog->sysDruck().D_INDEX_1.value().toText(), QStringLiteral("KUNDE          "));
    EXPECT_EQ(dialog->sysDruck().D_MODI.value().toText().trimmed(), QStringLiteral("AKTIV"));

    // A scope of order 2 switches nothing.
    auto area = openDialog(scoped(QStringLiteral("2_KUNDE")));
    ASSERT_TRUE(select(*area, QStringLiteral("Kundenstammblatt")));
    // No box is scripted here: the call changes nothing and says nothing.
    area->PSHSTATUSWECHSEL();
    EXPECT_EQ(definitionField(QStringLiteral("Kundenstammblatt"), QStringLiteral("D_MODI")).toText().trimmed(),
              QStringLiteral("AKTIV"));

    // A scope value of fifteen characters has no room for the marker: refused, nothing written.
    setDefinitionField(QStringLiteral("Kundenstammblatt"), QStringLiteral("D_INDEX_1"), QStringLiteral("KUNDENDRUCKE123"));
    auto full = openDialog(scoped(QStringLiteral("1_KUNDENDRUCKE123")));
    ASSERT_EQ(listed(*full), QStringList{QStringLiteral("Kundenstammblatt")});
    m_messages.expectBox(QStringLiteral("HINWEIS!"),
                         QStringLiteral("Der Reportmodus kann nicht gewechselt werden: für die Kennzeichnung als passiv "
                                        "ist der Bereich > KUNDENDRUCKE123 < zu lang."));
    full->PSHSTATUSWECHSEL();
    // The length is checked before anything is written. Otherwise D_MODI could say PASSIV while
    // the scope value still lacked its marker.
    EXPECT_EQ(definitionField(QStringLiteral("Kundenstammblatt"), QStringLiteral("D_MODI")).toText().trimmed(),
              QStringLiteral("AKTIV"));
}

TEST_F(DruckDialog, AnAlternativeReportIsFetchedFromItsFolderAndSwitchedOffWithItsOwnFileOnly)
{
    const QString sheet = QStringLiteral("Kundenstammblatt");
    auto dialog = openDialog(requestFor(QStringLiteral("1_KUNDE"), QStringLiteral("00042")), sheet);
    // The actions are taken by position, so the order of the context menu matters to this test:
    // first on, then off.
    QAction* on = dialog->contextMenu()->actions().at(0);
    QAction* off = dialog->contextMenu()->actions().at(1);
    EXPECT_EQ(on->text(), QStringLiteral("Alternativreport EIN"));
    const QString failed = QStringLiteral("Alternativreport konnte nicht geladen werden.");

    // Without the settings entry there is no folder of alternative reports.
    m_messages.expectBox(QStringLiteral("Hinweis!"), failed);
    // A failed fetch must leave D_IST_NEU off, or the definition would point to an alternative
    // report that was never copied.
    on->trigger();
    EXPECT_FALSE(dialog->sysDruck().D_IST_NEU.value().toLogic());

    const QString alternatives = folder() + QStringLiteral("alternativ");
    QDir().mkpath(alternatives);
    // The alternative is found by the name of the definition's own report, Kunde.rpt. Its content
    // comes from another report, which does not matter for the lookup.
    ASSERT_TRUE(QFile::copy(file(QStringLiteral("Kundenliste.rpt")), alternatives + QStringLiteral("/Kunde.rpt")));
    setAlternativeFolder(alternatives);
    on->trigger();
    EXPECT_TRUE(dialog->sysDruck().D_IST_NEU.value().toLogic());
    // The prefix gives the copy a name of its own, so the normal Kunde.rpt in the same folder is
    // not overwritten.
    EXPECT_EQ(dialog->sysDruck().D_REP_NEU.value().toText().trimmed(), QStringLiteral("050101Kunde.rpt"));
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("050101Kunde.rpt"))));
    // No box is scripted for this second call, so it must end before the question about
    // overwriting, although the file exists.
    on->trigger();  // on already: nothing

    // Off, the file kept when the user says no.
    m_messages.expectBox(QStringLiteral("L Ö S C H E N !"),
                         QStringLiteral("Möchten Sie wirklich den Report > 050101Kunde.rpt < löschen?"), MessageAnswer::No);
    // The answer No concerns the file alone: the definition is switched off and its alternative
    // name emptied either way.
    off->trigger();
    EXPECT_FALSE(dialog->sysDruck().D_IST_NEU.value().toLogic());
    EXPECT_TRUE(dialog->sysDruck().D_REP_NEU.value().toText().trimmed().isEmpty());
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("050101Kunde.rpt"))));
    off->trigger();  // nothing stored: no question

    // On again over the file left behind: the user is asked before it is overwritten.
    m_messages.expectBox(QStringLiteral("Überschreiben"),
                         QStringLiteral("Möchten Sie den Report > 050101Kunde.rpt < überschreiben?"), MessageAnswer::No);
    m_messages.expectBox(QStringLiteral("Hinweis!"), failed);
    // Declining to overwrite counts as a failed fetch, so the second box follows the first and the
    // definition stays off.
    on->trigger();
    EXPECT_FALSE(dialog->sysDruck().D_IST_NEU.value().toLogic());
    m_messages.expectBox(QStringLiteral("Überschreiben"),
                         QStringLiteral("Möchten Sie den Report > 050101Kunde.rpt < überschreiben?"), MessageAnswer::Yes);
    on->trigger();
    EXPECT_TRUE(dialog->sysDruck().D_IST_NEU.value().toLogic());

    // Another definition uses the file: switched off, the file stays.
    setDefinitionField(QStringLiteral("Kundenliste (alle Kunden)"), QStringLiteral("D_REP_NEU"), QStringLiteral("050101kunde.RPT"));
    m_messages.expectBox(QStringLiteral("L Ö S C H E N !"),
                         QStringLiteral("Möchten Sie wirklich den Report > 050101Kunde.rpt < löschen?"), MessageAnswer::Yes);
    off->trigger();
    // The user answered Yes, yet the file stays because the other definition names it. That entry
    // is spelled 050101kunde.RPT, so the comparison has to ignore upper and lower case.
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("050101Kunde.rpt"))));

    // The file the record names is erased, not one named from this program's version.
    setDefinitionField(QStringLiteral("Kundenliste (alle Kunden)"), QStringLiteral("D_REP_NEU"), QString());
    // The file gets a different prefix from the one the dialog gives, so erasing by a newly built
    // name would hit 050101Kunde.rpt instead.
    ASSERT_TRUE(QFile::copy(file(QStringLiteral("Kunde.rpt")), file(QStringLiteral("040000Kunde.rpt"))));
    setDefinitionField(sheet, QStringLiteral("D_IST_NEU"), true);
    setDefinitionField(sheet, QStringLiteral("D_REP_NEU"), QStringLiteral("040000Kunde.rpt"));
    // The two fields were written past the dialog's table. Skip(0) stays on the record and reads
    // it again, so the dialog works with the new values.
    dialog->sysDruck().Skip(0);
    m_messages.expectBox(QStringLiteral("L Ö S C H E N !"),
                         QStringLiteral("Möchten Sie wirklich den Report > 040000Kunde.rpt < löschen?"), MessageAnswer::Yes);
    off->trigger();
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("040000Kunde.rpt"))));
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("050101Kunde.rpt"))));
}

TEST_F(DruckDialog, AnAlternativeNameTheFieldCannotHoldIsRefused)
{
    const QString longName = QStringLiteral("Kundenstammblatt_mit_Bild_1234.rpt");  // 34 characters
    setDefinitionField(QStringLiteral("Kundenstammblatt"), QStringLiteral("D_REP_NAME"), longName);
    const QString alternatives = folder() + QStringLiteral("alternativ");
    QDir().mkpath(alternatives);
    // The file really exists under the long name, so the refusal below comes from the length and
    // not from a missing file. With the prefix 050101 the 34 characters become 40.
    ASSERT_TRUE(QFile::copy(file(QStringLiteral("Kunde.rpt")), alternatives + QLatin1Char('/') + longName));
    setAlternativeFolder(alternatives);
    auto dialog = openDialog(requestFor(QStringLiteral("1_KUNDE"), QStringLiteral("00042")), QStringLiteral("Kundenstammblatt"));
    m_messages.expectBox(QStringLiteral("Hinweis!"), QStringLiteral("Alternativreport konnte nicht geladen werden."));
    dialog->MENALTERNATIVREPORTEIN();
    EXPECT_FALSE(dialog->sysDruck().D_IST_NEU.value().toLogic());
    // The refusal leaves no copy behind either, not even one under a shortened name.
    EXPECT_TRUE(QDir(folder()).entryList({QStringLiteral("050101*")}).isEmpty());
}

TEST_F(DruckDialog, ATemplateKindIsMarkedOnOneDefinitionOfTheListShown)
{
    // This definition is not in the dialog's list. It gets the kind RECHNUNG beforehand to show
    // that the kind is unique only within the list shown.
    setDefinitionField(QStringLiteral("Rechnungskopie"), QStringLiteral("D_VOR_REP"), QStringLiteral("RECHNUNG"));
    auto dialog = openDialog(requestFor(QStringLiteral("3_RURI_PAU_1"), QStringLiteral("000000123")), QStringLiteral("Lieferschein"));
    // Scripts the next template dialog and has to be called before PSHVORLAGE opens it. preset is
    // the button expected to be ticked, button the one to choose, and an empty button cancels. The
    // inner handler copies both pointers because it runs after this lambda has returned.
    const auto choose = [this](const char* button, const char* preset) {
        m_messages.expectDialog<DLGDRUCKVORLAGE>(QStringLiteral("dlgDruckvorlage_VO"), [=](DLGDRUCKVORLAGE& choice) {
            EXPECT_TRUE(choice.control<QRadioButton>(QString::fromLatin1(preset))->isChecked());
            EXPECT_FALSE(choice.control<QRadioButton>(QStringLiteral("RDB_ANGEBOT"))->isEnabled());
            if (*button) {
                choice.control<QRadioButton>(QString::fromLatin1(button))->setChecked(true);
                choice.PSHOK();
            } else {
                choice.PSHABBRUCH();
            }
        });
    };
    const auto kind = [this](const char* description) {
        return definitionField(QString::fromUtf8(description), QStringLiteral("D_VOR_REP")).toText().trimmed();
    };
    // Lieferschein still has its own kind, so that button is the preset; OK then replaces the kind
    // with RECHNUNG.
    choose("RDB_ZEZEDAZO", "RDB_LIEFERSCHEIN");
    dialog->PSHVORLAGE();
    EXPECT_EQ(kind("Lieferschein"), QStringLiteral("RECHNUNG"));
    EXPECT_EQ(kind("Rechnung"), QString());           // the other of the list lost the kind
    EXPECT_EQ(kind("Rechnungskopie"), QStringLiteral("RECHNUNG"));  // outside the list: kept
    EXPECT_EQ(kind("Auftragsbestätigung"), QStringLiteral("BESTAETIGUNG"));
    // The preset is now RDB_ZEZEDAZO, which shows that the dialog reads the kind just stored. The
    // cancel leaves it in place.
    choose("", "RDB_ZEZEDAZO");
    dialog->PSHVORLAGE();
    EXPECT_EQ(kind("Lieferschein"), QStringLiteral("RECHNUNG"));
    // Choosing no template empties the field of the current definition alone; other kinds in the
    // list, such as BESTAETIGUNG, stay.
    choose("RDB_KEINE_VORLAGE", "RDB_ZEZEDAZO");
    dialog->PSHVORLAGE();
    EXPECT_EQ(kind("Lieferschein"), QString());
    EXPECT_EQ(kind("Auftragsbestätigung"), QStringLiteral("BESTAETIGUNG"));

    // The current definition locked elsewhere: no other definition loses its kind either.
    ASSERT_TRUE(select(*dialog, QStringLiteral("Rechnungen eines Buchungszeitraums")));
    dbSysDruck other;
    // Moves the second table to the very record the dialog stands on, so that its lock is the one
    // PSHVORLAGE meets.
    other.GoTo(dialog->sysDruck().RECNO());
    ASSERT_TRUE(other.superRLOCK());
    choose("RDB_BESTAETIGUNG", "RDB_KEINE_VORLAGE");
    m_messages.expectBox(QStringLiteral("Achtung!"),
                         QStringLiteral("Datensatz konnte nicht gesperrt werden.\r\nNochmal versuchen?"), MessageAnswer::No);
    dialog->PSHVORLAGE();
    other.UNlock();
    // Had the other definition been cleared before the lock was refused, no definition in the list
    // would hold BESTAETIGUNG any more.
    EXPECT_EQ(kind("Auftragsbestätigung"), QStringLiteral("BESTAETIGUNG"));
    EXPECT_EQ(kind("Rechnungen eines Buchungszeitraums"), QString());
}

TEST_F(DruckDialog, TheDocumentButtonsOfferTheKindsOfActiveTemplatePrints)
{
    EXPECT_EQ(PRUEFEDRUCKBUTTON(), (QStringList{QStringLiteral("RECHNUNG"), QStringLiteral("LIEFERSCHEIN"),
                                                QStringLiteral("BESTAETIGUNG"), QStringLiteral("ANGEBOT")}));
    // The trailing underscore is the marker of a passive definition. It is set in D_INDEX_1 here
    // and in D_INDEX_3 on the next line, and is enough to drop both kinds, although D_VOR_REP
    // still holds them.
    setDefinitionField(QStringLiteral("Angebot"), QStringLiteral("D_INDEX_1"), QStringLiteral("MIET_AUFT_"));
    setDefinitionField(QStringLiteral("Lieferschein"), QStringLiteral("D_INDEX_3"), QStringLiteral("RURI_PAU_1_"));
    EXPECT_EQ(PRUEFEDRUCKBUTTON(), (QStringList{QStringLiteral("RECHNUNG"), QStringLiteral("BESTAETIGUNG")}));
    // These two are still active, so emptying D_VOR_REP is what removes the last kinds from the
    // answer.
    for (const char* description : {"Rechnung", "Auftragsbestätigung"})
        setDefinitionField(QString::fromUtf8(description), QStringLiteral("D_VOR_REP"), QString());
    EXPECT_TRUE(PRUEFEDRUCKBUTTON().isEmpty());
}

TEST_F(DruckDialog, TheMainWindowOpensOneDialogAndADirectPrintClosesItsOwnAtOnce)
{
    m_messages.expectBox(QStringLiteral("INFO!"),
                         QStringLiteral("Es wurden keine Werte übergeben. Das Druckmenü wird nicht aufgerufen."));
    m_shell->SYSDRUCK(PrintRequest());
    m_shell->SYSDRUCK(requestFor(QStringLiteral("1_KUNDE"), QStringLiteral("00042")));
    ASSERT_EQ(m_shell->COUNTCHILD(QStringLiteral("DTADLGDRUCK")), 1);
    // A QPointer turns null when its widget is destroyed, so the check after closing does not
    // touch a deleted dialog.
    QPointer<QWidget> shown = m_shell->FIRSTCHILD(QStringLiteral("DTADLGDRUCK"));
    EXPECT_TRUE(shown->isVisible());
    m_messages.expectBox(QString(), QStringLiteral("Nicht mehr als 1 Fenster"));
    // The limit applies to a direct print as well: with the dialog still open, the call ends with
    // the box and no print options appear.
    m_shell->SYSDRUCK(requestFor(QStringLiteral("3_RURI_PAU_1"), QStringLiteral("000000123")), QStringLiteral("RECHNUNG"));
    m_messages.verify();
    static_cast<DTADLGDRUCK*>(shown.data())->PSHENDE();
    // No event loop runs in the test, so the pending deletion of the closed dialog has to be
    // delivered by hand before it can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown.isNull());
    EXPECT_EQ(m_shell->COUNTCHILD(QStringLiteral("DTADLGDRUCK")), 0);

    // The invoice window's print: the template print of the kind, without showing the dialog.
    const QString pdfFolder = folder() + QStringLiteral("pdf");
    QDir().mkpath(pdfFolder);
    // The print replaces the placeholder <<RURI_NR>> with the invoice number, which gives the file
    // name Rechnung 000000123.PDF checked below.
    setPdfSettings('R', pdfFolder, QStringLiteral("Rechnung <<RURI_NR>>"));
    expectOptions(Output::Pdf, [](DLGRECH_UNI& options) {
        EXPECT_EQ(options.windowTitle(), QStringLiteral("Rechnungsdruck"));
        EXPECT_TRUE(options.DRUCKEN());  // a direct print has no preview ticked
    });
    m_shell->SYSDRUCK(requestFor(QStringLiteral("3_RURI_PAU_1"), QStringLiteral("000000123")), QStringLiteral("RECHNUNG"));
    EXPECT_TRUE(QFile::exists(pdfFolder + QStringLiteral("/Rechnung 000000123.PDF")));
    EXPECT_EQ(m_shell->COUNTCHILD(QStringLiteral("DTADLGDRUCK")), 0);

    // A kind without a template print in the scope: said so, nothing printed.
    m_messages.expectBox(QStringLiteral("HINWEIS!"),
                         QStringLiteral("Für diesen Druck ist kein Vorlagereport festgelegt.\r\nBitte wählen Sie im "
                                        "Druckmenü einen Report als Vorlagereport."));
    // No definition in the scope 1_KUNDE has the kind LIEFERSCHEIN. The call must also leave no
    // dialog behind, as the count below checks.
    m_shell->SYSDRUCK(requestFor(QStringLiteral("1_KUNDE"), QStringLiteral("00042")), QStringLiteral("LIEFERSCHEIN"));
    EXPECT_EQ(m_shell->COUNTCHILD(QStringLiteral("DTADLGDRUCK")), 0);
}

TEST_F(DruckDialog, OptionenEditsTheMarginsOfADefinitionThatHasThem)
{
    const QString sheet = QStringLiteral("Kundenstammblatt");
    auto dialog = openDialog(requestFor(QStringLiteral("1_KUNDE"), QStringLiteral("00042")), sheet);
    // No dialog is scripted for this call, so opening one for a definition whose four margins are
    // zero would fail the test.
    dialog->PSHOPTIONEN();  // four zeros: no dialog
    m_messages.verify();

    for (const auto& [field, value] : {std::pair{"D_T_R", 1.5}, std::pair{"D_B_R", 2.0}, std::pair{"D_L_R", 0.8},
                                       std::pair{"D_R_R", 0.8}})
        setDefinitionField(sheet, QString::fromLatin1(field), value);
    dialog->sysDruck().Skip(0);
    const auto edit = [](DLGDRUCK& margins, const char* name) {
        return margins.control<platform::gui::FieldEdit>(QString::fromLatin1(name));
    };
    // Capturing by reference works here because the handler runs inside PSHOPTIONEN below, while
    // the test's locals still exist.
    m_messages.expectDialog<DLGDRUCK>(QStringLiteral("dlgDruck_vo"), [&](DLGDRUCK& margins) {
        EXPECT_EQ(edit(margins, "SLEO")->text(), QStringLiteral("1,50"));
        EXPECT_EQ(edit(margins, "SLEU")->text(), QStringLiteral("2,00"));
        EXPECT_EQ(edit(margins, "SLEL")->text(), QStringLiteral("0,80"));
        EXPECT_EQ(edit(margins, "SLER")->text(), QStringLiteral("0,80"));
        edit(margins, "SLEO")->setText(QStringLiteral("12,5"));
        // The box has to be scripted before PSHOK is called, since the refusal of 12,5 shows it
        // during that call.
        m_messages.expectBox(QStringLiteral("HINWEIS!"), QStringLiteral("Ein Rand kann 0,0 bis 9,9 cm breit sein."));
        margins.PSHOK();
        EXPECT_EQ(margins.OBEN(), 0.0);  // refused: the dialog stays
        edit(margins, "SLEO")->setText(QStringLiteral("2,5"));
        edit(margins, "SLER")->clear();
        margins.PSHOK();
    });
    dialog->PSHOPTIONEN();
    // The dialog holds the accepted margins as well as storing them: 2,5 as typed, 2.0 and 0.8
    // untouched, and 0 for the emptied field.
    EXPECT_EQ(dialog->heldMargins(), (Margins{2.5, 2.0, 0.8, 0}));
    EXPECT_DOUBLE_EQ(definitionField(sheet, QStringLiteral("D_T_R")).toNumber(), 2.5);
    EXPECT_DOUBLE_EQ(definitionField(sheet, QStringLiteral("D_R_R")).toNumber(), 0.0);

    // Cancelled: four zeros, nothing stored.
    m_messages.expectDialog<DLGDRUCK>(QStringLiteral("dlgDruck_vo"), [](DLGDRUCK& margins) { margins.PSHABBRUCH(); });
    dialog->PSHOPTIONEN();
    // Held and stored margins differ after a cancel: the held ones become four zeros, while the
    // definition keeps its 2.5.
    EXPECT_EQ(dialog->heldMargins(), Margins{});
    EXPECT_DOUBLE_EQ(definitionField(sheet, QStringLiteral("D_T_R")).toNumber(), 2.5);
}

TEST_F(DruckDialog, TheHelpShowsTheTopicOfThePrintMenu)
{
    auto dialog = openDialog(requestFor(QStringLiteral("1_KUNDE"), QStringLiteral("00042")));
    const QString help = QString::fromStdString(programFolder()) + QStringLiteral("hilfe/");
    QDir().mkpath(help);
    // An empty page is enough, as only the path of the page shown is compared.
    QFile page(help + QStringLiteral("Druckmenue.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    dialog->PSHHILFE();
    ASSERT_NE(platform::gui::HelpViewer::of(dialog.get()), nullptr);
    EXPECT_EQ(platform::gui::HelpViewer::of(dialog.get())->page(), page.fileName());
    // The help folder was made in the program folder, so the test removes it to leave nothing for
    // later ones.
    QDir(help).removeRecursively();
}

} // namespace
