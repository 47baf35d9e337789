/*
 * Runs the login: typed or stored credentials end up in PSHOK, which checks them with findUser and
 * keeps the name and rights on success. The constructor wires the edits and, as its last step,
 * tries the credentials of the settings file, so the login may be over before SHOW opens anything.
 * An empty m_user stands for "nobody logged in", which is why the ways out without success clear
 * it. m_tries counts automatic and typed tries together.
 */
#include "admin/ddlgpw.h"

#include "admin/program_folders.h"
#include "admin/user_records.h"
#include "platform/gui/message_service.h"
#include "util/ini_file.h"
#include "util/version.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

using platform::gui::infoBox;

namespace {

// True when nobody but the file's owner may read or change it.
bool privateToOwner(const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    // A status that cannot be read counts as not private. Mode 0600 passes, while 0640 leaves the
    // group's read bit in the mask and fails.
    const fs::perms perms = fs::status(path, error).permissions();
    if (error)
        return false;
    const fs::perms others = fs::perms::group_all | fs::perms::others_all;
    return (perms & others) == fs::perms::none;
}

} // namespace

DDLGPW::DDLGPW(QWidget* owner)
    : DDLGPW_VO(owner)
{
    bindCommands<DDLGPW>({{"PSHOK", &DDLGPW::PSHOK}, {"PSHABBRUCH", &DDLGPW::PSHABBRUCH}});
    // An auto-default button would also react to Enter, which the two edits handle themselves.
    for (const char* name : {"PSHOK", "PSHABBRUCH"})
        control<QPushButton>(QString::fromLatin1(name))->setAutoDefault(false);
    auto* user = control<QLineEdit>(QStringLiteral("SLEUSER"));
    auto* password = control<QLineEdit>(QStringLiteral("SLEPW"));
    connect(user, &QLineEdit::textChanged, this, &DDLGPW::enableOk);
    connect(password, &QLineEdit::textChanged, this, &DDLGPW::enableOk);
    connect(user, &QLineEdit::returnPressed, password, [password] { password->setFocus(); });
    connect(password, &QLineEdit::returnPressed, this, [this] {
        if (!SLEPW().isEmpty())
            PSHOK();
    });
    enableOk();
    user->setFocus();
    setWindowTitle(QStringLiteral("Telv-Zezedazo - Version: ") + QString::fromStdString(ZADODEDUROZU_EXE_VERSION()).trimmed());
    tryAutomaticLogin();
}

void DDLGPW::tryAutomaticLogin()
{
    const std::string path = settingsFilePath();
    const IniFile settings(path);
    const QString password = QString::fromStdString(settings.GetString("UP", "PW"));
    const QString user = QString::fromStdString(settings.GetString("UP", "USER"));
    if (password.isEmpty() || user.isEmpty())
        return;
    if (!privateToOwner(settings.FullPath())) {
        infoBox(QStringLiteral("HINWEIS!"),
                QStringLiteral("Die automatische Anmeldung aus der INI-Datei wird nicht verwendet:\r\n"
                               "die Datei kann auch von anderen Benutzern gelesen werden."));
        return;
    }
    // Goes through the same check as typed input, so a wrong stored password uses up the first
    // try.
    SLEUSER(user);
    SLEPW(password);
    PSHOK();
}

void DDLGPW::SHOW()
{
    if (m_user.isEmpty())
        runModal();
}

void DDLGPW::enableOk()
{
    control<QPushButton>(QStringLiteral("PSHOK"))->setEnabled(!SLEUSER().isEmpty() && !SLEPW().isEmpty());
}

void DDLGPW::PSHOK()
{
    ++m_tries;
    // Tries 1 to 3 are checked; the fourth press closes the dialog without looking at the input.
    if (m_tries >= 4) {
        m_user.clear();
        reject();
        return;
    }
    const UserMatch match = findUser(SLEUSER(), SLEPW());
    if (!match.matched) {
        infoBox(QStringLiteral("VERSUCH: %1").arg(m_tries), QStringLiteral("Eingabe ist falsch!"));
        SLEPW(QString());
        control<QLineEdit>(QStringLiteral("SLEUSER"))->setFocus();
        return;
    }
    m_user = SLEUSER();
    m_rechte = match.rechte;
    accept();
}

void DDLGPW::PSHABBRUCH()
{
    m_user.clear();
    reject();
}

void DDLGPW::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        PSHOK();
        return;
    }
    DDLGPW_VO::keyPressEvent(event);
}

void DDLGPW::closeEvent(QCloseEvent* event)
{
    // An accepted dialog keeps its name; closing in any other way leaves nobody logged in.
    if (result() != Accepted)
        m_user.clear();
    DDLGPW_VO::closeEvent(event);
}
