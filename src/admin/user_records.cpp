/*
 * Converts user names and rights to and from their stored form, makes and checks password hashes,
 * and looks up a name with its password. Names and rights pass through tenCharacters, the code
 * page and the cipher, and the same call leads back. Passwords are hashed behind a mark that
 * separates the whole-password form from the older one. findUser ties this together: it walks the
 * user table, checks each record of the name and afterwards renews the records whose password is
 * still in an older form.
 */
#include "admin/user_records.h"

#include "admin/program_folders.h"
#include "db/base/dbuser.h"
#include "db/base/routinescope.h"
#include "platform/runtime/codepage.h"
#include "platform/runtime/string_cipher.h"
#include "util/ini_file.h"

#include <sodium.h>
#include <string>
#include <vector>

using platform::runtime::CodePage;

namespace {

constexpr qsizetype kPlainLength = 10;

// The text's bytes in the tables' code page; characters it cannot hold become '?'.
std::string oemBytes(const QString& text)
{
    QString held;
    // Tested one character at a time, so a foreign character costs only itself: "5 €" becomes "5
    // ?".
    for (QChar c : text) {
        const QString one(c);
        held += platform::runtime::fromUtf8(one.toStdString(), CodePage::Cp850) ? one : QStringLiteral("?");
    }
    // Whatever is in `held` has passed the test or is a '?', so the conversion has a value to
    // take.
    return *platform::runtime::fromUtf8(held.toStdString(), CodePage::Cp850);
}

bool sodiumReady()
{
    // sodium_init returns 1 when the library was already set up, so only a negative value is a
    // failure. The static keeps the answer after the first call.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

QString userTableKey()
{
    const IniFile settings(settingsFilePath());
    const std::string key = settings.GetString("BENUTZER", "SCHLUESSEL");
    return key.empty() ? QString::fromUtf8(kDefaultUserTableKey) : QString::fromStdString(key);
}

QString tenCharacters(const QString& text)
{
    // "Anna" gets six blanks behind it; a text of twelve characters loses its last two.
    return text.left(kPlainLength).leftJustified(kPlainLength, QLatin1Char(' '));
}

QString scrambleUserText(const QString& text)
{
    // The text is brought to length before it becomes bytes; the code page has one byte per
    // character, so the cipher gets ten. When the cipher gives no result, the outcome is an empty
    // text.
    const auto scrambled = platform::runtime::applyStringCipher(oemBytes(tenCharacters(text)), oemBytes(userTableKey()));
    return QString::fromStdString(platform::runtime::toUtf8(scrambled ? *scrambled : std::string(), CodePage::Cp850));
}

QString rechteText(std::uint32_t rechte)
{
    // Ten digits hold any 32-bit value, the largest being 4294967295, and so fill the 10-character
    // form exactly.
    return QStringLiteral("%1").arg(rechte, 10, 10, QLatin1Char('0'));
}

std::uint32_t rechteWert(const QString& text)
{
    bool ok = false;
    const qulonglong value = text.trimmed().toULongLong(&ok);
    return ok ? static_cast<std::uint32_t>(value) : 0;
}

namespace {

// What a hash of the whole password is made of: the password behind this mark, so that no hash of
// the older 10-character form ever verifies a password in the new form, or the other way round.
const QString kWholeForm = QStringLiteral("whole:");

QString hashOf(const QString& plainText)
{
    if (!sodiumReady())
        return {};
    const QByteArray plain = plainText.toUtf8();
    char stored[crypto_pwhash_STRBYTES];
    // The resulting string carries its salt and cost limits, so verifies() needs nothing else
    // stored. Two hashes of one password differ, and comparing them as texts tells nothing.
    if (crypto_pwhash_str(stored, plain.constData(), static_cast<unsigned long long>(plain.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    return QString::fromLatin1(stored);
}

bool verifies(const QByteArray& hash, const QString& plainText)
{
    const QByteArray plain = plainText.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), plain.constData(), static_cast<unsigned long long>(plain.size())) == 0;
}

// The older form: F2 holds the enciphered 10-character password.
bool encipheredMatches(const QString& f2, const QString& password)
{
    // A blank F2 is what a renewed record holds, not a password, and so it matches nothing.
    return !f2.trimmed().isEmpty() && f2 == scrambleUserText(password);
}

// Stores the hash of the whole password in record `recno` and blanks the enciphered one.
void renewPassword(dbUSER& users, std::uint32_t recno, const QString& password)
{
    const QString hash = hashPassword(password);
    if (hash.isEmpty() || !users.GoTo(recno) || !users.RLOCK())
        return;  // the older form stays and still logs in
    // Both fields change under the same lock. Once F5 is filled, findUser no longer looks at F2.
    users.FIELDPUT("F5", hash);
    users.FIELDPUT("F2", QString());
    users.Commit();
    users.UNlock();
}

} // namespace

QString hashPassword(const QString& password)
{
    return hashOf(kWholeForm + password);
}

PasswordCheck checkPassword(const QString& stored, const QString& password)
{
    const QByteArray hash = stored.trimmed().toLatin1();
    if (hash.isEmpty() || !sodiumReady())
        return PasswordCheck::Wrong;
    if (verifies(hash, kWholeForm + password))
        return PasswordCheck::Right;
    // Tried second, so the slow second check runs only when the first fails. A password
    // "abcdefghijkl" stored in the older form was hashed as "abcdefghij": it fails with the mark,
    // matches here and is reported as stale.
    if (verifies(hash, tenCharacters(password)))
        return PasswordCheck::RightButStale;
    return PasswordCheck::Wrong;
}

bool passwordMatches(const QString& stored, const QString& password)
{
    return checkPassword(stored, password) != PasswordCheck::Wrong;
}

UserMatch findUser(const QString& name, const QString& password)
{
    db::RoutineScope routine("FINDUSER");
    UserMatch match;
    // The wanted name is enciphered once and compared with the stored texts, instead of
    // deciphering each record. Both sides are trimmed, as the cipher's output may end in blanks.
    const QString wanted = scrambleUserText(name).trimmed();
    dbUSER users;
    if (!users.Used())
        return match;
    // Renewal moves the table to a record by number, which would upset the walk below, so the
    // numbers are gathered first.
    std::vector<std::uint32_t> stale;
    users.SuspendNotification();
    for (bool more = users.GoTop() && !users.EoF(); more; more = users.Skip() && !users.EoF()) {
        if (users.F1.value().toText().trimmed() != wanted)
            continue;
        match.nameFound = true;
        const QString hash = users.F5.value().toText().trimmed();
        // F5 decides which form applies: F2 is looked at only while F5 is empty, and a match there
        // is stale by definition.
        const PasswordCheck check = hash.isEmpty()
                                        ? (encipheredMatches(users.F2.value().toText(), password) ? PasswordCheck::RightButStale
                                                                                                       : PasswordCheck::Wrong)
                                        : checkPassword(hash, password);
        if (check == PasswordCheck::Wrong)
            continue;
        match.matched = true;
        match.storedName = name;
        match.rechte = rechteWert(scrambleUserText(users.F3.value().toText()));
        if (check == PasswordCheck::RightButStale)
            stale.push_back(users.RECNO());
    }
    for (const std::uint32_t recno : stale)
        renewPassword(users, recno, password);
    users.ResetNotification();
    users.Close();
    return match;
}
