/*
 * Plays the administration of users from the menu command of the shell down to the records in the
 * table. DDLGUSERVERW edits a list of users, opens further dialogs for new users and resets, and
 * writes the changes on PSHOK. The tests therefore compare three places: the list in the dialog,
 * the table as read by storedUsers, and the globals USER and RECHTE that describe the session.
 * Several tests let these differ on purpose, as if another station had changed the table. Expected
 * dialogs and boxes must be queued before the action that opens them.
 */
#include "admin/ddlguseraender.h"
#include "admin/ddlguserneu.h"
#include "admin/ddlguserrueck.h"
#include "admin/ddlguserverw.h"
#include "admin/rechte.h"
#include "admin/user_records.h"
#include "db/base/dbuser.h"
#include "platform/gui/gridbrowser.h"
#include "shell/winshell.h"
#include "util/global_store.h"

#include "dialog_pictures.h"
#include "user_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <map>

using platform::gui::GridBrowser;
using platform::gui::MessageAnswer;
using platform::runtime::Value;
using telv::test::UserFixture;

namespace {

// The same sentence appears when the list refuses a change and when writing refuses one; in the
// second case the name of the user follows.
const char* const kLastAdministrator =
    "Der letzte Benutzer mit dem Recht \u201EBenutzerverwaltung bearbeiten\u201C kann nicht entfernt werden.";

// A record as the tests compare it: the rights deciphered to a number, F2 as it stands in the
// table and F5 without its padding.
struct Stored {
    std::uint32_t rechte = 0;
    QString f2;
    QString f5;
};

// Every live user record by plain name.
std::map<QString, Stored> storedUsers()
{
    // Reads the table through a handle of its own, so it shows what was written and not what a
    // dialog still holds. The loop ends when a move fails or the end is reached, which also covers
    // an empty table. Two records of the same name would leave one entry.
    std::map<QString, Stored> users;
    dbUSER table;
    for (bool more = table.GoTop() && !table.EoF(); more; more = table.Skip() && !table.EoF())
        users[scrambleUserText(table.FIELDGET("F1").toText()).trimmed()] = {
            rechteWert(scrambleUserText(table.FIELDGET("F3").toText())), table.FIELDGET("F2").toText(),
            table.FIELDGET("F5").toText().trimmed()};
    table.Close();
    return users;
}

// Asks the table itself, so a new password counts only after it was written.
bool logsIn(const QString& name, const QString& password)
{
    return findUser(name, password).matched;
}

void type(QDialog& dialog, const char* edit, const QString& text)
{
    dialog.findChild<QLineEdit*>(edit)->setText(text);
}

// The position of a name in the result is its row in the grid; select relies on that.
QStringList shownUsers(DDLGUSERVERW& dialog)
{
    auto* grid = dialog.findChild<GridBrowser*>("GRIDBROWSER");
    QStringList names;
    for (int row = 0; row < grid->rowCountShown(); ++row)
        names << grid->cellText(row, 0).trimmed();
    return names;
}

// A missing name gives index -1 and stops here. The last check makes sure that the list behind the
// grid moved along, because the dialog's commands work on that record. A failed ASSERT leaves this
// helper only, and the calling test goes on.
void select(DDLGUSERVERW& dialog, const QString& name)
{
    auto* grid = dialog.findChild<GridBrowser*>("GRIDBROWSER");
    const int row = int(shownUsers(dialog).indexOf(name));
    ASSERT_GE(row, 0) << name.toStdString();
    grid->selectRow(row);
    ASSERT_EQ(dialog.users().name().trimmed(), name);
}

QCheckBox* rightBox(QDialog& dialog)
{
    return dialog.findChild<QCheckBox*>("CHKRECHTBENUTZERVERWALTUNG");
}

class UserAdministration : public UserFixture {
protected:
    // Sets the two globals and leaves the table alone. A test can thus give the session a right
    // that the record lacks, as with logIn("CHEF", 1) for a CHEF stored with 0.
    void logIn(const QString& name, std::uint32_t rechte)
    {
        SETGLOBAL("USER", Value::text(name.toStdString()));
        SETGLOBAL("RECHTE", Value::number(rechte));
    }

    // CHEF (password "chef") holds the administration right and is logged in; KASSE1 ("kasse") has
    // no rights.
    void chefWithCashier()
    {
        addUser("CHEF", "chef", true, rechteText(1));
        addUser("KASSE1", "kasse", false, rechteText(0));
        logIn("CHEF", 1);
    }

    // No box ever showed a password or a stored hash.
    void expectNoSecretShown(const QStringList& passwords)
    {
        // Runs through the recorded interactions, so it belongs at the end of a test, when the
        // boxes have been shown.
        for (const auto& call : m_messages.interactions()) {
            EXPECT_FALSE(call.text.contains("$argon2")) << call.text.toStdString();
            for (const QString& password : passwords)
                EXPECT_FALSE(call.text.contains(password)) << call.text.toStdString();
        }
    }
};

using PasswordChange = UserAdministration;

} // namespace

TEST_F(UserAdministration, CommandsAddRightResetAndDeleteUsersAndTheNewPasswordsLogIn)
{
    addUser("CHEF", "chef", true, rechteText(1));
    // 6 is binary 110: two rights are set, but not bit 0, which stands for the administration of
    // users.
    addUser("KASSE1", "kasse", false, rechteText(6));
    addUser("ALT", "alt", false, rechteText(0));
    logIn("CHEF", 1);
    WINSHELL shell;
    m_messages.expectDialog<DDLGUSERVERW>("dDlgUserVerw_VO", [](DDLGUSERVERW& d) {
        EXPECT_EQ(d.windowTitle(), "Benutzerverwaltung. Angemeldeter Benutzer: CHEF");
        // The grid is ordered by name, while the records were added as CHEF, KASSE1, ALT.
        EXPECT_EQ(shownUsers(d), QStringList({"ALT", "CHEF", "KASSE1"}));
        auto* grid = d.findChild<GridBrowser*>("GRIDBROWSER");
        EXPECT_EQ(grid->rowBackground(1), QColor(Qt::red));  // the logged-in user
        EXPECT_NE(grid->rowBackground(0), QColor(Qt::red));
        // The box shows the right of CHEF, the user logged in, and is locked because nobody may
        // change the own right.
        EXPECT_TRUE(rightBox(d)->isChecked());
        EXPECT_FALSE(rightBox(d)->isEnabled());

        // Each call opens a nested dialog and returns when that one is closed. The scripts for
        // them are queued further down and are used in the order of the calls: LAGER first, then
        // TEMP.
        d.PSHNEU();   // LAGER, kept
        d.PSHNEU();   // TEMP, deleted again before OK
        EXPECT_EQ(shownUsers(d), QStringList({"ALT", "CHEF", "KASSE1", "LAGER", "TEMP"}));
        select(d, "LAGER");
        EXPECT_FALSE(rightBox(d)->isChecked());
        rightBox(d)->click();  // a new row stays new, now with the right
        select(d, "KASSE1");
        rightBox(d)->click();  // 6 -> 7: the other bits stay
        d.PSHPWRUECK();
        select(d, "TEMP");
        d.PSHLOESCHEN();
        select(d, "ALT");
        d.PSHLOESCHEN();
        EXPECT_EQ(shownUsers(d), QStringList({"CHEF", "KASSE1", "LAGER"}));
        // Up to here the changes exist in the dialog's list; this call writes them to the table.
        d.PSHOK();
    });
    m_messages.expectDialog("dDlgUserNeu_VO", [](QDialog& d) {
        type(d, "SLEUSER", "lager");
        type(d, "SLEPW", " lager1 ");
        type(d, "SLEPW1", "lager1");
        d.findChild<QPushButton*>("PSHOK")->click();
    });
    m_messages.expectDialog("dDlgUserNeu_VO", [](QDialog& d) {
        type(d, "SLEUSER", "temp");
        type(d, "SLEPW", "temp");
        type(d, "SLEPW1", "temp");
        d.findChild<QPushButton*>("PSHOK")->click();
    });
    // The first click meets two different passwords: a box appears and the field is emptied. Both
    // fields are then filled again with equal values.
    m_messages.expectDialog("dDlgUserRueck_VO", [](QDialog& d) {
        type(d, "SLEPW", "neu1");
        type(d, "SLEPW1", "neu2");
        d.findChild<QPushButton*>("PSHOK")->click();
        EXPECT_EQ(d.findChild<QLineEdit*>("SLEPW")->text(), "");
        type(d, "SLEPW", "neu1");
        type(d, "SLEPW1", "neu1");
        d.findChild<QPushButton*>("PSHOK")->click();
    });
    m_messages.expectBox("HINWEIS", "Passwörter sind ungleich!");
    // The name stands in the question at its full width of ten characters, hence the blanks after
    // TEMP and ALT.
    m_messages.expectBox("L Ö S C H E N !", "Möchten Sie wirklich > TEMP       < löschen?", MessageAnswer::Yes);
    m_messages.expectBox("L Ö S C H E N !", "Möchten Sie wirklich > ALT        < löschen?", MessageAnswer::Yes);
    ASSERT_TRUE(shell.runCommand("MENPASSWORTVERWALTUNG"));
    m_messages.verify();

    const auto users = storedUsers();
    // ALT was deleted and TEMP was removed before it was ever written, so CHEF, KASSE1 and LAGER
    // remain.
    ASSERT_EQ(users.size(), 3u);
    EXPECT_EQ(users.at("CHEF").rechte, 1u);
    EXPECT_EQ(users.at("KASSE1").rechte, 7u);
    EXPECT_EQ(users.at("LAGER").rechte, 1u);
    // Holds for old, reset and new users alike: no enciphered password is left and the hash is
    // present.
    for (const auto& [name, user] : users) {
        EXPECT_EQ(user.f2.trimmed(), "") << name.toStdString();
        EXPECT_TRUE(user.f5.startsWith("$argon2id$")) << name.toStdString();
    }
    EXPECT_TRUE(logsIn("KASSE1", "neu1"));
    EXPECT_FALSE(logsIn("KASSE1", "kasse"));
    EXPECT_TRUE(logsIn("LAGER", "lager1"));  // the new-user dialog trims the password
    EXPECT_TRUE(logsIn("CHEF", "chef"));
    EXPECT_EQ(GETGLOBAL("RECHTE").asNumber(), 1.0);
    expectNoSecretShown({"neu1", "neu2", "lager1", "temp"});
}

TEST_F(UserAdministration, WithoutTheRightTheCommandRefusesAndTheMenuFollowsTheWrittenRights)
{
    addUser("CHEF", "chef", false, rechteText(0));  // another station took the right meanwhile
    addUser("BOSS", "boss", true, rechteText(1));
    WINSHELL shell;
    QAction* item = shell.menu().actions("MENPASSWORTVERWALTUNG").value(0);
    ASSERT_NE(item, nullptr);

    // With an empty user name both commands do nothing, yet they count as run; no box is queued,
    // so none may appear.
    logIn("", 0);
    ASSERT_TRUE(shell.runCommand("MENPASSWORTVERWALTUNG"));  // nobody logged in: nothing at all
    ASSERT_TRUE(shell.runCommand("MEMPASSWORTAENDERN"));

    // The session still carries the right that the record has lost, so the dialog opens once more.
    // Leaving it reads the rights again from the table: RECHTE falls to 0 and the menu item is
    // disabled.
    logIn("CHEF", 1);
    m_messages.expectDialog<DDLGUSERVERW>("dDlgUserVerw_VO", [](DDLGUSERVERW& d) { d.PSHOK(); });
    ASSERT_TRUE(shell.runCommand("MENPASSWORTVERWALTUNG"));
    EXPECT_EQ(GETGLOBAL("RECHTE").asNumber(), 0.0);
    EXPECT_FALSE(item->isEnabled());

    // The same command now meets the corrected rights and is refused before any dialog opens.
    m_messages.expectBox("HINWEIS!", "Sie haben keine Berechtigung!");
    ASSERT_TRUE(shell.runCommand("MENPASSWORTVERWALTUNG"));

    logIn("BOSS", 1);
    // logIn changes globals only, so the menu has to be told to follow them.
    shell.MENUE_UPDATE();
    EXPECT_TRUE(item->isEnabled());
}

TEST_F(UserAdministration, OwnRowKeepsItsRightAndStaysAndSoDoesTheLastAdministrator)
{
    addUser("CHEF", "chef", false, rechteText(0));  // logged in with rights read before they were taken
    addUser("BOSS", "boss", true, rechteText(1));
    logIn("CHEF", 1);
    // The boxes match three refusals in this order: deleting the own row, taking the right from
    // BOSS, and deleting BOSS.
    m_messages.expectBox("Hinweis!", "Sie können sich nicht selber löschen.");
    m_messages.expectBox("Hinweis!", kLastAdministrator);
    m_messages.expectBox("Hinweis!", kLastAdministrator);
    DDLGUSERVERW dialog(nullptr);
    select(dialog, "CHEF");
    EXPECT_FALSE(rightBox(dialog)->isEnabled());
    // Calls the handlers directly, past the disabled check box. The refusal must therefore sit in
    // the handler too, and the box must return to the stored state.
    dialog.CHKRECHTBENUTZERVERWALTUNG(true);
    dialog.RECHTEZUWEISUNG();  // even when asked directly, the own right does not change
    EXPECT_EQ(dialog.users().rechte(), 0u);
    EXPECT_FALSE(rightBox(dialog)->isChecked());
    dialog.PSHLOESCHEN();

    // In the list BOSS is the only one with the right, as CHEF has 0 there; the 1 in the session
    // of CHEF does not count. The click is taken back and the row stays.
    select(dialog, "BOSS");
    rightBox(dialog)->click();
    EXPECT_TRUE(rightBox(dialog)->isChecked());
    EXPECT_EQ(dialog.users().rechte(), 1u);
    dialog.PSHLOESCHEN();
    EXPECT_EQ(shownUsers(dialog), QStringList({"BOSS", "CHEF"}));
    m_messages.verify();
}

TEST_F(UserAdministration, WritingKeepsTheLastAdministratorThatAnotherStationLeftAlone)
{
    addUser("CHEF", "chef", true, rechteText(1));
    addUser("BOSS", "boss", true, rechteText(1));
    logIn("CHEF", 1);
    // The list is read here, while both users still hold the right. The change made below by the
    // other station is not in it.
    DDLGUSERVERW dialog(nullptr);
    select(dialog, "BOSS");
    rightBox(dialog)->click();  // allowed: CHEF holds the right in the list
    {
        // Takes the right from CHEF, who is record 1, behind the back of the open dialog.
        dbUSER other;  // meanwhile another station takes CHEF's right
        ASSERT_TRUE(other.GoTo(1) && other.RLOCK());
        other.FIELDPUT("F3", scrambleUserText(rechteText(0)));
        ASSERT_TRUE(other.Commit());
        other.UNlock();
        other.Close();
    }
    // The list allowed the change, but writing checks the rights again and finds that BOSS would
    // be the last one to go. That record keeps its right, and the box names the user concerned.
    m_messages.expectBox("Hinweis!", QString::fromUtf8(kLastAdministrator) + "\r\nBOSS");
    dialog.PSHOK();
    EXPECT_EQ(storedUsers().at("BOSS").rechte, 1u);
    EXPECT_EQ(storedUsers().at("CHEF").rechte, 0u);  // the list's CHEF row was not changed: not written
    m_messages.verify();
}

TEST_F(UserAdministration, AbbruchAsksOnlyAfterChangesAndEscapeWrites)
{
    chefWithCashier();
    {
        // Without a change PSHABBRUCH closes at once, and the result is Rejected.
        DDLGUSERVERW untouched(nullptr);
        untouched.PSHABBRUCH();  // no question
        EXPECT_EQ(untouched.result(), QDialog::Rejected);
    }
    DDLGUSERVERW dialog(nullptr);
    // Shown without waiting for its end, so the test can go on operating it and ask isVisible.
    dialog.show();
    select(dialog, "KASSE1");
    // The right goes from 0 to 1 and back to 0. The question still comes, since any edit counts
    // and values are not compared with the start.
    rightBox(dialog)->click();
    rightBox(dialog)->click();  // back again: still a change
    m_messages.expectBox("Abbruch", "Möchten Sie den Benutzerdialog ohne zu speichern verlassen?", MessageAnswer::No);
    dialog.PSHABBRUCH();
    EXPECT_TRUE(dialog.isVisible());
    // The third click leaves the right at 1. Escape acts like OK in this dialog, so the 1 has to
    // reach the table.
    rightBox(dialog)->click();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(storedUsers().at("KASSE1").rechte, 1u);
    m_messages.verify();
}

TEST_F(UserAdministration, NewUserDialogRefusesKnownNamesDifferentAndBlankPasswords)
{
    chefWithCashier();
    DDLGUSERVERW dialog(nullptr);
    select(dialog, "KASSE1");
    // Deletes KASSE1 in the list but does not write it. The table still knows the name when the
    // last part of the test enters it again.
    m_messages.expectBox("L Ö S C H E N !", "Möchten Sie wirklich > KASSE1     < löschen?", MessageAnswer::Yes);
    dialog.PSHLOESCHEN();

    // One refused input per row: a known name with blanks around it, two different passwords, a
    // password of blanks, and a name of blanks. In the third row both entries are equal, so only
    // the check for an empty password can refuse it.
    struct Case {
        const char* name;
        const char* password;
        const char* repeated;
        const char* title;
        const char* message;
    } const refused[] = {
        {" CHEF ", "x", "x", "Hinweis!", "Diesen Benutzer gibt es schon, geben Sie einen anderen Namen ein."},
        {"NEU", "eins", "zwei", "Hinweis!", "Die Passwörter weichen ab, wiederholen sie die Eingabe."},
        {"NEU", "  ", "  ", "Hinweis!", "Das Kennwort darf nicht leer sein."},
        {"  ", "x", "x", "Hinweis!", "Bitte geben Sie einen Namen ein."},
    };
    for (const Case& c : refused) {
        m_messages.expectBox(c.title, c.message);
        // Each case gets a fresh dialog, so no text is left over from the case before. The names
        // are checked against the list it is given.
        DDLGUSERNEU entry(nullptr, dialog.users());
        entry.SLEUSER(c.name);
        entry.SLEPW(c.password);
        entry.SLEPW1(c.repeated);
        entry.PSHOK();
        EXPECT_EQ(entry.USER(), "") << c.message;
        // Only the message about the missing name begins with "Bitte". In that case the password
        // stays in its field; after the other refusals it is emptied.
        EXPECT_EQ(entry.SLEPW(), QString(QString::fromUtf8(c.message).startsWith("Bitte") ? c.password : ""));
    }
    DDLGUSERNEU again(nullptr, dialog.users());  // a name deleted in the list may come back
    again.SLEUSER("KASSE1");
    again.SLEPW(" neu ");
    again.SLEPW1("neu");
    again.PSHOK();
    // The name is handed back padded to ten characters, the password without its outer blanks.
    EXPECT_EQ(again.USER(), "KASSE1    ");
    EXPECT_EQ(again.PASSWORT(), "neu");
    m_messages.verify();
}

TEST_F(PasswordChange, OldPasswordIsCheckedThenTheNewOneLogsIn)
{
    addUser("KASSE1", "kasse", false, rechteText(0));
    addUser("CHEF", "chef", true, rechteText(1));
    logIn("CHEF", 1);
    WINSHELL shell;
    m_messages.expectDialog("dDlgUserAender_VO", [](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Passwort ändern");
        // "kasse" is a valid password, but of KASSE1. It is refused because the old password is
        // checked for the logged-in user alone.
        type(d, "SLEPWALT", "kasse");  // another user's password
        type(d, "SLEPW", "neu");
        type(d, "SLEPW1", "neu");
        d.findChild<QPushButton*>("PSHOK")->click();
        // Outer blanks do not matter in the old password. It is accepted here and stays in its
        // field, so the last attempt need not enter it again.
        type(d, "SLEPWALT", " chef ");
        type(d, "SLEPW1", "anders");
        d.findChild<QPushButton*>("PSHOK")->click();
        // The new password is taken exactly as typed. The new-user dialog differs there: it
        // removes outer blanks.
        type(d, "SLEPW", " neu");
        type(d, "SLEPW1", " neu");
        QTest::keyClick(&d, Qt::Key_Escape);  // counts as OK
    });
    m_messages.expectBox("INFO!", "Alte Passwort ist nicht richtig! ");
    m_messages.expectBox("HINWEIS", "Passwort ist ungleich! Bitte zweimal\r\n   das gleiche Passwort eingeben.");
    m_messages.expectBox("INFO!", "Die Eingabe war erfolgreich. ");
    ASSERT_TRUE(shell.runCommand("MEMPASSWORTAENDERN"));
    m_messages.verify();
    EXPECT_TRUE(logsIn("CHEF", " neu"));  // the leading blank is kept
    EXPECT_FALSE(logsIn("CHEF", "chef"));
    EXPECT_TRUE(logsIn("KASSE1", "kasse"));
    EXPECT_EQ(storedUsers().at("CHEF").f2.trimmed(), "");
    expectNoSecretShown({"neu", "chef", "kasse", "anders"});
}

TEST_F(PasswordChange, ResetDialogLeftWithAbbruchChangesNothing)
{
    chefWithCashier();
    DDLGUSERVERW dialog(nullptr);
    select(dialog, "KASSE1");
    m_messages.expectDialog("dDlgUserRueck_VO", [](QDialog& d) {
        // One field is already filled when the dialog is left, so the test shows that typing alone
        // reaches neither the list nor its change mark.
        type(d, "SLEPW", "neu");
        d.findChild<QPushButton*>("PSHABBRUCH")->click();
    });
    dialog.PSHPWRUECK();
    EXPECT_FALSE(dialog.users().hasChanges());
    m_messages.verify();
}

TEST_F(UserAdministration, Screenshots)
{
    addUser("CHEF", "chef", true, rechteText(1));
    addUser("KASSE1", "kasse", false, rechteText(0));
    addUser("LAGER", "lager", false, rechteText(1));
    logIn("CHEF", 1);
    DDLGUSERVERW administration(nullptr);
    // On this row the right is set and may be changed; on the own row the check box would be
    // locked.
    select(administration, "LAGER");
    DDLGUSERNEU entry(&administration, administration.users());
    entry.SLEUSER("BUERO");
    DDLGUSERAENDER change(nullptr);
    DDLGUSERRUECK reset(&administration);
    // The dialogs are gathered as pointers to their common base class, so one loop can test that
    // the texts fit and take the picture of each.
    const std::pair<QDialog*, const char*> dialogs[] = {
        {&administration, "ddlguserverw"}, {&entry, "ddlguserneu"}, {&change, "ddlguseraender"}, {&reset, "ddlguserrueck"}};
    for (const auto& [dialog, name] : dialogs) {
        telv::test::expectTextsFit(*dialog);
        telv::test::saveScreenshot(*dialog, name);
    }
}

TEST_F(UserAdministration, AFailedWriteToTheUserTableNamesTheFieldNotTheValue)
{
    chefWithCashier();
    dbUSER users;
    // The record is locked first, so that the write fails because of the value and not because of
    // a missing lock.
    ASSERT_TRUE(users.GoTop() && users.RLOCK());
    m_messages.expectBox("Achtung!", "Wert/Feld ->F2<- konnte nicht gelesen werden.\r\nNochmal versuchen?", MessageAnswer::No);
    // The text has 17 characters and does not fit into F2. After the answer No the call returns
    // nil, and the box names only the field, as the value may be a password.
    EXPECT_TRUE(users.FIELDPUT("F2", QStringLiteral("geheimes Kennwort")).isNil());  // too long for the field
    users.UNlock();
    users.Close();
    m_messages.verify();
    expectNoSecretShown({"geheimes"});
}
