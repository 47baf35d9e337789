// The PDF-name template editors: the kind's placeholders put in at the caret or over the selection,
// the edit commands, and the context menu's items enabled as they can act.
#include "print/pdf_name_editors.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Looks an item up by its numeric id, so tests can trigger it or read its state without opening
// the menu.
QAction* item(PdfNameEditor& editor, int id)
{
    return editor.menu().action(id);
}

// Mouse events of a scrolling editor arrive at its viewport, so the press is sent there and not to
// the editor itself. `sendEvent` returns after the event is handled, so the item states can be
// read at once.
void rightClick(PdfNameEditor& editor)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), editor.mapToGlobal(QPointF(5, 5)), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(editor.viewport(), &press);
}

TEST(PdfNameEditors, EachKindInsertsItsOwnPlaceholders)
{
    // One row for each kind of editor. The factory returns a new object that the test takes over.
    struct Case {
        std::function<PdfNameEditor*()> make;
        int firstPlaceholder;
        QStringList inserted;  // the four items in menu order
    };
    const Case cases[] = {
        {[] { return new MLEPDFANGEBTNAME; }, 16741,
         {"<<ANGEB_NR>>", "<<ANGEB_DAT>>", "<<KUND_NR>>", "<<KUND_NAM>>"}},
        {[] { return new MLEPDFBESTAETINAME; }, 19179,
         {"<<RURI_NR>>", "<<Best_DAT>>", "<<BEST_KUND_NR>>", "<<BEST_KUND_NAM>>"}},
        {[] { return new MLEPDFLIEFERNAME; }, 19216,
         {"<<LIEFERSCH_NR>>", "<<LIEFERSCH_DAT>>", "<<LIEFERSCH_KUND_NR>>", "<<LIEFERSCH_KUND_NAM>>"}},
        {[] { return new MLEPDFRECHNAME; }, 16683, {"<<RURI_NR>>", "<<RURI_DAT>>", "<<KUND_NR>>", "<<KUND_NAM>>"}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<PdfNameEditor> editor(c.make());
        // The four ids of a kind follow one another: the offer editor's run from 16741 to 16744,
        // in the order of `inserted`.
        for (int i = 0; i < 4; ++i) {
            // Emptied before each item, so the text afterwards is that one placeholder alone.
            editor->clear();
            item(*editor, c.firstPlaceholder + i)->trigger();
            EXPECT_EQ(editor->toPlainText(), c.inserted[i]);
        }
        // Another kind's command is no command of this editor.
        const QString foreign = c.firstPlaceholder == 16741 ? QStringLiteral("MENZEZEDAZOSNUMMER")
                                                            : QStringLiteral("MENANGEBOTSNUMMER");
        // The offer editor is given the invoice command and the other three the offer command, so
        // a row never gets one of its own.
        EXPECT_FALSE(editor->menuCommand(foreign));
        // Starts like the edit commands used in the next test but must be refused as well.
        EXPECT_FALSE(editor->menuCommand(QStringLiteral("MENDATENBANKFELDERNACHNAME")));
    }
}

// The steps build on each other: copy fills the clipboard, delete empties the text, and paste
// brings back what was copied.
TEST(PdfNameEditors, APlaceholderReplacesTheSelectionAndTheEditCommandsAct)
{
    MLEPDFRECHNAME editor;
    editor.setPlainText(QStringLiteral("Rechnung XXX"));
    QTextCursor cursor = editor.textCursor();
    // Positions 9 to 12 cover "XXX"; the blank at position 8 stays.
    cursor.setPosition(9);
    cursor.setPosition(12, QTextCursor::KeepAnchor);
    // `textCursor` returned a copy, so the selection takes effect only when it is set back.
    editor.setTextCursor(cursor);
    EXPECT_TRUE(editor.menuCommand(QStringLiteral("MENZEZEDAZOSNUMMER")));
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("Rechnung <<RURI_NR>>"));

    EXPECT_TRUE(editor.menuCommand(QStringLiteral("MENDATENBANKFELDERMARKALL")));
    EXPECT_TRUE(editor.menuCommand(QStringLiteral("MENDATENBANKFELDERCOPY")));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Rechnung <<RURI_NR>>"));
    EXPECT_TRUE(editor.menuCommand(QStringLiteral("MENDATENBANKFELDERDELETE")));
    EXPECT_TRUE(editor.toPlainText().isEmpty());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Rechnung <<RURI_NR>>"));  // untouched
    EXPECT_TRUE(editor.menuCommand(QStringLiteral("MENDATENBANKFELDERPASTE")));
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("Rechnung <<RURI_NR>>"));
}

TEST(PdfNameEditors, ARightClickEnablesTheItemsThatCanAct)
{
    // The clipboard is shared by all tests of the process, and an earlier one may have left text
    // in it that would enable paste.
    QApplication::clipboard()->clear();
    MLEPDFANGEBTNAME editor;
    editor.resize(200, 60);
    editor.show();
    rightClick(editor);
    EXPECT_FALSE(item(editor, 16733)->isEnabled());  // cut: nothing selected
    EXPECT_FALSE(item(editor, 16734)->isEnabled());  // copy
    EXPECT_FALSE(item(editor, 16736)->isEnabled());  // delete
    EXPECT_FALSE(item(editor, 16735)->isEnabled());  // paste: empty clipboard
    EXPECT_FALSE(item(editor, 16731)->isEnabled());  // undo: nothing typed
    EXPECT_TRUE(item(editor, 16738)->isEnabled());

    // Typed by key events, because setting the text by code would clear the undo history that the
    // undo item needs.
    QTest::keyClicks(&editor, QStringLiteral("Angebot"));
    editor.selectAll();
    QApplication::clipboard()->setText(QStringLiteral("x"));
    // A second click is needed to bring the item states up to the new selection, clipboard and
    // undo history.
    rightClick(editor);
    for (int id : {16731, 16733, 16734, 16735, 16736})
        EXPECT_TRUE(item(editor, id)->isEnabled()) << id;
    // One undo takes back the whole typed word, not just its last letter.
    item(editor, 16731)->trigger();
    EXPECT_TRUE(editor.toPlainText().isEmpty());  // undone
    EXPECT_EQ(item(editor, 16740)->text(), QStringLiteral("Platzhalter"));
}

} // namespace
