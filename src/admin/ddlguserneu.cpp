/*
 * Checks the name and password of a new user and keeps them for the caller. PSHOK works down from
 * an empty name over a taken one to the passwords; the first failure shows its message and returns
 * the focus, and only finish() fills the results and accepts.
 */
#include "admin/ddlguserneu.h"

#include "admin/user_list.h"
#include "admin/user_records.h"
#include "platform/gui/message_service.h"

using platform::gui::infoBox;

DDLGUSERNEU::DDLGUSERNEU(QWidget* owner, const UserList& users)
    : DDLGUSERNEU_VO(owner)
    , m_users(users)
{
    bindCommands<DDLGUSERNEU>({{"PSHOK", &DDLGUSERNEU::PSHOK}, {"PSHABBRUCH", &DDLGUSERNEU::PSHABBRUCH}});
}

bool DDLGUSERNEU::USER_DA() const
{
    return m_users.nameTaken(SLEUSER());
}

void DDLGUSERNEU::PSHOK()
{
    if (SLEUSER().trimmed().isEmpty()) {
        infoBox(QStringLiteral("Hinweis!"), QStringLiteral("Bitte geben Sie einen Namen ein."));
        focus("SLEUSER");
        return;
    }
    if (USER_DA()) {
        infoBox(QStringLiteral("Hinweis!"), QStringLiteral("Diesen Benutzer gibt es schon, geben Sie einen anderen Namen ein."));
        // A taken name discards the whole input, while a password problem below keeps the name.
        SLEUSER(QString());
        SLEPW(QString());
        SLEPW1(QString());
        focus("SLEUSER");
        return;
    }
    if (SLEPW().trimmed() != SLEPW1().trimmed())
        infoBox(QStringLiteral("Hinweis!"), QStringLiteral("Die Passwörter weichen ab, wiederholen sie die Eingabe."));
    else if (passwordGiven(SLEPW(), QStringLiteral("Hinweis!")))
        return finish();
    SLEPW(QString());
    SLEPW1(QString());
    focus("SLEPW");
}

void DDLGUSERNEU::finish()
{
    // The results are set before accept(), as the caller reads them once SHOW has returned.
    m_passwort = SLEPW().trimmed();
    m_user = tenCharacters(SLEUSER().trimmed());
    accept();
}
