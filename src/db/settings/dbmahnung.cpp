#include "db/settings/dbmahnung.h"

#include "db/base/datafolder.h"
#include "db/settings/appendnumbered.h"

dbMahnung::dbMahnung(std::optional<bool> share, std::optional<bool> readOnly, const QString& driver, Where at)
    : dbmahnung_VO(db::dataFile(QString::fromStdString(schema().fileName)), share, readOnly, driver, at)
{
}

QString dbMahnung::AppendNewLetter()
{
    return db::appendNumbered(*this, QStringLiteral("MAHN_ID"), 9, QStringLiteral("M01"));
}

QString dbMahnung::ReplaceDeadline(const QString& text, platform::runtime::Date deadline)
{
    const QString date = QString::fromStdString(deadline.toGerman());
    QString replaced = text;
    replaced.replace(QStringLiteral("##zd##"), date, Qt::CaseSensitive);
    replaced.replace(QStringLiteral("##ZD##"), date, Qt::CaseSensitive);
    return replaced;
}
