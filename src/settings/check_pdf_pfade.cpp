/*
 * Tests a normalised copy of the folder but returns the user's own spelling: "C:\pdf\" is tested
 * as "C:/pdf" and comes back with its backslashes.
 */
#include "settings/check_pdf_pfade.h"

#include "platform/gui/message_service.h"

#include <QDir>
#include <QFileInfo>

QString CHECK_PDF_PFADE(QWidget*, const QString& message, const QString& folder)
{
    const QString trimmed = folder.trimmed();
    QString tested = QDir::fromNativeSeparators(QString(trimmed).replace(QLatin1Char('\\'), QLatin1Char('/')));
    // The length check keeps the root "/" from becoming empty.
    if (tested.size() > 1 && tested.endsWith(QLatin1Char('/')))
        tested.chop(1);
    if (!tested.isEmpty() && QFileInfo(tested).isDir())
        return trimmed;
    platform::gui::infoBox(QStringLiteral("Hinweis!"), message);
    return {};
}
