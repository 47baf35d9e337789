/*
 * Drives the pick-list dialog from filling to result, with a scripted service acting as the user
 * while Show() runs. The dialog has two list widgets: calling sort() before Fuell() decides
 * whether the sorted or the unsorted one is shown and filled. After Show() returns, rueck() gives
 * the text belonging to the chosen line, which may differ from the text shown, or an empty text
 * when nothing was chosen.
 */
#include "util/dlgauswahl.h"
#include "util/filldlg.h"

#include "scripted_message_service.h"

#include <QTest>
#include <gtest/gtest.h>

using telv::test::ScriptedMessageService;

namespace {

QStringList shownLines(const QListWidget* list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

// Matches the whole shown text, trailing blanks included, and insists on exactly one hit, so an
// ambiguous text fails rather than picking some line.
void selectLine(QListWidget* list, const QString& shown)
{
    const auto found = list->findItems(shown, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << shown.toStdString();
    list->setCurrentItem(found.first());
}

// The clicks go to the viewport, because the item rectangles are given in its coordinates.
void doubleClickLine(QListWidget* list, const QString& shown)
{
    const auto found = list->findItems(shown, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << shown.toStdString();
    const QPoint centre = list->visualItemRect(found.first()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
}

// Deliberately not in alphabetical order, so that sorting has a visible effect.
const PickList kAnreden{QString("Herr"), QString("Firma"), QString("Frau"), QString("Eheleute")};

} // namespace

TEST(dlgauswahl, SortedListShowsTheTextsInAlphabeticalOrder)
{
    dlgauswahl dlg;
    dlg.sort(true);
    dlg.Fuell(kAnreden);
    EXPECT_TRUE(dlg.oDCLSTAW1->isVisibleTo(&dlg));
    EXPECT_FALSE(dlg.oDCLSTAW2->isVisibleTo(&dlg));
    EXPECT_EQ(shownLines(dlg.oDCLSTAW1), QStringList({"Eheleute", "Firma", "Frau", "Herr"}));

    // The second filling must replace the first: the four lines expected leave no room for the
    // earlier ones.
    dlg.Fuell({QString("herr und frau"), QString("Zahnarzt"), QString("Ärztin"), QString("Herr")});
    EXPECT_EQ(shownLines(dlg.oDCLSTAW1), QStringList({"Ärztin", "Herr", "herr und frau", "Zahnarzt"}))
        << "without regard to case, umlauts beside their base letters";
}

TEST(dlgauswahl, UnsortedListKeepsTheGivenOrder)
{
    dlgauswahl dlg;
    dlg.sort(false);
    dlg.Fuell(FILLDLG().AUFT_STATUS());
    EXPECT_TRUE(dlg.oDCLSTAW2->isVisibleTo(&dlg));
    EXPECT_EQ(shownLines(dlg.oDCLSTAW2).mid(1, 3),
              QStringList({"ABGELAUFEN          ", "IN ARBEIT           ", "ANGEBOT             "}));
}

TEST(dlgauswahl, DoubleClickChoosesTheLineAndCloses)
{
    ScriptedMessageService service;
    dlgauswahl dlg;
    dlg.sort(true);
    dlg.Fuell(kAnreden);
    dlg.setWindowTitle(" A N R E D E ");
    // Registered before Show(), because the handler has to act while that call waits for the
    // dialog to end.
    service.expectDialog<dlgauswahl>("dlgAuswahl_VO", [](dlgauswahl& d) {
        doubleClickLine(d.oDCLSTAW1, "Frau");
    });

    EXPECT_EQ(dlg.Show(), QDialog::Accepted);
    EXPECT_EQ(dlg.rueck(), "Frau");
    EXPECT_EQ(service.interactions().at(0).title, " A N R E D E ");
}

// The line shown and the text handed back differ here: the long description stands for "B2".
TEST(dlgauswahl, OkHandsBackTheReturnedTextOfTheLine)
{
    ScriptedMessageService service;
    dlgauswahl dlg;
    dlg.sort(true);
    dlg.Fuell(FILLDLG().TESTFILL());
    service.expectDialog<dlgauswahl>("dlgAuswahl_VO", [](dlgauswahl& d) {
        selectLine(d.oDCLSTAW1, "Bonus-Stufe  2.-      ");
        d.oDCpshOK->click();
    });
    dlg.Show();
    EXPECT_EQ(dlg.rueck(), "B2");
}

// The blank line is a real choice, so its twenty blanks must come back untrimmed and stay distinct
// from the empty result of a cancelled dialog.
TEST(dlgauswahl, BlankFirstStateIsTwentyBlanks)
{
    ScriptedMessageService service;
    dlgauswahl dlg;
    dlg.sort(false);
    dlg.Fuell(FILLDLG().AUF_MODI());
    service.expectDialog<dlgauswahl>("dlgAuswahl_VO", [](dlgauswahl& d) {
        d.oDCLSTAW2->setCurrentRow(0);
        d.pshOK();
    });
    dlg.Show();
    EXPECT_EQ(dlg.rueck(), QString(20, ' '));
}

// The first two endings select a line beforehand, so the empty result comes from cancelling or
// closing and not from a missing selection. Each ending gets its own service and dialog.
TEST(dlgauswahl, CancelCloseBoxAndOkWithoutSelectionGiveAnEmptyResult)
{
    const std::vector<std::function<void(dlgauswahl&)>> endings{
        [](dlgauswahl& d) { selectLine(d.oDCLSTAW1, "Herr"); d.oDCpshAbbruch->click(); },
        [](dlgauswahl& d) { selectLine(d.oDCLSTAW1, "Herr"); d.close(); },
        [](dlgauswahl& d) { d.oDCpshOK->click(); },
    };
    for (const auto& end : endings) {
        ScriptedMessageService service;
        dlgauswahl dlg;
        dlg.sort(true);
        dlg.Fuell(kAnreden);
        service.expectDialog<dlgauswahl>("dlgAuswahl_VO", end);
        dlg.Show();
        EXPECT_TRUE(dlg.rueck().isEmpty());
    }
}

// With the calls in this order both lists hold the texts and stay visible. Different lines are
// selected in each, so the result "Herr" tells which list was read.
TEST(dlgauswahl, FillingBeforeSortingShowsBothListsAndOkReadsTheSortedOne)
{
    ScriptedMessageService service;
    dlgauswahl dlg;
    dlg.Fuell(kAnreden);
    dlg.sort(true);
    EXPECT_TRUE(dlg.oDCLSTAW1->isVisibleTo(&dlg));
    EXPECT_TRUE(dlg.oDCLSTAW2->isVisibleTo(&dlg));
    service.expectDialog<dlgauswahl>("dlgAuswahl_VO", [](dlgauswahl& d) {
        selectLine(d.oDCLSTAW2, "Firma");
        selectLine(d.oDCLSTAW1, "Herr");
        d.pshOK();
    });
    dlg.Show();
    EXPECT_EQ(dlg.rueck(), "Herr");
}

// OK on an empty list still counts as accepted, so callers have to look at the text and not at the
// return code alone.
TEST(dlgauswahl, EmptyListGivesAnEmptyResult)
{
    ScriptedMessageService service;
    dlgauswahl dlg;
    dlg.sort(true);
    dlg.Fuell({});
    service.expectDialog<dlgauswahl>("dlgAuswahl_VO", [](dlgauswahl& d) { d.pshOK(); });
    EXPECT_EQ(dlg.Show(), QDialog::Accepted);
    EXPECT_TRUE(dlg.rueck().isEmpty());
}
