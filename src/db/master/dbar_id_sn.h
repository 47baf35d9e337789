// The serial numbers of invoiced articles, one record per item, "AR_ID_SN.dbf" of the data folder.
// The records of one invoice position share its position ident: "I", ten digits, blanks to 17
// characters.
#pragma once

#include "db/master/dbar_id_sn_vo.h"

#include <cstdint>

class dbAR_ID_SN : public dbAR_ID_SN_VO {
public:
    static constexpr int kIdentWidth = 17;

    // What the first record of a new ident copies from its invoice position.
    struct Position {
        double artId = 0;      // A_ART_NR
        QString rechNr;        // A_RECHNR, upper-cased
        QString artNr;         // A_ART_BEZ
        QString haendler;      // A_HAENDLER
        QString kunNr;         // A_KUN_NR, upper-cased
        QString artKurz;       // A_ART_KURZ
    };

    explicit dbAR_ID_SN(std::optional<bool> share = {}, std::optional<bool> readOnly = {},
                        const QString& driver = {}, Where at = Where::here());

    // "I" and the number as ten digits, filled with blanks to 17 characters.
    static QString identText(std::int64_t number);
    // The number of an ident: the whole number its characters 2 to 17 begin with; 0 for none.
    static std::int64_t identNumber(const QString& ident);

    // Draws the ident after the highest stored one and appends its first record, dated today; the
    // read and the append happen under one file lock, so two stations never draw the same ident.
    // Empty when the lock or the append fails. Leaves order A01 active on the new record.
    QString drawPositionIdent(const Position& position);
};
