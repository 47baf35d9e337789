// The letter types and letter templates: list and edit page, the buttons that follow the page, new
// records (a letter type numbered under the file lock), the place pick, deletion after a question,
// and which of the two windows the main window counts.
#include "print/dtadlgtype.h"
#include "print/dtadlgvorlage.h"
#include "print_fixture.h"

#include "db/settings/dbb_type.h"
#include "db/settings/dbb_vorlag.h"
#include "db/settings/dbb_wo.h"
#include "platform/gui/field_edit.h"
#include "platform/gui/list_box.h"
#include "util/dlgauswahl.h"

#include <QPushButton>

namespace {

using platform::gui::MessageAnswer;
using telv::test::PrintFixture;

// Tests drive the real windows and then read the tables through objects of their own, so they
// check what was stored and not what a window shows.
class Letters : public PrintFixture {
protected:
    // Buttons are found by object name. A name that doesn't exist gives a null pointer here and
    // ends the run, not just the test.
    static bool enabled(QDialog& dialog, const char* button)
    {
        return dialog.findChild<QPushButton*>(QString::fromLatin1(button))->isEnabled();
    }
    // The letter types as stored, "T_NR T_WO" in record order, deleted ones left out.
    static QStringList types()
    {
        QStringList rows;
        dbB_TYPE table;
        (void)table.server().setOrder(0);  // record order
        // Both fields are trimmed but the blank between them stays, so a type without a place
        // reads "000000001 " with a trailing blank. The expectations below rely on that.
        for (table.GoTop(); !table.EoF(); table.Skip())
            rows << table.T_NR.value().toText().trimmed() + QLatin1Char(' ') + table.T_WO.value().toText().trimmed();
        return rows;
    }
    // The ASSERT macros return from this helper only; a failure is recorded, but the calling test
    // goes on.
    void addType(const char* number, const char* place)
    {
        dbB_TYPE table;
        ASSERT_TRUE(table.append());
        table.T_NR.assign(QString::fromLatin1(number));
        table.T_WO.assign(QString::fromLatin1(place));
        // Both fields are assigned between the append and the unlock, while the record is still
        // held.
        ASSERT_TRUE(table.UNlock());
    }
};

// Covers an empty table, where the first number is 1, and a table whose numbers are out of order,
// then follows a typed name into the record.
TEST_F(Letters, ANewLetterTypeIsNumberedOneAboveTheHighestAndMadeOnTheEditPage)
{
    DTADLGTYPE window(m_shell.get());
    EXPECT_EQ(m_shell->COUNTCHILD(QStringLiteral("DTADLGTYPE")), 0);  // not counted by the main window
    // The two buttons swap with the page: the list page allows deleting, the edit page allows a
    // new record.
    EXPECT_FALSE(enabled(window, "PSHNEU"));
    EXPECT_TRUE(enabled(window, "PSHLOESCHEN"));
    window.pages()->select(QStringLiteral("TABTYPEEDIT1"));
    EXPECT_TRUE(enabled(window, "PSHNEU"));
    EXPECT_FALSE(enabled(window, "PSHLOESCHEN"));
    window.PSHNEU();
    EXPECT_EQ(types(), QStringList{QStringLiteral("000000001 ")});

    // The last in the list's order (by place) is not the highest number: the highest counts.
    addType("000000005", "Artikel");
    // Stored numbers are now 1, 5 and 2 in record order. Neither the last record (2) nor the count
    // (3) leads to the expected 6, only the highest number plus one does.
    addType("000000002", "Rechnungen");
    window.PSHNEU();
    // `types` reads in record order, so the appended record is the last entry.
    EXPECT_EQ(types().back(), QStringLiteral("000000006 "));
    // The name typed on the edit page is written with the record.
    auto* name = window.pages()->page(1)->control<platform::gui::FieldEdit>(QStringLiteral("T_BESCHR"));
    name->setText(QStringLiteral("Werbebrief"));
    // The text is set by code and not by keys, so the flag that marks it as edited is set by hand.
    name->setModified(true);
    // Leaving the edit page comes before the table is read: the name is expected in the record
    // after the page change, without a separate save command.
    window.pages()->select(0);
    dbB_TYPE table;
    (void)table.server().setOrder(0);  // record order: the new one is the last
    table.GoBottom();
    EXPECT_EQ(table.T_NR.value().toText(), QStringLiteral("000000006"));
    EXPECT_EQ(table.T_BESCHR.value().toText().trimmed(), QStringLiteral("Werbebrief"));
}

// One successful pick and one cancelled pick run on the same window and record, so the second
// shows that the stored place survives a cancel.
TEST_F(Letters, ThePlaceIsPickedFromTheLetterPlacesCutToTheFieldAndACancelledPickChangesNothing)
{
    {
        // The inner scope ends this table object before the window under test is made.
        dbB_WO places;
        ASSERT_TRUE(places.append());
        places.WO.assign(QStringLiteral("Kundenfenster"));
        ASSERT_TRUE(places.UNlock());
    }
    addType("000000001", "Mahnwesen");
    DTADLGTYPE window(m_shell.get());
    // Announces the list dialog and how to answer it; an empty choice means cancel. It must be
    // called before `PSHWO`, which opens the dialog.
    const auto pick = [this](const char* choice) {
        m_messages.expectDialog<dlgauswahl>(QStringLiteral("dlgAuswahl_VO"), [choice](dlgauswahl& list) {
            EXPECT_EQ(list.windowTitle(), QStringLiteral(" Im Fenster:"));
            auto* lines = list.findChild<platform::gui::ListBox*>(QStringLiteral("LSTAW1"));
            // The count is asserted because the next line reads the first item; a failure leaves
            // only this handler.
            ASSERT_EQ(lines->count(), 6);
            EXPECT_EQ(lines->item(0)->text().trimmed(), QStringLiteral("Artikel")) << "sorted";
            if (!*choice) {
                list.pshAbbruch();
                return;
            }
            // Entries are compared trimmed. If none matches, the current row stays as it was and
            // the check on the stored place fails.
            for (int row = 0; row < lines->count(); ++row)
                if (lines->item(row)->text().trimmed() == QLatin1String(choice))
                    lines->setCurrentRow(row);
            list.pshOK();
        });
    };
    // "Kundenfenster" has 13 characters, of which the record keeps the first ten, "Kundenfens".
    pick("Kundenfenster");
    window.PSHWO();
    EXPECT_EQ(types(), QStringList{QStringLiteral("000000001 Kundenfens")});
    // The pick was started from the list page, and the window stands on the edit page afterwards.
    EXPECT_EQ(window.pages()->selectedSymbol(), QStringLiteral("TABTYPEEDIT1"));
    pick("");
    window.PSHWO();
    EXPECT_EQ(types(), QStringList{QStringLiteral("000000001 Kundenfens")});
}

// The same question is answered first with No and then with Yes, so the first click must leave
// both records in place.
TEST_F(Letters, ALetterTypeIsDeletedOnlyAfterYes)
{
    addType("000000001", "Artikel");
    addType("000000002", "Kunden");
    DTADLGTYPE window(m_shell.get());
    // Row 1 is the second row, which holds "Kunden", the record missing from the expectation at
    // the end.
    window.grid()->setCurrentIndex(window.grid()->model()->index(1, 0));
    m_messages.expectBox(QStringLiteral("L Ö S C H E N !"), QStringLiteral("Möchten Sie wirklich > ? < löschen?"),
                         MessageAnswer::No);
    // Each expected box is announced before the click, since the question comes up while the click
    // is being handled.
    window.findChild<QPushButton*>(QStringLiteral("PSHLOESCHEN"))->click();
    EXPECT_EQ(types().size(), 2);
    m_messages.expectBox(QStringLiteral("L Ö S C H E N !"), QStringLiteral("Möchten Sie wirklich > ? < löschen?"),
                         MessageAnswer::Yes);
    window.findChild<QPushButton*>(QStringLiteral("PSHLOESCHEN"))->click();
    EXPECT_EQ(types(), QStringList{QStringLiteral("000000001 Artikel")});
    // After the deletion the window's own table must stand on the remaining record, not on the
    // deleted one.
    EXPECT_EQ(window.table()->FIELDGET(QStringLiteral("T_NR")).toText(), QStringLiteral("000000001"));
}

// Runs the life of one template in a single window: made, described, stored, deleted, and closed.
// The main window's count of open windows is checked at both ends.
TEST_F(Letters, LetterTemplatesAreMadeEmptyEditedAndDeletedWhileTheMainWindowWaits)
{
    // The main window's commands open the windows with their captions.
    for (const auto& [command, form, caption] :
         {std::tuple{"BRIEF_VORLAGE", "dtadlgVorlage_VO", " Briefvorlagen"},
          std::tuple{"BRIEF_TYPE", "br_dtadlgType_VO", " Brieftypen"}}) {
        // The handler rejects the dialog so that the command can return. The caption is captured
        // with an initializer because C++17 lambdas can't capture a structured binding directly.
        m_messages.expectDialog(QString::fromLatin1(form), [caption = caption](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QString::fromLatin1(caption));
            dialog.reject();
        });
        EXPECT_TRUE(m_shell->runCommand(QString::fromLatin1(command)));
        m_messages.verify();
    }
    auto window = std::make_unique<DTADLGVORLAGE>(m_shell.get());
    // Unlike the letter type window, this one is counted, and the refusal to close further down
    // depends on it.
    EXPECT_EQ(m_shell->COUNTCHILD(QStringLiteral("DTADLGVORLAGE")), 1);
    EXPECT_TRUE(enabled(*window, "PSHLOESCHEN"));
    EXPECT_FALSE(enabled(*window, "PSHNEU"));
    window->pages()->select(QStringLiteral("TABVORLAGEEDIT1"));
    // These four buttons must be disabled even on the edit page, where a new template can be made.
    for (const char* fixed : {"PSHWO", "PSHTYP", "PSHREP", "PSHBEARB"})
        EXPECT_FALSE(window->pages()->page(1)->control<QPushButton>(QString::fromLatin1(fixed))->isEnabled()) << fixed;
    window->findChild<QPushButton*>(QStringLiteral("PSHNEU"))->click();
    auto* description = window->pages()->page(1)->control<platform::gui::FieldEdit>(QStringLiteral("B_BESCHR"));
    description->setText(QStringLiteral("Mietvertrag Bagger"));
    description->setModified(true);
    // As with the letter types, the page change precedes the look into the table.
    window->pages()->select(0);
    {
        dbB_VORLAG table;
        // The table must hold the new template as its first record; its place stays empty because
        // nothing here sets it.
        table.GoTop();
        ASSERT_FALSE(table.EoF());
        EXPECT_EQ(table.B_BESCHR.value().toText().trimmed(), QStringLiteral("Mietvertrag Bagger"));
        EXPECT_TRUE(table.WO.value().toText().trimmed().isEmpty());
    }
    m_messages.expectBox(QStringLiteral("L Ö S C H E N !"), QStringLiteral("Möchten Sie die VORLAGE wirklich löschen?"),
                         MessageAnswer::Yes);
    window->PSHLOESCHEN();
    dbB_VORLAG table;
    table.GoTop();
    EXPECT_TRUE(table.EoF());

    m_messages.expectBox(QStringLiteral("INFO!"), QStringLiteral("Schließen Sie erst alle Fenster!\r\n.. "));
    // The template window is still open, so the main window must show the box and answer false.
    EXPECT_FALSE(m_shell->QUERYCLOSE());
    // The object lives on in `window` until the test ends; the count must drop on the cancel
    // command itself, not on destruction.
    window->PSHABBRUCH();
    EXPECT_EQ(m_shell->COUNTCHILD(QStringLiteral("DTADLGVORLAGE")), 0);
}

} // namespace
