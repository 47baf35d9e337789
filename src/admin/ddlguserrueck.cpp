/*
 * Takes a new password entered twice and keeps it for the caller; nothing is stored here. On a
 * mismatch or a refusal by passwordGiven, PSHOK empties both fields and starts over.
 */
#include "admin/ddlguserrueck.h"

#include "platform/gui/message_service.h"

DDLGUSERRUECK::DDLGUSERRUECK(QWidget* owner)
    : DDLGUSERRUECK_VO(owner)
{
    bindCommands<DDLGUSERRUECK>({{"PSHOK", &DDLGUSERRUECK::PSHOK}, {"PSHABBRUCH", &DDLGUSERRUECK::PSHABBRUCH}});
}

void DDLGUSERRUECK::PSHOK()
{
    if (SLEPW1().trimmed() != SLEPW().trimmed()) {
        platform::gui::infoBox(QStringLiteral("HINWEIS"), QStringLiteral("Passwörter sind ungleich!"));
    } else if (passwordGiven(SLEPW(), QStringLiteral("HINWEIS"))) {
        m_passwort = SLEPW();
        accept();
        return;
    }
    SLEPW(QString());
    SLEPW1(QString());
    focus("SLEPW");
}
