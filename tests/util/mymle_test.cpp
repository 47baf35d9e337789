/*
 * Checks that MyMLE turns menu commands into placeholders. A command is MENDATENBANKFELDER plus an
 * item name, and its text in double angle brackets replaces the current selection.
 */
#include "util/mymle.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

TEST(MyMLE, PlaceholderReplacesTheSelectionAndLeavesTheClipboard)
{
    QApplication::clipboard()->setText("Zwischenablage");
    MyMLE edit;
    edit.setPlainText("Sehr geehrter Herr NAME,");
    QTextCursor cursor = edit.textCursor();
    // "Sehr geehrter Herr " has 19 characters, so 19 to 23 selects NAME and leaves the comma.
    cursor.setPosition(19);
    cursor.setPosition(23, QTextCursor::KeepAnchor);
    // textCursor() returns a copy, so the selection only takes effect once it is set back.
    edit.setTextCursor(cursor);

    EXPECT_TRUE(edit.menuCommand("MENDATENBANKFELDERNACHNAME"));
    EXPECT_EQ(edit.toPlainText(), "Sehr geehrter Herr <<NACHNAME>>,");
    EXPECT_EQ(QApplication::clipboard()->text(), "Zwischenablage");
}

TEST(MyMLE, MarkAllThenTabulatorLeavesTheTabPlaceholderAlone)
{
    MyMLE edit;
    edit.setPlainText("alter Text\nzweite Zeile");
    EXPECT_TRUE(edit.menuCommand("MENDATENBANKFELDERMARKALL"));
    // The command before left both lines selected, so the placeholder replaces the whole text.
    EXPECT_TRUE(edit.menuCommand("MENDATENBANKFELDERTABULATOR"));
    EXPECT_EQ(edit.toPlainText(), "<<TAB>>");
}

TEST(MyMLE, PlaceholderTextsAreThoseOfTheFieldMenu)
{
    const std::vector<std::pair<const char*, const char*>> cases{
        {"ZIMMERNAME", "<<MO_NAME>>"}, {"ZEZEDAZOSNUMMER", "<<RURI_NR>>"}, {"POSTLEITZAHL", "<<PLZ>>"},
        {"ALLEGAESTENAMEN", "<<ALLE_GÄSTE>>"}, {"BUCHUNGSMIETOBJEKTAUSSTATTUNG", "<<B_MO_AUSSTATTUNG>>"}};
    for (const auto& [item, text] : cases) {
        // A new editor for each case keeps earlier placeholders out of the comparison.
        MyMLE edit;
        EXPECT_TRUE(edit.menuCommand(QString("MENDATENBANKFELDER") + item));
        EXPECT_EQ(edit.toPlainText(), QString::fromUtf8(text));
    }
    MyMLE edit;
    EXPECT_FALSE(edit.menuCommand("MENDATENBANKFELDERGIBTESNICHT"));
}
