// The order positions "Auft_Art.dbf" of the data folder, with the position dialog's record operations.
#pragma once

#include "db/documents/dbauft_art_vo.h"
#include "db/documents/positiontable.h"

class dbAuft_Art : public db::PositionTable<dbAuft_Art_VO> {
public:
    explicit dbAuft_Art(std::optional<bool> share = {}, std::optional<bool> readOnly = {}, const QString& driver = {},
                        Where at = Where::here());
};
