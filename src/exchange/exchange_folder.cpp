/*
 * Turns the exchange folder's text into a usable path: shown() tidies the text, native() converts
 * it for this system and file() adds a name to it.
 */
#include "exchange/exchange_folder.h"

#include "platform/os/paths.h"
#include "util/getsysdbf.h"

namespace ExchangeFolder {

QString shown(const QString& text)
{
    // A trimmed text that already ends in a separator comes back unchanged, so native() may run it
    // through here again; "a:" holds no backslash and becomes "a:/".
    QString folder = text.trimmed();
    if (!folder.isEmpty() && !platform::os::isSeparator(folder.back().toLatin1()))
        folder += folder.contains(QLatin1Char('\\')) ? QLatin1Char('\\') : QLatin1Char('/');
    return folder;
}

QString stored()
{
    return shown(GETSYSDBF(QStringLiteral("S_SLANG3")).toText());
}

std::string native(const QString& shownText)
{
    const QString folder = shown(shownText);
    if (folder.isEmpty())
        return {};
    std::string path = platform::os::fromWindowsPath(folder.toStdString());
    if (path.empty() || path.back() != '/')
        path += '/';
    return path;
}

std::string file(const QString& shownText, const char* name)
{
    return platform::os::findIgnoringCase(native(shownText) + name);
}

} // namespace ExchangeFolder
