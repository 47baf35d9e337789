// The system settings dialog, opened from the main menu: what is typed on every page reaches the
// settings record and is shown again after reopening; the counters, defaults, conversion toggle,
// PDF folders and templates are written by their commands; the calculation warnings open from it.
#include "customer_fixture.h"
#include "settings_dialog_fixture.h"

#include "db/base/table_file.h"
#include "db/documents/dbbestaeti.h"
#include "db/master/dbeinheit.h"
#include "platform/gui/field_edit.h"
#include "platform/gui/multi_line_edit.h"
#include "print/pdf_name_editors.h"
#include "settings/dlgberechne_warnung.h"
#include "settings/dlgdtasysdbf.h"
#include "settings/tabgrunddaten.h"
#include "settings/tabpfad_pdf.h"
#include "shell/dtadlgbestaetigung.h"
#include "util/dlgauswahl.h"
#include "util/dlgstring.h"
#include "util/getsysdbf.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <filesystem>

namespace {

using platform::gui::FieldEdit;
using platform::gui::MessageAnswer;

using SettingsDialog = telv::test::SettingsDialogFixture;

// The tests drive the settings dialog through its own controls and commands and compare the
// settings record with what was entered. Values put with PUTSYSDBF before open() are the state the
// dialog loads. Boxes, choosers and child dialogs are announced to messages before the action that
// raises them, since they run inside that action; the lambda given to expectDialog plays the user.
// stored() and GETSYSDBF read the record, edit() and control() the open dialog, so a test can tell
// a written value from a shown one. close() presses OK and carries out the deferred deletion,
// after which the dialog reference must not be used.
TEST_F(SettingsDialog, WhatIsTypedOnEveryPageIsStoredOnOkAndShownAgain)
{
    // One value takes three forms, because record and edit format it differently: "0,93" is typed
    // with a decimal comma, stored() returns the number as "0.93", and the reopened edit pads it
    // to six decimals, "0,930000".
    struct Typed {
        const char* page;
        const char* field;
        QString text;
        QString stored;  // as stored()
        QString shown;   // in the edit after reopening
    };
    const QString euro = QStringLiteral("EUR");
    // The rows cover text and number fields on two pages. Only one page is selected at a time, so
    // the table also checks that OK writes pages that are not in front. Decimals belong to the
    // field: S_P_RAB shows 25 as "25,000", S_N14 shows 30 as "30".
    const Typed typed[] = {
        {"TABGRUNDDATEN", "S_STR9", euro, euro, euro},
        {"TABGRUNDDATEN", "S_STR0", QStringLiteral("CHF"), QStringLiteral("CHF"), QStringLiteral("CHF")},
        {"TABGRUNDDATEN", "S_N0", QStringLiteral("0,93"), QStringLiteral("0.93"), QStringLiteral("0,930000")},
        {"TABGRUNDDATEN", "S_P_RAB", QStringLiteral("25"), QStringLiteral("25"), QStringLiteral("25,000")},
        {"TABGRUNDDATEN", "S_N14", QStringLiteral("30"), QStringLiteral("30"), QStringLiteral("30")},
        {"TABGRUNDDATEN", "S_N10", QStringLiteral("14"), QStringLiteral("14"), QStringLiteral("14")},
        {"TABSYSFIRMA", "S_NAME", QStringLiteral("Gerüstbau Weiß GmbH"), QStringLiteral("Gerüstbau Weiß GmbH"),
         QStringLiteral("Gerüstbau Weiß GmbH")},
        {"TABSYSFIRMA", "S_STRASSE", QStringLiteral("Hauptstraße 12"), QStringLiteral("Hauptstraße 12"),
         QStringLiteral("Hauptstraße 12")},
        {"TABSYSFIRMA", "S_PLZ", QStringLiteral("80331"), QStringLiteral("80331"), QStringLiteral("80331")},
        {"TABSYSFIRMA", "S_ORT", QStringLiteral("München"), QStringLiteral("München"), QStringLiteral("München")},
        {"TABSYSFIRMA", "S_EMAIL", QStringLiteral("info@weiss.de"), QStringLiteral("info@weiss.de"),
         QStringLiteral("info@weiss.de")},
        {"TABSYSFIRMA", "S_TELE", QStringLiteral("089 123456"), QStringLiteral("089 123456"), QStringLiteral("089 123456")},
    };
    DLGDTASYSDBF& dialog = open();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Programmgrunddaten"));
    EXPECT_FALSE(dialog.isModal());
    EXPECT_EQ(dialog.pages()->selectedSymbol(), QStringLiteral("TABGRUNDDATEN"));
    EXPECT_EQ(shell.COUNTCHILD(QStringLiteral("DLGDTASYSDBF")), 1);
    for (const Typed& t : typed)
        edit(dialog, t.page, t.field)->setText(t.text);
    // The phone numbers take 30 characters: what is typed beyond is refused.
    telv::test::typeText(edit(dialog, "TABSYSFIRMA", "S_FAX"), QStringLiteral("089 1234567-") + QString(30, QLatin1Char('9')));
    // edit() casts to FieldEdit and would give null for these controls, so check boxes and the
    // multi-line text are fetched with control() and cast to their own type.
    qobject_cast<QCheckBox*>(control(dialog, "TABGRUNDDATEN", "S_L1"))->setChecked(true);
    qobject_cast<QCheckBox*>(control(dialog, "TABPFAD_PDF", "S_PDFRRUF"))->setChecked(true);
    qobject_cast<platform::gui::MultiLineEdit*>(control(dialog, "TABSYSZEZEDAZOSTEXT", "S_SLANG2"))
        ->setPlainText(QStringLiteral("Zahlbar sofort.\nOhne Abzug."));

    // The main window stays open while the dialog is.
    messages.expectBox(QStringLiteral("INFO!"), QStringLiteral("Schließen Sie erst alle Fenster!\r\n.. "));
    EXPECT_FALSE(shell.QUERYCLOSE());
    close(dialog);
    EXPECT_EQ(shell.COUNTCHILD(QStringLiteral("DLGDTASYSDBF")), 0);

    // The dialog is gone by now, so these values can only come from the record and not from an
    // edit still holding the typed text.
    for (const Typed& t : typed)
        EXPECT_EQ(stored(t.field), t.stored) << t.field;
    EXPECT_TRUE(GETSYSDBF(QStringLiteral("S_L1")).toLogic());
    EXPECT_TRUE(GETSYSDBF(QStringLiteral("S_PDFRRUF")).toLogic());
    // The line break typed as a single \n is stored as CR LF.
    EXPECT_EQ(stored("S_SLANG2"), QStringLiteral("Zahlbar sofort.\r\nOhne Abzug."));
    // The prefix has 12 characters and 30 nines follow, 42 in all; the record keeps the first 30,
    // that is the prefix and 18 nines.
    EXPECT_EQ(stored("S_FAX"), (QStringLiteral("089 1234567-") + QString(30, QLatin1Char('9'))).left(30));

    // A new dialog object loads the record afresh, so the formatted text is what a user sees on
    // the next visit. Blanks around the text are trimmed before comparing.
    DLGDTASYSDBF& again = open();
    for (const Typed& t : typed)
        EXPECT_EQ(edit(again, t.page, t.field)->text().trimmed(), t.shown) << t.field;
    EXPECT_TRUE(qobject_cast<QCheckBox*>(control(again, "TABGRUNDDATEN", "S_L1"))->isChecked());
    close(again);
}

// openFromMenu returns the last dialog of the class found under the main window. Two different
// addresses and a count of 2 together show that the second command made a dialog of its own and
// did not bring back the first.
TEST_F(SettingsDialog, TheMenuItemsAreEnabledAndEachChoiceOpensANewDialog)
{
    for (const char* command : {"SYSGRUND", "KOPFFUSS"})
        EXPECT_TRUE(shell.menu().actions(QString::fromLatin1(command)).value(0)->isEnabled()) << command;
    DLGDTASYSDBF& first = open();
    DLGDTASYSDBF& second = open();
    EXPECT_NE(&first, &second);
    EXPECT_EQ(shell.COUNTCHILD(QStringLiteral("DLGDTASYSDBF")), 2);
    close(first);
    close(second);
    EXPECT_EQ(shell.COUNTCHILD(QStringLiteral("DLGDTASYSDBF")), 0);
}

// A counter is stored as text padded with zeros to nine digits, while the input proposes it
// without them: "000000123" is offered as "123", and typing 5000 stores "000005000".
TEST_F(SettingsDialog, CountersAreAskedForAndStoredAsNineDigits)
{
    struct Case {
        const char* command;
        const char* field;
        const char* before;
        const char* proposal;
        QString typed;  // null: cancelled
        const char* after;
    };
    // The cancelled rows show that cancelling keeps the number but still brings it to nine digits:
    // "123" becomes "000000123", and an empty counter, proposed as "0", becomes "000000000".
    const Case cases[] = {
        {"PSHRECHNO", "S_STR1", "000000123", "123", QStringLiteral("5000"), "000005000"},
        {"PSHRECHNO", "S_STR1", "000000123", "123", QString(), "000000123"},
        {"PSHRECHNO", "S_STR1", "123", "123", QString(), "000000123"},
        {"PSHRECHNO", "S_STR1", "", "0", QString(), "000000000"},
        {"PSHLIEFER", "S_LIEFER", "000000041", "41", QStringLiteral("77"), "000000077"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.before);
        // The starting value has to be in the record before open(). It is set anew in each pass,
        // because the pass before has changed the same field.
        ASSERT_TRUE(PUTSYSDBF(QString::fromLatin1(c.field), QString::fromLatin1(c.before)));
        DLGDTASYSDBF& dialog = open();
        const bool invoice = QLatin1String(c.field) == QLatin1String("S_STR1");
        // The handler runs while the command below is still waiting for the input. Capturing the
        // case by reference is therefore sound: the command returns within the same pass of the
        // loop.
        messages.expectDialog<dlgString>(QStringLiteral("dlgString_VO"), [&c, invoice](dlgString& input) {
            auto* field = input.control<FieldEdit>(QStringLiteral("SLE10"));
            EXPECT_EQ(field->text(), QString::fromLatin1(c.proposal));
            EXPECT_EQ(input.windowTitle(), invoice ? QStringLiteral("Rechnung") : QStringLiteral("Lieferschein"));
            // A null QString marks the cancelled cases, and the input field is then left
            // untouched.
            if (c.typed.isNull()) {
                input.pshAbbruch();
                return;
            }
            field->setText(c.typed);
            input.pshOK();
        });
        // command() returns the callable registered under the name; the second pair of parentheses
        // runs it.
        dialog.command(QString::fromLatin1(c.command))();
        messages.verify();
        // Record and edit are both compared before close(), so the command itself must have
        // written the number and refreshed the page, without help from OK.
        EXPECT_EQ(stored(c.field), QString::fromLatin1(c.after));
        EXPECT_EQ(edit(dialog, "TABGRUNDDATEN", c.field)->text(), QString::fromLatin1(c.after));
        close(dialog);
    }
}

TEST_F(SettingsDialog, DefaultsArePickedFromTheirTables)
{
    {
        // Beside the shipped rates and units, the unit that stands for none.
        dbEinheit units;
        // The unit is filled in between append() and UNlock(), and the enclosing block ends the
        // table object before the dialog is opened and its pick list needs the row.
        ASSERT_TRUE(units.append());
        units.E_EINHEIT.assign(QStringLiteral("###"));
        ASSERT_TRUE(units.UNlock());
    }
    ASSERT_TRUE(PUTSYSDBF(QStringLiteral("S_N3"), 16.0));
    DLGDTASYSDBF& dialog = open();
    // Prepares the answer to the next rate list; an empty entry cancels it. The entry is captured
    // by value because the handler runs only in the following PSHMWST() call, when a temporary
    // passed in here no longer exists.
    auto pickVat = [this](const QString& entry) {
        messages.expectDialog<dlgauswahl>(QStringLiteral("dlgAuswahl_VO"), [entry](dlgauswahl& list) {
            EXPECT_EQ(list.windowTitle(), QStringLiteral(" M W S T "));
            if (entry.isEmpty()) {
                list.pshAbbruch();
                return;
            }
            // The text is searched for anywhere in a row. Requiring exactly one hit keeps the pick
            // unambiguous and makes first() valid. A failing ASSERT leaves only this handler, not
            // the whole test.
            const auto found = list.oDCLSTAW1->findItems(entry, Qt::MatchContains);
            ASSERT_EQ(found.size(), 1);
            list.oDCLSTAW1->setCurrentItem(found.first());
            list.pshOK();
        });
    };
    // The cancelled pick comes first, so the 16 put in above must survive it; the second pick then
    // replaces it by 19 while the dialog is still open.
    pickVat(QString());
    dialog.PSHMWST();
    EXPECT_EQ(GETSYSDBF(QStringLiteral("S_N3")).toNumber(), 16.0);
    pickVat(QStringLiteral("19"));
    dialog.PSHMWST();
    EXPECT_EQ(GETSYSDBF(QStringLiteral("S_N3")).toNumber(), 19.0);

    // The order matters: "Stk" is stored first, so that picking "###" afterwards can be seen to
    // leave it in place. Starting with "###" would not show that.
    for (const char* unit : {"Stk", "###"}) {
        messages.expectDialog<dlgauswahl>(QStringLiteral("dlgAuswahl_VO"), [unit](dlgauswahl& list) {
            const auto found = list.oDCLSTAW1->findItems(QString::fromLatin1(unit), Qt::MatchContains);
            ASSERT_EQ(found.size(), 1);
            list.oDCLSTAW1->setCurrentItem(found.first());
            list.pshOK();
        });
        dialog.PSHEINHEIT();
        EXPECT_EQ(stored("S_STR7"), QStringLiteral("Stk")) << unit;  // "###" is not stored
    }
    EXPECT_EQ(edit(dialog, "TABGRUNDDATEN", "S_STR7")->text().trimmed(), QStringLiteral("Stk"));
    close(dialog);
}

TEST_F(SettingsDialog, TheConversionToggleNamesTheModeInForceAndABlankModeIsRepairedOnOpening)
{
    ASSERT_TRUE(PUTSYSDBF(QStringLiteral("S_STR8"), QString()));
    DLGDTASYSDBF& dialog = open();
    auto* toggle = qobject_cast<QPushButton*>(control(dialog, "TABGRUNDDATEN", "PSHWECHSEL"));
    // Nothing has been pressed yet: opening alone has replaced the blank mode by "/" in the
    // record, and the caption agrees with it.
    EXPECT_EQ(stored("S_STR8"), QStringLiteral("/"));
    EXPECT_EQ(toggle->text(), QStringLiteral("DIVISION"));
    // Each step starts from the mode the one before left: Yes turns "/" into "*", No keeps "*",
    // and Yes turns it back into "/". The caption has to follow the record each time.
    const struct {
        MessageAnswer answer;
        const char* mode;
        const char* caption;
    } steps[] = {{MessageAnswer::Yes, "*", "MULTIPLIKATION"}, {MessageAnswer::No, "*", "MULTIPLIKATION"},
                 {MessageAnswer::Yes, "/", "DIVISION"}};
    for (const auto& step : steps) {
        messages.expectBox(QStringLiteral("INFO!"), QStringLiteral("Möchten Sie die Berechnungsart wirklich ändern?"),
                           step.answer);
        toggle->click();
        EXPECT_EQ(stored("S_STR8"), QString::fromLatin1(step.mode));
        EXPECT_EQ(toggle->text(), QString::fromLatin1(step.caption));
    }
    close(dialog);
}

TEST_F(SettingsDialog, ChangedTemplatesAreStoredOnClosingAndATooLongOneIsRefused)
{
    ASSERT_TRUE(PUTSYSDBF(QStringLiteral("S_PDFANAM"), QStringLiteral("Angebot <<ANGEB_NR>>")));
    ASSERT_TRUE(PUTSYSDBF(QStringLiteral("S_PDFRNAM"), QStringLiteral("Rechnung <<RURI_NR>>")));
    DLGDTASYSDBF& dialog = open();
    EXPECT_EQ(dialog.pfadPdf().editor(TABPFAD_PDF::kTemplates[0])->toPlainText(), QStringLiteral("Angebot <<ANGEB_NR>>"));
    PdfNameEditor* invoice = invoiceTemplate(dialog);
    // One character above the limit of 200 stated in the message, the shortest text that must be
    // refused.
    invoice->setPlainText(QString(201, QLatin1Char('x')));
    messages.expectBox(QStringLiteral("HINWEIS!"),
                       QStringLiteral("Der Dateiname darf höchstens 200 Zeichen lang sein, Zeilenumbrüche zählen zwei Zeichen."));
    // PSHOK() is called directly, because this time the dialog has to stay open. The refusal
    // brings the page with the faulty template to the front and leaves the stored template as it
    // was.
    dialog.PSHOK();
    EXPECT_EQ(shell.COUNTCHILD(QStringLiteral("DLGDTASYSDBF")), 1);
    EXPECT_EQ(dialog.pages()->selectedSymbol(), QStringLiteral("TABPFAD_PDF"));
    EXPECT_EQ(stored("S_PDFRNAM"), QStringLiteral("Rechnung <<RURI_NR>>"));

    // A line break is stored as CR LF; the placeholder comes from the editor's menu.
    invoice->setPlainText(QStringLiteral("  Rechnung\n"));
    // The placeholder goes in at the cursor, which setPlainText leaves at the start. Without this
    // move it would stand before the text and not after the line break.
    invoice->moveCursor(QTextCursor::End);
    static_cast<MenuBuilder&>(invoice->menu()).actions(QStringLiteral("MENZEZEDAZOSNUMMER")).value(0)->trigger();
    dialog.pfadPdf().editor(TABPFAD_PDF::kTemplates[1])->setPlainText(QStringLiteral("Bestätigung"));
    // A cleared template has to overwrite the stored "Angebot <<ANGEB_NR>>" with an empty text; it
    // does not mean unchanged.
    dialog.pfadPdf().editor(TABPFAD_PDF::kTemplates[0])->clear();
    close(dialog);
    // stored() trims its result, so the two blanks typed in front of the text do not appear here;
    // only the inner line break is checked.
    EXPECT_EQ(stored("S_PDFRNAM"), QStringLiteral("Rechnung\r\n<<RURI_NR>>"));
    EXPECT_EQ(stored("S_PDFBNAM"), QStringLiteral("Bestätigung"));
    EXPECT_EQ(stored("S_PDFANAM"), QString());
}

TEST_F(SettingsDialog, AChosenFolderIsStoredWhenItExistsAndCanBeWritten)
{
    const QString pdf = QString::fromStdString(folder.data().path().string()) + QStringLiteral("/PDF");
    ASSERT_TRUE(QDir().mkpath(pdf));
    // A recognisable old value, so that a rejected choice can be told from one that wrote an empty
    // or a wrong path.
    ASSERT_TRUE(PUTSYSDBF(QStringLiteral("S_PDFRPFAD"), QStringLiteral("/alt")));
    DLGDTASYSDBF& dialog = open();
    // A name typed before the folder button survives the folder's write.
    edit(dialog, "TABSYSFIRMA", "S_NAME")->setText(QStringLiteral("Weiß & Söhne"));

    // An empty path stands for a cancelled chooser and no box is announced for it. The folder
    // chosen next does not exist and must raise the message with its full path.
    messages.expectChooser(QString());
    dialog.PSHPDFZEZEDAZOSPFAD();
    messages.expectChooser(pdf + QStringLiteral("/fehlt"));
    messages.expectBox(QStringLiteral("Hinweis!"), QStringLiteral("Das Verzeichnis >") + pdf +
                                                       QStringLiteral("/fehlt< ist nicht vorhanden."));
    dialog.PSHPDFZEZEDAZOSPFAD();
    messages.verify();
    EXPECT_EQ(stored("S_PDFRPFAD"), QStringLiteral("/alt"));

    messages.expectChooser(pdf);
    dialog.PSHPDFZEZEDAZOSPFAD();
    EXPECT_EQ(stored("S_PDFRPFAD"), pdf);
    EXPECT_EQ(edit(dialog, "TABPFAD_PDF", "S_PDFRPFAD")->text().trimmed(), pdf);
    // Read before close(): the folder command has itself written the name still waiting in the
    // edit, so its refresh of the dialog could not lose it.
    EXPECT_EQ(stored("S_NAME"), QStringLiteral("Weiß & Söhne"));
    close(dialog);
}

TEST_F(SettingsDialog, TheWarningsOpenAfterWhatWasTypedIsWritten)
{
    DLGDTASYSDBF& dialog = open();
    edit(dialog, "TABGRUNDDATEN", "S_STR9")->setText(QStringLiteral("EUR"));
    // The currency is checked inside the handler, while the warnings are open and before OK is
    // pressed in the settings dialog. It can be in the record only if the button wrote the edits
    // first.
    messages.expectDialog<DLGBERECHNE_WARNUNG>(QStringLiteral("DLGBERECHNE_WARNUNG_VO"), [](DLGBERECHNE_WARNUNG& warnings) {
        EXPECT_EQ(GETSYSDBF(QStringLiteral("S_STR9")).toText().trimmed(), QStringLiteral("EUR"));
        warnings.boxes()[1]->setChecked(false);
        warnings.PSHOK();
    });
    qobject_cast<QPushButton*>(control(dialog, "TABGRUNDDATEN", "PSHWARNUNG"))->click();
    messages.verify();
    // There is one digit for each box, in order: clearing the box with index 1 turns the second
    // digit to 0, and the others stay at 1.
    EXPECT_EQ(stored("S_STR6"), QStringLiteral("1011"));
    close(dialog);
}

TEST_F(SettingsDialog, AnEmptySettingsTableGetsTheRecordThatEveryPageEdits)
{
    // The table and its memo file.
    for (const auto& entry : std::filesystem::directory_iterator(folder.data().path()))
        if (QString::fromStdString(entry.path().stem().string()).compare(QStringLiteral("SYSdbf"), Qt::CaseInsensitive) == 0)
            std::filesystem::remove(entry.path());
    // The new file has the fields of the schema but no record, unlike the installer's table, which
    // had to be removed first.
    const std::filesystem::path file = folder.data().file("SYSdbf.DBF");
    const platform::Status created = db::createTableFile(file.string(), dbSysDBF_VO::schema());
    ASSERT_TRUE(created.ok()) << created.error().message;
    DLGDTASYSDBF& dialog = open();
    // Opening has added the one record that the pages edit, with the conversion mode already set
    // to "/".
    EXPECT_EQ(dialog.sysdbf().RECCOUNT(), 1u);
    EXPECT_EQ(stored("S_STR8"), QStringLiteral("/"));
    edit(dialog, "TABSYSFIRMA", "S_NAME")->setText(QStringLiteral("Neu GmbH"));
    edit(dialog, "TABGRUNDDATEN", "S_STR9")->setText(QStringLiteral("EUR"));
    close(dialog);
    EXPECT_EQ(stored("S_NAME"), QStringLiteral("Neu GmbH"));
    EXPECT_EQ(stored("S_STR9"), QStringLiteral("EUR"));
    // A table object of its own counts the records after closing: neither opening nor OK may have
    // added a second one.
    dbSYSdbf settings;
    EXPECT_EQ(settings.RECCOUNT(), 1u);
}

} // namespace

TEST_F(SettingsDialog, TheConfirmationButtonEditsTheTemplate)
{
    DLGDTASYSDBF& dialog = open();
    // The editor is confirmed without any change, so the title found afterwards is the one it had
    // when it opened.
    messages.expectDialog<DTADLGBESTAETIGUNG>(QStringLiteral("RE_dtadlgBestaetigung_VO"), [](DTADLGBESTAETIGUNG& editor) {
        EXPECT_EQ(editor.windowTitle(), "Bestätigungsvorlage");
        editor.PSHOK();
    });
    auto* button = qobject_cast<QPushButton*>(control(dialog, "TABSYSZEZEDAZOSTEXT", "PSHBESTAETIGUNG"));
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isEnabled());
    button->click();
    messages.verify();
    // The template is read back through a separate table object, which is closed again before the
    // settings dialog is.
    dbBestaeti confirmations;
    EXPECT_TRUE(confirmations.GoToTemplate());
    EXPECT_EQ(confirmations.I_TITEL.value().toText().trimmed(), "Auftragsbestätigung");
    confirmations.Close();
    close(dialog);
}
