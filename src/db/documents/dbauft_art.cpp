#include "db/documents/dbauft_art.h"

#include "db/base/datafolder.h"
#include "db/documents/positionpicture.h"

dbAuft_Art::dbAuft_Art(std::optional<bool> share, std::optional<bool> readOnly, const QString& driver, Where at)
    : dbAuft_Art_VO(db::dataFile(QString::fromStdString(schema().fileName)), share, readOnly, driver, at)
{
}

bool dbAuft_Art::BildSpeichern(const QString& file)
{
    return db::PositionPicture::store(*this, A_BILDER.name(), file);
}

void dbAuft_Art::SaveWin()
{
    db::PositionPicture::saveRecord(*this);
}

bool dbAuft_Art::BildLoeschen()
{
    return db::PositionPicture::clear(*this, A_BILDER.name());
}
