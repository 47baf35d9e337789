/*
 * Numbers new dunning letters, walks through the letters of one invoice by index, and puts the
 * payment deadline into a letter's text.
 */
#include "db/settings/dbmahnung.h"

#include "db/base/datafolder.h"
#include "db/documents/keylookup.h"
#include "db/settings/appendnumbered.h"

dbMahnung::dbMahnung(std::optional<bool> share, std::optional<bool> readOnly, const QString& driver, Where at)
    : dbmahnung_VO(db::dataFile(QString::fromStdString(schema().fileName)), share, readOnly, driver, at)
{
}

QString dbMahnung::AppendNewLetter(std::optional<qint64> after)
{
    return db::appendNumbered(*this, QStringLiteral("MAHN_ID"), 9, QStringLiteral("M01"), after);
}

void dbMahnung::forEachOfInvoice(const QString& rechnum, const std::function<bool(dbMahnung&)>& visit)
{
    const QString key = db::numberKey(rechnum);
    // Returns before notifications are suspended, so suspending and resetting stay paired.
    if (key.isEmpty())
        return;
    SuspendNotification();
    if (SETORDER(QStringLiteral("M05")) && SEEK(platform::dataserver::FieldValue(key))) {
        // Entries with the same number lie together in M05, so the first different one ends the
        // walk. `visit` is asked last: when it returns false, Skip(1) does not run and the table
        // stays on that record.
        while (!EoF() && db::numberKey(RECHNR.value().toText()) == key && visit(*this))
            Skip(1);
    }
    ResetNotification();
}

QString dbMahnung::ReplaceDeadline(const QString& text, platform::runtime::Date deadline)
{
    const QString date = QString::fromStdString(deadline.toGerman());
    QString replaced = text;
    replaced.replace(QStringLiteral("##zd##"), date, Qt::CaseSensitive);
    replaced.replace(QStringLiteral("##ZD##"), date, Qt::CaseSensitive);
    return replaced;
}
