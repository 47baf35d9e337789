/*
 * Changes the password of the user named in the global USER. PSHOK first finds that user's record
 * by name and current password, then compares the two new entries, and only then hashes and
 * writes. The record number carries the result from ownRecord to writePassword; each of the two
 * opens and closes the user table on its own.
 */
#include "admin/ddlguseraender.h"

#include "admin/global_text.h"
#include "admin/user_records.h"
#include "db/base/dbuser.h"
#include "platform/gui/message_service.h"

using platform::gui::infoBox;

DDLGUSERAENDER::DDLGUSERAENDER(QWidget* owner)
    : DDLGUSERAENDER_VO(owner)
{
    bindCommands<DDLGUSERAENDER>({{"PSHOK", &DDLGUSERAENDER::PSHOK}, {"PSHABBRUCH", &DDLGUSERAENDER::PSHABBRUCH}});
}

std::optional<std::uint32_t> DDLGUSERAENDER::ownRecord()
{
    const QString name = globalText("USER").trimmed();
    const QString typed = SLEPWALT();
    dbUSER users;
    std::optional<std::uint32_t> found;
    // Records of the same name whose password does not fit are passed over until one fits. Skip
    // also runs after a hit, so the record number is taken inside the body.
    for (bool more = users.Used() && users.GoTop() && !users.EoF(); more && !found; more = users.Skip() && !users.EoF()) {
        if (scrambleUserText(users.F1.value().toText()).trimmed() != name)
            continue;
        // Blanks typed around the current password do not count.
        const QString stored = users.F5.value().toText();
        if (passwordMatches(stored, typed.trimmed()) || passwordMatches(stored, typed))
            found = users.RECNO();
    }
    users.Close();
    return found;
}

bool DDLGUSERAENDER::writePassword(std::uint32_t recno, const QString& hash)
{
    dbUSER users;
    bool written = false;
    // The record is written only under its lock; success needs both the F5 write and the commit.
    if (users.Used() && users.GoTo(recno) && users.RLOCK()) {
        users.FIELDPUT("F2", QString());
        written = !users.FIELDPUT("F5", hash).isNil() && users.Commit();
        users.UNlock();
    }
    users.Close();
    return written;
}

void DDLGUSERAENDER::PSHOK()
{
    const std::optional<std::uint32_t> recno = ownRecord();
    if (!recno) {
        infoBox(QStringLiteral("INFO!"), QStringLiteral("Alte Passwort ist nicht richtig! "));
        return;
    }
    if (SLEPW().trimmed() != SLEPW1().trimmed()) {
        infoBox(QStringLiteral("HINWEIS"),
                QStringLiteral("Passwort ist ungleich! Bitte zweimal\r\n   das gleiche Passwort eingeben."));
        return;
    }
    if (!passwordGiven(SLEPW(), QStringLiteral("HINWEIS")))
        return;
    const QString hash = hashForStoring(SLEPW());
    if (hash.isEmpty() || !writePassword(*recno, hash))
        return;
    infoBox(QStringLiteral("INFO!"), QStringLiteral("Die Eingabe war erfolgreich. "));
    accept();
}
