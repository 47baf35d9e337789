// The customer window from the keyboard alone, as every data window works: the focus lands on the
// field the user types next, Enter presses the focused button, Escape, Ctrl+F4 and Alt+S close the
// window, and no mnemonic letter is reached twice.
#include "customers/dtakunden.h"
#include "customer_fixture.h"
#include "keyboard.h"

#include "platform/gui/field_edit.h"
#include "shell/winshell.h"
#include "util/dlgauswahl.h"
#include "util/dlgstring.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

using telv::test::CustomerFixture;
using telv::test::focused;
using telv::test::press;
using telv::test::typeKeys;

namespace {

// The customer is added before the window opens, so the list has a record to stand on. `window` is
// a QPointer and turns null when the window object is destroyed, which suits tests that close it.
class CustomerKeys : public CustomerFixture {
protected:
    CustomerKeys()
    {
        addCustomers({{"00001", "Maier", "Bernd", "Augsburg", "86150"}});
        shell.SHELLVOGABEGROESSE();
        EXPECT_TRUE(telv::test::showActive(shell));
        window = new DTAKUNDEN(&shell);
        shell.showChild(window);
    }
    // This hides the fixture's own stored(), so inside these tests the name means one field of
    // customer 00001. Other tables would need the qualified base call.
    std::string stored(const char* field) const
    {
        return storedCustomer(QStringLiteral("00001"), {QString::fromLatin1(field)}).value(QString::fromLatin1(field)).toStdString();
    }
    // The shell is asked rather than the pointer, so a window that is closed but not yet destroyed
    // does not count as open.
    bool open() const { return shell.FIRSTCHILD(QStringLiteral("DTAKUNDEN")) != nullptr; }

    WINSHELL shell;
    QPointer<DTAKUNDEN> window;
};

} // namespace

TEST_F(CustomerKeys, ANewCustomerStartsInTheFirstEmptyField)
{
    EXPECT_EQ(focused(), "SLESEARCHVAL") << "the window opens in its search field";
    press(Qt::Key_F2);
    // F2 leads to the first name although customer 00001 already has "Bernd" there. The new
    // customer below starts in the same field.
    EXPECT_EQ(focused(), "K_VORNAME");
    telv::test::expectNumberQuestion(messages, QStringLiteral("2"), QStringLiteral("2"));
    press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(focused(), "K_VORNAME");
    typeKeys(QStringLiteral("Jana"));
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), "K_NACHNAME");
}

TEST_F(CustomerKeys, EnterPressesTheFocusedButtonAndThePickLeavesTheFocusOnTheNextField)
{
    press(Qt::Key_F2);
    window->pages().page(QStringLiteral("TABKUNDEDATEN1"))->control<QWidget>(QStringLiteral("PSHANREDE"))->setFocus();
    messages.expectDialog<dlgauswahl>(QStringLiteral("dlgAuswahl_VO"), [](dlgauswahl& dialog) {
        // The dialog must be active before any key is pressed, or the keys would go elsewhere. A
        // failing ASSERT leaves just this handler.
        ASSERT_TRUE(telv::test::showActive(dialog));
        EXPECT_EQ(focused(), "LSTAW1");
        press(Qt::Key_Down);
        EXPECT_EQ(dialog.findChild<QListWidget*>(QStringLiteral("LSTAW1"))->currentItem()->text().trimmed(), "Frau")
            << "the list starts on its first line, Firma";
        press(Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
    });
    press(Qt::Key_Return);
    // Verifying here shows that Return really opened the list, before the result is examined.
    messages.verify();
    EXPECT_EQ(stored("K_ANREDE"), "Frau");
    EXPECT_EQ(focused(), "K_VORNAME");
}

TEST_F(CustomerKeys, EscapeClosesTheWindowUnlessSomethingTypedIsPending)
{
    press(Qt::Key_F2);
    ASSERT_EQ(focused(), "K_VORNAME");
    // End puts the cursor behind "Bernd", so the added letter gives "Bernda" and does not replace
    // a selection.
    press(Qt::Key_End);
    typeKeys(QStringLiteral("a"));
    press(Qt::Key_Escape);
    EXPECT_TRUE(open()) << "what was typed is not thrown away";
    press(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_FALSE(open());
    EXPECT_EQ(stored("K_VORNAME"), "Bernda") << "closing stores what was typed";

    // A second window is opened to test the other case: with nothing typed, Escape closes at once.
    window = new DTAKUNDEN(&shell);
    shell.showChild(window);
    press(Qt::Key_F2);
    press(Qt::Key_Escape);
    EXPECT_FALSE(open());
}

TEST_F(CustomerKeys, CloseHasALetterAndNoLetterIsReachedTwice)
{
    auto* close = window->control<QAbstractButton>(QStringLiteral("PSHENDE"));
    EXPECT_EQ(telv::test::mnemonicLetter(close->text()), QChar(u's'));
    // The main window's menu bar and the window's own are reached with Alt alike.
    const auto letters = [](const QWidget* bar) {
        QSet<QChar> found;
        for (const QAction* menu : bar->actions())
            if (const QChar letter = telv::test::mnemonicLetter(menu->text()); !letter.isNull())
                found.insert(letter);
        return found;
    };
    const QSet<QChar> shellLetters = letters(shell.menuWidget());
    const QSet<QChar> windowLetters = letters(window->findChild<QMenuBar*>());
    EXPECT_FALSE(shellLetters.intersects(windowLetters));
    // A set drops duplicates and menus without a letter are skipped, so six letters in total also
    // rules out a repeat within one bar. A new top-level menu changes this count.
    EXPECT_EQ(shellLetters.size() + windowLetters.size(), 3 + 3);
    telv::test::pressMnemonic(QChar(u's'));
    EXPECT_FALSE(open());
}
