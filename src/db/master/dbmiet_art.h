// The rental-article table "Miet_ART.dbf" of the data folder, with the article's picture and the
// forced write of the current record.
//
// Pictures live in the pictures folder (the global value BILDER). A_BILDER holds a bare file name
// only: whatever folder, drive, "." or ".." a path or a stored value carries is stripped or refused,
// so that no name reaches outside that folder.
#pragma once

#include "db/master/dbmiet_art_vo.h"

class dbMiet_Art : public dbMiet_Art_VO {
public:
    explicit dbMiet_Art(std::optional<bool> share = {}, std::optional<bool> readOnly = {},
                        const QString& driver = {}, Where at = Where::here());

    // Writes the picture name of `path` into A_BILDER of the current record under its lock; false
    // (nothing written) for an empty path, a path without a file name, a name longer than the
    // field, or a refused lock.
    bool BildSpeichern(const QString& path);
    // Empties A_BILDER of the current record under its lock; the picture file stays.
    bool BildLoeschen();
    // Rewrites the current record under its lock and commits it.
    void SaveWin();

    // A_LEER2: the article takes no discount (check box "Artikel bekommt kein Rabatt").
    db::LogicField& noDiscount() { return A_LEER2; }

    // An article id as the A10 key and the article print's search expressions have it: nine
    // characters, right-aligned with leading blanks.
    static QString idText(double id);

    // The name BildSpeichern stores for `path`: its last part, whole (PictureName). Empty when the
    // path names no file.
    static QString BildName(const QString& path);
    // The picture file of the current record in the pictures folder; empty when it names none.
    QString BildDatei();
};
