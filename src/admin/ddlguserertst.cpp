/*
 * Creates the first user or accepts one that already fits. PSHOK compares the two passwords, asks
 * SCHONDA whether the name is known, and either takes the rights of the matching record or appends
 * a record with all rights. The user name is set and m_ok becomes true only on success, before
 * accept(), for the caller to read afterwards.
 */
#include "admin/ddlguserertst.h"

#include "admin/rechte.h"
#include "admin/user_records.h"
#include "db/base/dbuser.h"
#include "platform/gui/message_service.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

using platform::gui::infoBox;

DDLGUSERERST::DDLGUSERERST(QWidget* owner)
    : DDLGUSERERTST_VO(owner)
{
    bindCommands<DDLGUSERERST>({{"PSHOK", &DDLGUSERERST::PSHOK}, {"PSHABBRUCH", &DDLGUSERERST::PSHABBRUCH}});
    for (const char* name : {"SLEUSER", "SLEPW", "SLEPW1"})
        connect(control<QLineEdit>(QString::fromLatin1(name)), &QLineEdit::textChanged, this, &DDLGUSERERST::enableOk);
    // textChanged has not fired yet, so OK has to be disabled here for the empty form.
    enableOk();
    control<QLineEdit>(QStringLiteral("SLEUSER"))->setFocus();
}

void DDLGUSERERST::SHOW()
{
    runModal();
}

void DDLGUSERERST::enableOk()
{
    control<QPushButton>(QStringLiteral("PSHOK"))
        ->setEnabled(!SLEUSER().isEmpty() && !SLEPW().isEmpty() && !SLEPW1().isEmpty());
}

QString DDLGUSERERST::SCHONDA(bool tell)
{
    // A record fitting both name and password is reported first; the name alone matters only after
    // that.
    const UserMatch match = findUser(SLEUSER(), SLEPW());
    if (match.matched)
        return QStringLiteral("PASSENDER_DATENSATZ");
    if (!match.nameFound)
        return QStringLiteral("NICHT_GEFUNDEN");
    if (!tell)
        return QStringLiteral("GEFUNDEN");
    infoBox(QStringLiteral("HINWEIS"), QStringLiteral("Diesen Benutzer gibt es schon!"));
    return QStringLiteral("DATEN_PASSEN_NICHT");
}

bool DDLGUSERERST::appendFirstUser()
{
    // Hashed before the table is opened, so a failed hash adds no record.
    const QString hash = hashPassword(SLEPW());
    if (hash.isEmpty())
        return false;
    dbUSER users;
    if (!users.Used() || !users.append())
        return false;
    // DDLGUSERAENDER::ownRecord applies scrambleUserText again to read the name, so F1 has to be
    // written through it.
    users.FIELDPUT("F1", scrambleUserText(SLEUSER()));
    users.FIELDPUT("F2", QString());
    users.FIELDPUT("F3", scrambleUserText(rechteText(ALLE_RECHTE())));
    users.FIELDPUT("F5", hash);
    const bool written = users.Commit();
    users.UNlock();
    users.Close();
    return written;
}

void DDLGUSERERST::PSHOK()
{
    if (SLEPW().trimmed() != SLEPW1().trimmed()) {
        infoBox(QStringLiteral("HINWEIS"),
                QStringLiteral("Passwort ist ungleich! Bitte zweimal\r\n   das gleiche Passwort eingeben."));
        return;
    }
    const QString found = SCHONDA(true);
    bool success = false;
    if (found == QLatin1String("PASSENDER_DATENSATZ")) {
        m_rechte = GET_RECHTE(SLEUSER().trimmed());
        success = true;
    } else if (found == QLatin1String("NICHT_GEFUNDEN") && appendFirstUser()) {
        m_rechte = ALLE_RECHTE();
        success = true;
    }
    // A known name with another password, or a failed append, leaves the dialog open with its
    // input.
    if (!success)
        return;
    m_user = SLEUSER().trimmed();
    infoBox(QStringLiteral("WICHTIG!"),
            QStringLiteral("   Eingabe war erfolgreich. \r\nBitte User und Passwort merken."));
    m_ok = true;
    accept();
}

void DDLGUSERERST::PSHABBRUCH()
{
    m_ok = false;
    reject();
}

void DDLGUSERERST::keyPressEvent(QKeyEvent* event)
{
    // Caught before the base class, since QDialog's own handling of Escape would reject the
    // dialog.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        PSHOK();
        return;
    }
    DDLGUSERERTST_VO::keyPressEvent(event);
}
