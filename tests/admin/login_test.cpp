/*
 * Runs the real login dialog and the real dialog for the first user against scripted sessions. A
 * test first prepares the user table with addUser and, where needed, the settings file. It then
 * queues the dialogs and message boxes it expects, each dialog with a lambda that types and clicks
 * in it. SHOW plays that script, so the queue must be complete before it is called. Afterwards
 * USER, RECHTE and OK tell the outcome, and verify closes the script.
 */
#include "admin/ddlgpw.h"
#include "admin/ddlguserertst.h"
#include "admin/rechte.h"
#include "admin/user_records.h"
#include "db/base/dbuser.h"

#include "keyboard.h"
#include "user_fixture.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using platform::gui::MessageAnswer;
using telv::test::UserFixture;

namespace {

// setText replaces the whole text at once and sends no key events, so tests about focus or typing
// use real key clicks instead. The name must belong to a QLineEdit of the dialog, because the
// result of findChild is used unchecked.
void type(QDialog& dialog, const char* edit, const QString& text)
{
    dialog.findChild<QLineEdit*>(edit)->setText(text);
}

class Login : public UserFixture {};

} // namespace

TEST_F(Login, FirstUserGetsAllRightsAndIsLoggedIn)
{
    // The first click meets two different passwords, so the dialog has to stay open. The second
    // passes although the repetition has blanks around it: this dialog compares the passwords
    // without outer blanks.
    m_messages.expectDialog("dDlgUserErtst_VO", [](QDialog& dialog) {
        auto* ok = dialog.findChild<QPushButton*>("PSHOK");
        EXPECT_FALSE(ok->isEnabled());
        type(dialog, "SLEUSER", "chef");
        type(dialog, "SLEPW", "geheim");
        type(dialog, "SLEPW1", "anders");
        EXPECT_TRUE(ok->isEnabled());
        ok->click();
        EXPECT_TRUE(dialog.isVisible());
        type(dialog, "SLEPW1", " geheim ");
        ok->click();
    });
    // The boxes belong to the two clicks in turn: the refusal to "anders", the success to " geheim
    // ".
    m_messages.expectBox("HINWEIS", "Passwort ist ungleich! Bitte zweimal\r\n   das gleiche Passwort eingeben.");
    m_messages.expectBox("WICHTIG!", "   Eingabe war erfolgreich. \r\nBitte User und Passwort merken.");
    DDLGUSERERST first(nullptr);
    first.SHOW();
    EXPECT_TRUE(first.OK());
    // The name was typed as "chef" and comes back in capitals. The rights are checked twice, once
    // as the dialog reports them and once as read from the table, so a dialog that only claimed
    // success would fail here.
    EXPECT_EQ(first.USER(), "CHEF");
    EXPECT_EQ(first.RECHTE(), 1u);
    EXPECT_EQ(GET_RECHTE("CHEF"), 1u);
    m_messages.verify();
}

// Uses key presses throughout, because Return has two meanings here: it moves to the next field
// while OK is disabled and presses OK once all three fields are filled.
TEST_F(Login, FirstUserDialogSpeaksGermanAndReturnConfirmsIt)
{
    using telv::test::focused;
    using telv::test::press;
    using telv::test::typeKeys;
    m_messages.expectDialog("dDlgUserErtst_VO", [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Ersten Benutzer anlegen");
        EXPECT_EQ(dialog.findChild<QLabel*>("FIXEDTEXT1")->text(), "Benutzername:");
        // Widgets get keyboard focus only in an active window, so this must come before focused()
        // is asked. A failing ASSERT inside a lambda leaves just the lambda, not the test.
        ASSERT_TRUE(telv::test::showActive(dialog));
        EXPECT_EQ(focused(), "SLEUSER");
        typeKeys(QStringLiteral("chef"));
        press(Qt::Key_Return);
        EXPECT_EQ(focused(), "SLEPW") << "OK is not yet possible: Return moves on";
        typeKeys(QStringLiteral("geheim"));
        press(Qt::Key_Return);
        EXPECT_EQ(focused(), "SLEPW1");
        typeKeys(QStringLiteral("geheim"));
        press(Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible()) << "Return pressed OK";
    });
    m_messages.expectBox("WICHTIG!", "   Eingabe war erfolgreich. \r\nBitte User und Passwort merken.");
    DDLGUSERERST first(nullptr);
    first.SHOW();
    EXPECT_TRUE(first.OK());
    EXPECT_EQ(first.USER(), "CHEF");
    m_messages.verify();
}

TEST_F(Login, FirstUserDialogRefusesAKnownNameWithAnotherPassword)
{
    // Both passwords typed below are "falsch", so they agree with each other and the refusal can
    // come only from the name, which is already in the table.
    addUser("CHEF", "geheim", true, rechteText(1));
    m_messages.expectDialog("dDlgUserErtst_VO", [](QDialog& dialog) {
        type(dialog, "SLEUSER", "CHEF");
        type(dialog, "SLEPW", "falsch");
        type(dialog, "SLEPW1", "falsch");
        dialog.findChild<QPushButton*>("PSHOK")->click();
        EXPECT_TRUE(dialog.isVisible());
        dialog.findChild<QPushButton*>("PSHABBRUCH")->click();
    });
    m_messages.expectBox("HINWEIS", "Diesen Benutzer gibt es schon!");
    DDLGUSERERST first(nullptr);
    first.SHOW();
    EXPECT_FALSE(first.OK());
    // Leaving through PSHABBRUCH yields no user even though a complete name had been typed.
    EXPECT_EQ(first.USER(), "");
    m_messages.verify();
}

TEST_F(Login, RightPasswordLogsInWrongOneIsRefusedThreeTimes)
{
    addUser("KASSE1", "geheim", false, rechteText(0));
    addUser("CHEF", "chef", true, rechteText(1));
    // After the refusal the password field is empty but the name remains, which is why the second
    // attempt sets the password alone. The name "chef" finds the record CHEF.
    m_messages.expectDialog("dDlgPW_VO", [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Telv-Zezedazo - Version: 05.01.01");
        type(dialog, "SLEUSER", "chef");
        type(dialog, "SLEPW", "falsch");
        dialog.findChild<QPushButton*>("PSHOK")->click();
        EXPECT_EQ(dialog.findChild<QLineEdit*>("SLEPW")->text(), "");
        type(dialog, "SLEPW", "chef");
        dialog.findChild<QPushButton*>("PSHOK")->click();
    });
    m_messages.expectBox("VERSUCH: 1", "Eingabe ist falsch!");
    DDLGPW login(nullptr);
    login.SHOW();
    EXPECT_EQ(login.USER(), "CHEF");
    EXPECT_EQ(login.RECHTE(), 1u);

    // A new dialog object counts its attempts from 1 again. Both fields are empty, so the first
    // three presses of Escape are three failed attempts with one box each. The fourth brings no
    // further box and ends without a user.
    m_messages.expectDialog("dDlgPW_VO", [](QDialog& dialog) {
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(&dialog, Qt::Key_Escape);  // Escape counts as OK
        EXPECT_TRUE(dialog.isVisible());
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    m_messages.expectBox("VERSUCH: 1", "Eingabe ist falsch!");
    m_messages.expectBox("VERSUCH: 2", "Eingabe ist falsch!");
    m_messages.expectBox("VERSUCH: 3", "Eingabe ist falsch!");
    DDLGPW refused(nullptr);
    refused.SHOW();
    EXPECT_EQ(refused.USER(), "");
    m_messages.verify();
}

TEST_F(Login, AutomaticLoginOnlyFromASettingsFileOfItsOwner)
{
    addUser("KASSE1", "geheim", false, rechteText(0));
    // Mode 0600 lets the owner alone read the file, and only then are USER and PW taken from it.
    // No dialog is queued, since the login has to succeed without one.
    writeSettings("[UP]\r\nUSER=KASSE1\r\nPW=geheim\r\n", std::filesystem::perms(0600));
    DDLGPW automatic(nullptr);
    automatic.SHOW();  // no dialog
    EXPECT_EQ(automatic.USER(), "KASSE1");

    // The content is the same, but group and others may read the file now. The entry is dropped as
    // a whole: after the hint not even the name is filled in.
    writeSettings("[UP]\r\nUSER=KASSE1\r\nPW=geheim\r\n", std::filesystem::perms(0644));
    m_messages.expectBox("HINWEIS!", "Die automatische Anmeldung aus der INI-Datei wird nicht verwendet:\r\n"
                                     "die Datei kann auch von anderen Benutzern gelesen werden.");
    m_messages.expectDialog("dDlgPW_VO", [](QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QLineEdit*>("SLEUSER")->text(), "");
        dialog.findChild<QPushButton*>("PSHABBRUCH")->click();
    });
    DDLGPW shared(nullptr);
    shared.SHOW();
    EXPECT_EQ(shared.USER(), "");

    // A wrong password from the file already counts as attempt 1. The dialog that follows offers
    // the name from the file but leaves the password empty.
    writeSettings("[UP]\r\nUSER=KASSE1\r\nPW=falsch\r\n", std::filesystem::perms(0600));
    m_messages.expectBox("VERSUCH: 1", "Eingabe ist falsch!");
    m_messages.expectDialog("dDlgPW_VO", [](QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QLineEdit*>("SLEUSER")->text(), "KASSE1");
        EXPECT_EQ(dialog.findChild<QLineEdit*>("SLEPW")->text(), "");
        dialog.findChild<QPushButton*>("PSHABBRUCH")->click();
    });
    DDLGPW wrong(nullptr);
    wrong.SHOW();
    m_messages.verify();
}

TEST_F(Login, UserTableOfAnOlderInstallationLogsInThroughTheCipherOnceThenThroughTheHash)
{
    {
        // Builds a record of the older form: name, password and rights enciphered in F1 to F3, and
        // no hash in F5. The table is closed again before the dialog works on it.
        dbUSER users;
        ASSERT_TRUE(users.append());
        users.FIELDPUT("F1", scrambleUserText("KASSE1"));
        users.FIELDPUT("F2", scrambleUserText("geheim"));
        users.FIELDPUT("F3", scrambleUserText(rechteText(1)));
        ASSERT_TRUE(users.Commit());
        users.UNlock();
        users.Close();
    }
    // The wrong password comes first to show that the enciphered form is really compared, and that
    // a failed attempt leaves the record usable for the right one.
    m_messages.expectDialog("dDlgPW_VO", [](QDialog& dialog) {
        type(dialog, "SLEUSER", "KASSE1");
        type(dialog, "SLEPW", "falsch");
        dialog.findChild<QPushButton*>("PSHOK")->click();
        type(dialog, "SLEPW", "geheim");
        dialog.findChild<QPushButton*>("PSHOK")->click();
    });
    m_messages.expectBox("VERSUCH: 1", "Eingabe ist falsch!");
    DDLGPW login(nullptr);
    login.SHOW();
    m_messages.verify();
    EXPECT_EQ(login.USER(), "KASSE1");
    EXPECT_EQ(login.RECHTE(), 1u);
    // The successful login has converted the record: F5 now holds the hash and F2 is blank. The
    // two findUser calls below can therefore succeed or fail only by the hash.
    EXPECT_TRUE(userField(1, "F5").startsWith("$argon2id$"));
    EXPECT_EQ(userField(1, "F2").trimmed(), "") << "the enciphered password is gone";
    EXPECT_TRUE(findUser("KASSE1", "geheim").matched);
    EXPECT_FALSE(findUser("KASSE1", "geheim1").matched);
}

TEST_F(Login, NameFieldsTakeTenCharactersAndPasswordFieldsSixtyFour)
{
    const QString longName = QStringLiteral("abcdefghijklmno");
    const QString longPassword(80, QLatin1Char('p'));
    // Serves both dialogs, since it fills whatever line edits it finds. Of the 15 letters typed
    // into SLEUSER the first ten remain, in capitals; of the 80 letters in a password field
    // kMaxPasswordLength remain.
    const auto typeInto = [&](QDialog& dialog) {
        for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
            edit->setFocus();
            QTest::keyClicks(edit, edit->objectName() == QLatin1String("SLEUSER") ? longName : longPassword);
            if (edit->objectName() == QLatin1String("SLEUSER"))
                EXPECT_EQ(edit->text(), QStringLiteral("ABCDEFGHIJ"));
            else
                EXPECT_EQ(edit->text().size(), kMaxPasswordLength) << edit->objectName().toStdString();
        }
        dialog.findChild<QPushButton*>("PSHABBRUCH")->click();
    };
    m_messages.expectDialog("dDlgUserErtst_VO", typeInto);
    DDLGUSERERST first(nullptr);
    first.SHOW();
    // The user is added only now because the dialog before it is meant for a table without users.
    addUser("CHEF", "chef", true, rechteText(1));
    m_messages.expectDialog("dDlgPW_VO", typeInto);
    DDLGPW login(nullptr);
    login.SHOW();
    m_messages.verify();
}

TEST_F(Login, ErrorLogNamesTheWindowCommandThatFailed)
{
    dbUSER otherStation;
    // A second handle on the table plays another station. While it holds the file lock no record
    // can be appended, so OK fails and asks whether to try again; the answer No ends the attempt.
    ASSERT_TRUE(otherStation.FLOCK());
    m_messages.expectDialog("dDlgUserErtst_VO", [](QDialog& dialog) {
        type(dialog, "SLEUSER", "chef");
        type(dialog, "SLEPW", "geheim");
        type(dialog, "SLEPW1", "geheim");
        dialog.findChild<QPushButton*>("PSHOK")->click();
        dialog.findChild<QPushButton*>("PSHABBRUCH")->click();
    });
    m_messages.expectBox("Achtung!", "Datensatz konnte nicht angelegt werden.\r\nNochmal versuchen?", MessageAnswer::No);
    DDLGUSERERST first(nullptr);
    first.SHOW();
    m_messages.verify();
    // One failure leaves entries for several levels of the call: the retry question, the append
    // and the button handler of the dialog that started it. Together they lead from the table back
    // to the command.
    const std::string log = readFile("ERROR_DBF.LOG");
    EXPECT_NE(log.find(", DBGRUNDSERVER:NOCHMALVERSUCHEN:"), std::string::npos) << log;
    EXPECT_NE(log.find(", DBGRUNDSERVER:APPEND:"), std::string::npos) << log;
    EXPECT_NE(log.find(", DDLGUSERERST:PSHOK:"), std::string::npos) << log;
}
