// Dunning letters: one record per reminder, dunning letter or collection case (table MAHNUNG).
#pragma once

#include "db/base/fieldmember.h"
#include "db/base/generatedtable.h"
#include "db/base/table_schema.h"

// Gives each column of a dunning letter a member, declared here in the same order as in the file.
// All are plain Field members, so values are converted where they are used, as forEachOfInvoice
// does with toText().
class dbmahnung_VO : public db::GeneratedTable {
public:
    static const db::TableSchema& schema();
    explicit dbmahnung_VO(const QString& file = {}, std::optional<bool> share = {},
                          std::optional<bool> readOnly = {}, const QString& driver = {},
                          Where at = Where::here());

    // Drawn by AppendNewLetter. The leading zeros matter: without them "10" would sort before "9"
    // in a character index.
    db::Field MAHN_ID{this, "MAHN_ID"};
    db::Field BEZAHLT{this, "BEZAHLT"};
    db::Field ST_ST{this, "ST_ST"};
    db::Field STUFE{this, "STUFE"};
    db::Field T_STUFE{this, "T_STUFE"};
    db::Field MAHNGEB{this, "MAHNGEB"};
    db::Field BE_STATUS{this, "BE_STATUS"};
    db::Field BE_FLAG{this, "BE_FLAG"};
    // Key of tag M05. forEachOfInvoice passes both this value and the wanted number through
    // db::numberKey before comparing them.
    db::Field RECHNR{this, "RECHNR"};
    db::Field R_STUFE{this, "R_STUFE"};
    db::Field RECHDAT{this, "RECHDAT"};
    db::Field KUNNR{this, "KUNNR"};
    db::Field KUNDENNAME{this, "KUNDENNAME"};
    db::Field RECHSUMME{this, "RECHSUMME"};
    db::Field I_ZAHLT{this, "I_ZAHLT"};
    db::Field I_DIFF{this, "I_DIFF"};
    db::Field FRIST_AB{this, "FRIST_AB"};
    // Three digits wide, so at most 999; TAG_BEZ below has two and ends at 99.
    db::Field TAGE{this, "TAGE"};
    db::Field TAG_BEZ{this, "TAG_BEZ"};
    db::Field M_DATUM{this, "M_DATUM"};
    db::Field M_PRN{this, "M_PRN"};
    db::Field VORLAGE{this, "VORLAGE"};
    db::Field TITEL{this, "TITEL"};
    db::Field ANREDE{this, "ANREDE"};
    db::Field V_TEXT{this, "V_TEXT"};
    db::Field N_TEXT{this, "N_TEXT"};
    db::Field BEMERK{this, "BEMERK"};
    db::Field I_DATUM{this, "I_DATUM"};
    db::Field I_BEMERK{this, "I_BEMERK"};
    db::Field REAL_VAR{this, "REAL_VAR"};
};
