// Input beyond a field's width, in the single-line and the multi-line edit alike: typing stops at the
// width with the warning tone and a note that names the limit; pasted text is refused whole, by key,
// by the context menu or by a drop, with a box that says so.
#include "platform/gui/field_edit.h"
#include "platform/gui/multi_line_edit.h"
#include "scripted_message_service.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

using platform::gui::FieldEdit;
using platform::gui::MultiLineEdit;

namespace {

// The title of the box that refuses a paste or a drop.
const QString kTooLong = QStringLiteral("HINWEIS!");

// Types the text key by key, umlauts too.
void type(QWidget& widget, const QString& text)
{
    // Each character travels as the text of a key event with an unknown key code, so no keyboard
    // layout is needed for ß or ü. sendEvent returns after the edit has handled the event.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(&widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(&widget, &release);
    }
}

// The edit as the desktop's drag and drop reaches it.
class DropTarget : public FieldEdit {
public:
    using FieldEdit::dropEvent;
};

// The second number is the length the field would have had after the insertion, not the length of
// the inserted text: 6 characters present and 21 pasted give 27.
QString refusal(int width, int length)
{
    return QStringLiteral("Der eingefügte Text ist zu lang und wurde nicht übernommen.\r\n"
                          "Das Feld fasst höchstens %1 Zeichen, der Text hätte %2.")
        .arg(width)
        .arg(length);
}

// An article's short text: fifteen characters.
class ShortText : public ::testing::Test {
protected:
    // Showing the edit and giving it the focus prepares it for the key events and the tooltip that
    // the tests look for.
    ShortText()
    {
        edit.setFieldWidth(15);
        edit.setTableText(true);
        edit.show();
        edit.setFocus();
    }
    void paste(const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(&edit, QKeySequence::Paste);
    }
    // Sends the event that a right click would cause and searches the menus that are then children
    // of the edit. The label is compared in Qt's own translation and by its start, because a
    // shortcut can follow it. Null means that no such entry was found.
    QAction* menuPaste()
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), edit.mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(&edit, &event);
        for (QMenu* menu : edit.findChildren<QMenu*>())
            for (QAction* action : menu->actions())
                if (action->text().startsWith(QLineEdit::tr("&Paste")))
                    return action;
        return nullptr;
    }

    // Declared before the edit, so the scripted service is in place when the edit is built and is
    // still there when it is destroyed.
    telv::test::ScriptedMessageService messages;
    DropTarget edit;
};

} // namespace

TEST_F(ShortText, TypingStopsAtTheWidthWithTheToneAndANote)
{
    // The text has 25 characters. The first 15 fit, and each of the other 10 is refused with one
    // tone.
    type(edit, QStringLiteral("Servietten weiß 100 Stück"));
    EXPECT_EQ(edit.value(), QStringLiteral("Servietten weiß"));
    EXPECT_EQ(messages.beeps(), 10);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Höchstens 15 Zeichen"));

    // Over a selection the typed character replaces it and fits.
    edit.setSelection(14, 1);
    // The selection covers the ß at position 14. Replacing it keeps the length at 15, so the count
    // of tones must not rise.
    type(edit, QStringLiteral("s"));
    EXPECT_EQ(edit.value(), QStringLiteral("Servietten weis"));
    EXPECT_EQ(messages.beeps(), 10);
}

TEST_F(ShortText, PastedTextThatIsTooLongIsRefusedWholeWithABox)
{
    ASSERT_TRUE(edit.setValue(QStringLiteral("Gläser")).ok());
    edit.end(false);
    // The box has to be announced before the paste, because it is shown and answered while the key
    // is being handled.
    messages.expectBox(kTooLong, refusal(15, 27));
    paste(QStringLiteral(" 20 Stk. in der Kiste"));
    EXPECT_EQ(edit.value(), QStringLiteral("Gläser"));

    // 6 + 8 = 14 characters fit. With everything selected, the next paste replaces these 14 by 15,
    // which is exactly the width; counting the old text as well would refuse it.
    paste(QStringLiteral(" 20 Stk."));
    EXPECT_EQ(edit.value(), QStringLiteral("Gläser 20 Stk."));
    edit.selectAll();
    paste(QStringLiteral("Servietten weiß"));
    EXPECT_EQ(edit.value(), QStringLiteral("Servietten weiß"));
    messages.verify();
}

TEST_F(ShortText, TheContextMenusPasteIsCheckedLikeTheKey)
{
    ASSERT_TRUE(edit.setValue(QStringLiteral("Gläser")).ok());
    edit.end(false);
    QGuiApplication::clipboard()->setText(QStringLiteral(" 20 Stk. in der Kiste"));
    // The clipboard is filled first, since Qt decides whether the paste entry is enabled when it
    // builds the menu.
    QAction* pasteItem = menuPaste();
    ASSERT_NE(pasteItem, nullptr);
    messages.expectBox(kTooLong, refusal(15, 27));
    pasteItem->trigger();
    EXPECT_EQ(edit.value(), QStringLiteral("Gläser"));
    messages.verify();
}

TEST_F(ShortText, ADroppedTextIsCheckedToo)
{
    ASSERT_TRUE(edit.setValue(QStringLiteral("Gläser")).ok());
    QMimeData dropped;
    dropped.setText(QStringLiteral(" und Tassen, gespült"));
    // Dropped near the right edge, with 20 characters to add to the 6 present, hence the 26 in the
    // box.
    QDropEvent drop(QPointF(edit.width() - 2, 2), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    messages.expectBox(kTooLong, refusal(15, 26));
    edit.dropEvent(&drop);
    EXPECT_EQ(edit.value(), QStringLiteral("Gläser"));
    messages.verify();
}

TEST(LongText, AMultiLineFieldCountsLineBreaksTwiceAndRefusesTheSameWay)
{
    telv::test::ScriptedMessageService messages;
    MultiLineEdit text;
    text.setFieldWidth(20);
    text.setTableText(true);
    text.show();
    text.setFocus();
    ASSERT_TRUE(text.setValue(QStringLiteral("Zeltverleih\r\nUSt")).ok());  // 16 characters stored
    text.moveCursor(QTextCursor::End);
    // Four places are left. "-IdN" fills them, and "r" and "." are refused with a tone each.
    type(text, QStringLiteral("-IdNr."));
    EXPECT_EQ(text.value(), QStringLiteral("Zeltverleih\r\nUSt-IdN"));
    EXPECT_EQ(messages.beeps(), 2);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Höchstens 20 Zeichen"));

    // The field is full with 20, and the clipboard holds 15 more.
    messages.expectBox(kTooLong, refusal(20, 35));
    QGuiApplication::clipboard()->setText(QStringLiteral("Nr. DE123456789"));
    QTest::keySequence(&text, QKeySequence::Paste);
    EXPECT_EQ(text.value(), QStringLiteral("Zeltverleih\r\nUSt-IdN"));
    messages.verify();
}
