#include "db/master/dbmiet_art.h"

#include "db/base/datafolder.h"
#include "util/global_store.h"

#include <algorithm>

dbMiet_Art::dbMiet_Art(std::optional<bool> share, std::optional<bool> readOnly, const QString& driver, Where at)
    : dbMiet_Art_VO(db::dataFile(QString::fromStdString(schema().fileName)), share, readOnly, driver, at)
{
}

QString dbMiet_Art::idText(double id)
{
    return QString::number(id, 'f', 0).rightJustified(9);
}

QString dbMiet_Art::bareFileName(const QString& name)
{
    const qsizetype separator = std::max(name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char('/')));
    const QString file = name.mid(std::max(separator, name.lastIndexOf(QLatin1Char(':'))) + 1);
    if (file == QLatin1String(".") || file == QLatin1String(".."))
        return {};
    return file;
}

QString dbMiet_Art::BildName(const QString& path)
{
    const QString file = bareFileName(path.trimmed());
    if (file.isEmpty())
        return {};
    const qsizetype lastPoint = file.lastIndexOf(QLatin1Char('.'));
    const QString extension = lastPoint < 0 ? QString() : file.mid(lastPoint + 1);
    return file.left(file.indexOf(QLatin1Char('.'))) + QLatin1Char('.') + extension;
}

bool dbMiet_Art::BildSpeichern(const QString& path)
{
    const QString name = BildName(path);
    if (name.isEmpty() || name == QLatin1String(".") || !RLOCK())
        return false;
    FIELDPUT(QStringLiteral("A_BILDER"), name.left(FIELDLEN(QStringLiteral("A_BILDER"))));
    UNlock();
    return true;
}

bool dbMiet_Art::BildLoeschen()
{
    if (!RLOCK())
        return false;
    FIELDPUT(QStringLiteral("A_BILDER"), QString());
    UNlock();
    return true;
}

void dbMiet_Art::SaveWin()
{
    const FieldValue number = FIELDGET(1);
    if (!RLOCK())
        return;
    FIELDPUT(1, number);
    Commit();
    Skip(0);
    UNlock();
}

QString dbMiet_Art::BildDatei()
{
    const QString name = bareFileName(A_BILDER.value().trimmed());
    if (name.isEmpty())
        return {};
    const platform::runtime::Value folder = GETGLOBAL("BILDER");
    if (folder.type() != platform::runtime::ValueType::Text)
        return {};
    return QString::fromStdString(folder.asText()) + name;
}
