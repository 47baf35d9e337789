// The record operations of a position table's dialog, on the table's field A_BILDER: the generated
// class `VO` of order or invoice positions gains them here.
#pragma once

#include "db/documents/positionpicture.h"

#include <QString>

namespace db {

template <class VO>
class PositionTable : public VO {
public:
    using VO::VO;

    // Stores the picture's bare name in A_BILDER; false when the name is blank or the lock refused.
    bool BildSpeichern(const QString& file) { return PositionPicture::store(*this, this->A_BILDER.name(), file); }
    // Writes the current record with the edits it holds to the file now (rewriting field 1).
    void SaveWin() { PositionPicture::saveRecord(*this); }
    // Empties A_BILDER; false when the lock is refused.
    bool BildLoeschen() { return PositionPicture::clear(*this, this->A_BILDER.name()); }

    // A_LEER2: the position takes no discount (the article's mark, copied with it).
    db::LogicField& noDiscount() { return this->A_LEER2; }
};

} // namespace db
