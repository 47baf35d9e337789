// The order positions "Auft_Art.dbf" of the data folder, with the position dialog's record operations.
#pragma once

#include "db/documents/dbauft_art_vo.h"

class dbAuft_Art : public dbAuft_Art_VO {
public:
    explicit dbAuft_Art(std::optional<bool> share = {}, std::optional<bool> readOnly = {}, const QString& driver = {},
                        Where at = Where::here());

    // Stores the picture's bare name in A_BILDER; false when the name is blank or the lock refused.
    bool BildSpeichern(const QString& file);
    // Writes the current record with the edits it holds to the file now.
    void SaveWin();
    // Empties A_BILDER; false when the lock is refused.
    bool BildLoeschen();
};
