// The invoice positions "Ruri_Art.dbf" of the data folder, with the position dialog's record
// operations and the making of an invoice position from an order position.
#pragma once

#include "db/documents/dbrech_art_vo.h"
#include "db/documents/positiontable.h"
#include "platform/runtime/date.h"

class dbAuft_Art;

class dbRuri_Art : public db::PositionTable<dbrech_art_vo> {
public:
    explicit dbRuri_Art(std::optional<bool> share = {}, std::optional<bool> readOnly = {}, const QString& driver = {},
                        Where at = Where::here());

    // Fills the current record, appended and locked by the caller, from the order position's current
    // record for the invoice `rechnr`: the fields of the copy map, an empty A_IDENT, and A_TEXT with
    // the rental period from..until in place of its placeholders, cut to the field's width. False at
    // the first refused write.
    bool copyOrderPosition(dbAuft_Art& position, const QString& rechnr, platform::runtime::Date from,
                           platform::runtime::Date until);
};
