/*
 * Takes new dunning entries through their review window: which buttons a status allows,
 * postponing, excluding, deleting, turning a reminder into a letter, changing the tone and
 * printing. A button writes the status of the selected entry at once, while flags, removals and
 * cleared postponements follow when the window closes. The tests therefore select an entry,
 * register the expected boxes, press the button, and read the outcome through the fixture, partly
 * before and partly after closing.
 */
#include "dunning/dtadlgmahnneu.h"
#include "dunning_window_fixture.h"

#include "db/settings/dbm_frist.h"
#include "dunning/dunning_levels.h"
#include "platform/gui/field_edit.h"
#include "platform/gui/gridbrowser.h"
#include "util/dlgauswahl.h"

#include <QFile>
#include <QPrinter>
#include <algorithm>
#include <tuple>

using platform::gui::MessageAnswer;
using platform::runtime::Date;
using telv::test::DunningWindowFixture;
using telv::test::Entry;

namespace {

// The buttons the tests ask about, in the order enabledButtons returns them. Where a test compares
// without sorting, its expected list must keep this order.
const QStringList kReviewButtons{"PSHDRUCKEN",   "PSHSPAETER", "PSHNICHTMAHNEN",   "PSHERINMAHN",
                           "PSHMAHNRUECK", "PSHLOESCHEN", "PSHDRUCKOPTIONEN", "PSHHILFE",
                           "PSHOK"};

// The helpers only register an expected box or dialog and its answer; they must be called before
// the button that brings it up.
class Review : public DunningWindowFixture {
protected:
    void expectNotDunnedQuestion(const char* invoice, MessageAnswer answer)
    {
        m_messages.expectBox(QStringLiteral("Mahnung ausschließen"),
                             QStringLiteral("Möchten Sie wirklich die Rechnung > %1 < aus dem Mahnverfahren ausschließen?")
                                 .arg(QLatin1String(invoice)),
                             answer);
    }
    void expectDeleteQuestion(const char* invoice, MessageAnswer answer)
    {
        m_messages.expectBox(QStringLiteral("Mahnung LÖSCHEN"),
                             QStringLiteral("Möchten Sie wirklich den Eintrag mit der Ruri.-Nr.: %1 aus dem Mahnverfahren "
                                            "löschen?")
                                 .arg(QLatin1String(invoice)),
                             answer);
    }
    void expectConversionQuestion(const char* invoice, MessageAnswer answer)
    {
        m_messages.expectBox(QStringLiteral("Erinnerung -> Mahnung"),
                             QStringLiteral("Möchten Sie wirklich die Erinnerung ( Ruri.-Nr.: %1) in eine Mahnung "
                                            "umwandeln?\r\n\r\nDie Umkehrung zur Erinnerung ist nicht möglich! ")
                                 .arg(QLatin1String(invoice)),
                             answer);
    }
    // The texts of level M0 in the tone "energisch", with the placeholder in every spelling.
    void writeEnergischTexts()
    {
        dbM_Frist levels;
        // The record has to be found and locked before its fields are assigned. After the commit
        // it is unlocked again, so the review can use the level.
        ASSERT_TRUE(dunning::DunningLevels::seek(levels, QStringLiteral("M0")) && levels.RLOCK());
        levels.U_ENERG.assign(QStringLiteral("Letzte Erinnerung ##ZD##"));
        levels.V_ENERG.assign(QStringLiteral("Vortext ##zd##"));
        levels.N_ENERG.assign(QStringLiteral("Zahlen Sie bis ##ZD##, also ##zd##, nicht ##Zd##."));
        ASSERT_TRUE(levels.Commit() && levels.UNlock());
    }
    // An empty tone stands for leaving the list with the cancel button, any other for picking that
    // line and confirming.
    void pickTone(const char* tone)
    {
        m_messages.expectDialog<dlgauswahl>(QStringLiteral("dlgAuswahl_VO"), [tone](dlgauswahl& list) {
            EXPECT_EQ(list.windowTitle(), QStringLiteral(" Vorlage  "));
            auto* lines = list.findChild<platform::gui::ListBox*>(QStringLiteral("LSTAW1"));
            ASSERT_EQ(lines->count(), 3);
            QStringList shown;
            // One pass collects all lines for the comparison below and makes the wanted one
            // current.
            for (int row = 0; row < lines->count(); ++row) {
                shown << lines->item(row)->text().trimmed();
                if (shown.back() == QLatin1String(tone))
                    lines->setCurrentRow(row);
            }
            // The tones must appear in exactly this order, trimmed of their padding.
            EXPECT_EQ(shown, QStringList({"energisch", "freundlich", "normal"}));
            if (*tone)
                list.pshOK();
            else
                list.pshAbbruch();
        });
    }
};

} // namespace

TEST_F(Review, ListsTheNewEntriesAndItsButtonsFollowTheStatus)
{
    // Nine entries of which seven are listed: 18 is finished with the flag F, and 19 is a
    // collection case. An entry without a level given here is a reminder, M0.
    writeEntries({{.id = "000000011", .level = "M0"},
                  {.id = "000000012", .level = "M1"},
                  {.id = "000000013", .level = "M1", .status = "Keine Mahnung mehr"},
                  {.id = "000000014", .status = "Später bearbeiten"},
                  {.id = "000000015", .status = "Eintrag gelöscht"},
                  {.id = "000000016", .status = "wurde gedruckt"},
                  {.id = "000000017", .level = "M1", .status = "Erinnerung->Mahnung"},
                  {.id = "000000018", .status = "wurde gedruckt", .flag = "F"},
                  {.id = "000000019", .level = "IK", .flag = "Z"}});
    DTADLGMAHNNEU review(m_shell.get());
    review.show();
    EXPECT_EQ(review.windowTitle(), QStringLiteral("Neue Mahneingänge"));
    EXPECT_EQ(review.findChild<platform::gui::GridBrowser*>(QStringLiteral("GRDBROWSER"))->rowCountShown(), 7)
        << "finished entries and collection cases are not new";
    const QStringList always{"PSHDRUCKOPTIONEN", "PSHHILFE", "PSHOK"};
    // An undecided entry can be decided, and a decided one can only be taken back. A printed one
    // may also be printed again. Only the reminder, 11, can become a letter, and the converted
    // entry 17 behaves like the undecided letter 12.
    const std::vector<std::pair<const char*, QStringList>> cases{
        {"000000011", {"PSHDRUCKEN", "PSHSPAETER", "PSHNICHTMAHNEN", "PSHERINMAHN", "PSHLOESCHEN"}},
        {"000000012", {"PSHDRUCKEN", "PSHSPAETER", "PSHNICHTMAHNEN", "PSHLOESCHEN"}},
        {"000000013", {"PSHMAHNRUECK"}},
        {"000000014", {"PSHMAHNRUECK"}},
        {"000000015", {"PSHMAHNRUECK"}},
        {"000000016", {"PSHDRUCKEN", "PSHMAHNRUECK"}},
        {"000000017", {"PSHDRUCKEN", "PSHSPAETER", "PSHNICHTMAHNEN", "PSHLOESCHEN"}},
    };
    for (const auto& [id, enabled] : cases) {
        ASSERT_TRUE(select(*review.table(), id)) << id;
        QStringList expected = enabled;
        expected << always;
        // The common buttons are appended at the end, so both lists are sorted before they are
        // compared.
        std::sort(expected.begin(), expected.end());
        QStringList shown = enabledButtons(review, kReviewButtons);
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, expected) << id;
    }
    // On the form pages only closing and help remain; back on the list the buttons follow again.
    for (const char* page : {"TABEDIT", "TABMAHNNEUTEXT"}) {
        review.pages()->select(QString::fromLatin1(page));
        EXPECT_EQ(enabledButtons(review, kReviewButtons), QStringList({"PSHHILFE", "PSHOK"})) << page;
    }
    // The current entry is still 17, the last of the loop, so its buttons come back, this time
    // compared in their natural order.
    review.pages()->select(0);
    EXPECT_EQ(enabledButtons(review, kReviewButtons), QStringList({"PSHDRUCKEN", "PSHSPAETER", "PSHNICHTMAHNEN",
                                                             "PSHLOESCHEN", "PSHDRUCKOPTIONEN", "PSHHILFE", "PSHOK"}));
    review.PSHOK();
}

TEST_F(Review, DecisionsAreCarriedOutWhenTheWindowIsClosed)
{
    // One entry for each outcome. Invoice 999 does not exist, and 25 and 26 are both printed so
    // that one can be taken back and the other left alone.
    writeEntries({{.id = "000000021", .invoice = "000000123"},
                  {.id = "000000022", .invoice = "000000124", .level = "M1"},
                  {.id = "000000023", .invoice = "000000999", .level = "M1"},
                  {.id = "000000024", .invoice = "000000123", .level = "M1"},
                  {.id = "000000025", .status = "wurde gedruckt"},
                  {.id = "000000026", .status = "wurde gedruckt"}});
    // Held by pointer so the window can be destroyed before the results are read. The table
    // reference belongs to it and ends with it.
    auto review = std::make_unique<DTADLGMAHNNEU>(m_shell.get());
    review->show();
    DBGRUNDSERVER& table = *review->table();
    ASSERT_TRUE(select(table, "000000021"));
    // Postponing asks no question, unlike excluding and deleting.
    review->PSHSPAETER();
    ASSERT_TRUE(select(table, "000000022"));
    expectNotDunnedQuestion("000000124", MessageAnswer::Yes);
    review->PSHNICHTMAHNEN();
    ASSERT_TRUE(select(table, "000000023"));
    // The missing invoice does not stop the exclusion here; it only shows at closing.
    expectNotDunnedQuestion("000000999", MessageAnswer::Yes);
    review->PSHNICHTMAHNEN();
    ASSERT_TRUE(select(table, "000000024"));
    expectDeleteQuestion("000000123", MessageAnswer::No);
    review->PSHLOESCHEN();
    // After No the entry is untouched, so the button can be pressed again for the Yes case.
    EXPECT_EQ(entryField("000000024", "BE_STATUS"), "");
    expectDeleteQuestion("000000123", MessageAnswer::Yes);
    review->PSHLOESCHEN();
    ASSERT_TRUE(select(table, "000000026"));
    review->PSHMAHNRUECK();
    // The status words are in the table before the window closes, but the entry marked as deleted
    // still exists and has no flag.
    EXPECT_EQ(entryField("000000021", "BE_STATUS"), "Später bearbeiten");
    EXPECT_EQ(entryField("000000024", "BE_STATUS"), "Eintrag gelöscht");
    EXPECT_EQ(entryField("000000024", "BE_FLAG"), "") << "decisions wait for the closing";

    review->close();  // the close box settles as "Fenster schließen" does
    EXPECT_FALSE(review->isVisible());
    review.reset();
    // Closing clears the postponed status, so 21 comes up again as new. Excluded and printed
    // entries get the flag F, the deleted one is removed, and 26, taken back, stays open.
    const std::vector<std::tuple<const char*, const char*, const char*>> settled{
        {"000000021", "", ""},
        {"000000022", "Keine Mahnung mehr", "F"},
        {"000000023", "Keine Mahnung mehr", ""},  // its invoice is missing: offered again
        {"000000024", "<none>", "<none>"},
        {"000000025", "wurde gedruckt", "F"},
        {"000000026", "", ""},
    };
    for (const auto& [id, status, flag] : settled) {
        EXPECT_EQ(entryField(id, "BE_STATUS"), QString::fromUtf8(status)) << id;
        EXPECT_EQ(entryField(id, "BE_FLAG"), QString::fromLatin1(flag)) << id;
    }
    // Only the excluded entry marks its invoice, with 9.999 in I_MWST. Invoice 123 had a postponed
    // and a deleted entry and keeps 0.
    EXPECT_EQ(invoiceField(QStringLiteral("000000124"), QStringLiteral("I_MWST")).toNumber(), 9.999);
    EXPECT_EQ(invoiceField(QStringLiteral("000000123"), QStringLiteral("I_MWST")).toNumber(), 0.0);
}

TEST_F(Review, AReminderBecomesLetterOneWithItsInvoiceMarked)
{
    {
        // Prepares level M1 in a block of its own, so this table object is gone before the review
        // opens.
        dbM_Frist levels;
        ASSERT_TRUE(dunning::DunningLevels::seek(levels, QStringLiteral("M1")) && levels.RLOCK());
        levels.MAHNGEB.assign(2.5);
        levels.N_NORMAL.assign(QStringLiteral("Zahlbar bis ##ZD##."));
        ASSERT_TRUE(levels.Commit() && levels.UNlock());
    }
    // 31 is the plain case. 32 shares its invoice with 33, an existing first letter, and 34 points
    // to an invoice that does not exist.
    writeEntries({{.id = "000000031", .invoice = "000000123"},
                  {.id = "000000032", .invoice = "000000124"},
                  {.id = "000000033", .invoice = "000000124", .level = "M1"},
                  {.id = "000000034", .invoice = "000000999"}});
    DTADLGMAHNNEU review(m_shell.get());
    review.show();
    DBGRUNDSERVER& table = *review.table();

    ASSERT_TRUE(select(table, "000000031"));
    expectConversionQuestion("000000123", MessageAnswer::No);
    review.PSHERINMAHN();
    // Answering No leaves the level at M0, so the same entry can be used for the Yes case.
    EXPECT_EQ(entryField("000000031", "STUFE"), "M0");
    expectConversionQuestion("000000123", MessageAnswer::Yes);
    review.PSHERINMAHN();
    // Level, title and fee come from M1, and the placeholder in its text is replaced by the
    // entry's deadline, 31.03.2026. The fee of 2.5 reads back with three decimals, and the flag
    // stays empty because the letter is still open.
    const std::vector<std::pair<const char*, const char*>> converted{
        {"STUFE", "M1"},         {"T_STUFE", "Mahnung 1"},   {"BE_STATUS", "Erinnerung->Mahnung"},
        {"MAHNGEB", "2.500"},    {"N_TEXT", "Zahlbar bis 31.03.2026."},
        {"M_DATUM", "20.03.2026"}, {"FRIST_AB", "31.03.2026"}, {"VORLAGE", "normal"}, {"BE_FLAG", ""},
    };
    for (const auto& [field, value] : converted)
        EXPECT_EQ(entryField("000000031", field), QString::fromUtf8(value)) << field;
    // The invoice is marked as well: 1.111 in I_MWST, and today's date in I_MAHN_1 rather than the
    // letter date of 20.03.2026.
    EXPECT_EQ(invoiceField(QStringLiteral("000000123"), QStringLiteral("I_MWST")).toNumber(), 1.111);
    EXPECT_EQ(invoiceField(QStringLiteral("000000123"), QStringLiteral("I_MAHN_1")).toDate(), Date::today());
    // The entry is now M1, so it cannot be converted a second time.
    EXPECT_FALSE(enabledButtons(review, kReviewButtons).contains(QStringLiteral("PSHERINMAHN")));

    // Another new letter 1 of the same invoice refuses it.
    ASSERT_TRUE(select(table, "000000032"));
    // No question is registered here: the search for an existing first letter comes before the
    // question and ends the action.
    m_messages.expectBox(QStringLiteral("Info"), QStringLiteral("- - - 1. Mahnung schon vorhanden - - -\r\n\r\n"
                                                                "Die Erzeugung \"Erinnerung->1 Mahnung\" ist nicht möglich! "));
    review.PSHERINMAHN();
    EXPECT_EQ(entryField("000000032", "STUFE"), "M0");

    // Without its invoice the reminder stays what it is.
    ASSERT_TRUE(select(table, "000000034"));
    // The question comes first this time, and the missing invoice is noticed only after the Yes.
    // Both boxes are therefore registered, in that order.
    expectConversionQuestion("000000999", MessageAnswer::Yes);
    m_messages.expectBox(QStringLiteral("Erinnerung -> Mahnung"),
                         QStringLiteral("Die Rechnung > 000000999 < wurde nicht gefunden. Die Erinnerung bleibt erhalten."));
    review.PSHERINMAHN();
    EXPECT_EQ(entryField("000000034", "STUFE"), "M0");
    EXPECT_EQ(entryField("000000034", "BE_STATUS"), "");
    review.PSHOK();
    EXPECT_EQ(entryField("000000031", "BE_FLAG"), "") << "a converted letter waits for its print";
}

TEST_F(Review, ATemplateTakesTheTextsOfTheChosenToneWithTheDeadline)
{
    // Written before the window opens, so the tone is complete when it is picked.
    writeEnergischTexts();
    writeEntries({{.id = "000000035"}});
    DTADLGMAHNNEU review(m_shell.get());
    review.show();
    // A new deadline typed on "Grunddaten" is stored when the page is left; the texts stay.
    review.pages()->select(QStringLiteral("TABEDIT"));
    auto* deadline = review.pages()->page(1)->control<platform::gui::FieldEdit>(QStringLiteral("FRIST_AB"));
    ASSERT_TRUE(deadline->setValue(QStringLiteral("15.04.2026")));
    // Leaving the page stores the new deadline. The text still names the old one, because storing
    // does not rewrite text that is already filled in.
    review.pages()->select(QStringLiteral("TABMAHNNEUTEXT"));
    EXPECT_EQ(entryField("000000035", "FRIST_AB"), "15.04.2026");
    EXPECT_EQ(entryField("000000035", "N_TEXT"), "Bitte zahlen Sie bis zum 31.03.2026.");

    // A cancelled list changes neither the tone nor the title.
    pickTone("");
    review.PSHVORLAGE();
    EXPECT_EQ(entryField("000000035", "VORLAGE"), "normal") << "cancelled";
    EXPECT_EQ(entryField("000000035", "TITEL"), "Betreff 000000035");

    pickTone("energisch");
    review.PSHVORLAGE();
    EXPECT_EQ(entryField("000000035", "VORLAGE"), "energisch");
    // U_ENERG goes to TITEL, V_ENERG to V_TEXT and N_ENERG to N_TEXT. Only N_TEXT has its
    // placeholder replaced; the other two keep it as written.
    EXPECT_EQ(entryField("000000035", "TITEL"), "Letzte Erinnerung ##ZD##");
    EXPECT_EQ(entryField("000000035", "V_TEXT"), "Vortext ##zd##");
    // The date is the deadline typed above, not the original 31.03.2026. Placeholders in all
    // capitals or all small letters are replaced, the mixed ##Zd## is left.
    EXPECT_EQ(entryField("000000035", "N_TEXT"), "Zahlen Sie bis 15.04.2026, also 15.04.2026, nicht ##Zd##.");
    // After the pick the window shows page 2, the one with the texts.
    EXPECT_EQ(review.pages()->selected(), 2);
    review.PSHOK();
}

TEST_F(Review, ALetterIsPrintedAndOnlyAPrintedLetterCounts)
{
    // Two letters for one invoice, so the second level depends on what happened to the first.
    writeEntries({{.id = "000000041", .invoice = "000000124", .level = "M1"},
                  {.id = "000000042", .invoice = "000000124", .level = "M2"}});
    DTADLGMAHNNEU review(m_shell.get());
    review.show();
    DBGRUNDSERVER& table = *review.table();

    // An earlier letter of the invoice is undecided: the question, answered No, prints nothing.
    ASSERT_TRUE(select(table, "000000042"));
    m_messages.expectBox(QStringLiteral("Mahnung DRUCKEN?"),
                         QStringLiteral("Möchten Sie wirklich den Eintrag drucken, obwohl voherige Mahnungen noch nicht "
                                        "gedruckt wurden?"),
                         MessageAnswer::No);
    review.PSHDRUCKEN();
    EXPECT_EQ(entryField("000000042", "BE_STATUS"), "");

    // A preview only looked at prints nothing; one saved as PDF does.
    setPreview(true);
    ASSERT_TRUE(select(table, "000000041"));
    // Without a path the preview is only opened and closed again, so the status must stay empty
    // and the letter can be printed once more below.
    expectPreview();
    review.PSHDRUCKEN();
    EXPECT_EQ(entryField("000000041", "BE_STATUS"), "");
    const QString saved = artifact(QStringLiteral("mahnung_vorschau.pdf"));
    // With a path the preview saves the letter, and that counts as printing.
    expectPreview(saved);
    review.PSHDRUCKEN();
    EXPECT_EQ(entryField("000000041", "BE_STATUS"), "wurde gedruckt");
    const QString text = pdfText(saved);
    // Both numbers, the three amounts in German notation, where 1.000,00 + 5,00 = 1.005,00, and
    // the letter's text must be in the PDF.
    for (const char* shown : {"000000124", "000000041", "1.000,00", "5,00", "1.005,00", "Bitte zahlen Sie bis zum 31.03.2026."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << "\n" << text.toStdString();

    // Straight to the printer; the earlier letter has a status now, so no question.
    setPreview(false);
    const QString printed = folder() + QStringLiteral("mahnung2.pdf");
    // Sends the direct print to a file, so it works without a printer and its text can be checked.
    review.letter().printer().printer().setOutputFormat(QPrinter::PdfFormat);
    review.letter().printer().printer().setOutputFileName(printed);
    ASSERT_TRUE(select(table, "000000042"));
    // No box is registered, so the question about earlier letters must not come up: 41 now has the
    // status wurde gedruckt.
    review.PSHDRUCKEN();
    EXPECT_EQ(entryField("000000042", "BE_STATUS"), "wurde gedruckt");
    EXPECT_TRUE(pdfText(printed).contains(QStringLiteral("000000042")));

    // Without the report file the box names the path looked for.
    ASSERT_TRUE(QFile::remove(file(QStringLiteral("Mahn00.rpt"))));
    // Takes the earlier print back first. With the status empty again, the check below shows that
    // the failed print did not set it.
    review.PSHMAHNRUECK();
    m_messages.expectBox(QStringLiteral("INFO!"),
                         QStringLiteral("Report ") + folder() + QStringLiteral("Mahn00.rpt nicht vorhanden."));
    review.PSHDRUCKEN();
    EXPECT_EQ(entryField("000000042", "BE_STATUS"), "");
    review.PSHOK();
    // Closing finishes 41, which stayed printed, while 42 without a status remains open for the
    // next review.
    EXPECT_EQ(entryField("000000041", "BE_FLAG"), "F");
    EXPECT_EQ(entryField("000000042", "BE_FLAG"), "");
}
