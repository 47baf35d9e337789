/*
 * Opens the rental-article table and handles the picture name and the article id of its records. A
 * path is first cut down to a bare file name, which is what the record stores; reading joins that
 * name to the global pictures folder again.
 */
#include "db/master/dbmiet_art.h"

#include "db/base/datafolder.h"
#include "util/file_names.h"
#include "util/global_store.h"


dbMiet_Art::dbMiet_Art(std::optional<bool> share, std::optional<bool> readOnly, const QString& driver, Where at)
    : dbMiet_Art_VO(db::dataFile(QString::fromStdString(schema().fileName)), share, readOnly, driver, at)
{
}

QString dbMiet_Art::idText(double id)
{
    // Format 'f' with no decimals avoids an exponent; 42 becomes seven blanks and "42", matching
    // the key Str(_FIELD->A_ART_ID,9,0).
    return QString::number(id, 'f', 0).rightJustified(9);
}

QString dbMiet_Art::BildName(const QString& path)
{
    return QString::fromStdString(PictureName(path.trimmed().toStdString()));
}

bool dbMiet_Art::BildSpeichern(const QString& path)
{
    const QString name = BildName(path);
    // A cut name would name another file than the one copied into the pictures folder.
    if (name.isEmpty() || name.size() > FIELDLEN(QStringLiteral("A_BILDER")) || !RLOCK())
        return false;
    const bool written = !FIELDPUT(QStringLiteral("A_BILDER"), name).isNil();
    // UNlock() stands first so that the lock is released even when the write failed.
    return UNlock() && written;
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
    const QString name = BildName(A_BILDER.value());
    if (name.isEmpty())
        return {};
    const platform::runtime::Value folder = GETGLOBAL("BILDER");
    if (folder.type() != platform::runtime::ValueType::Text)
        return {};
    // Joined without a separator, so BILDER has to end with one.
    return QString::fromStdString(folder.asText()) + name;
}
