// The header and footer texts "KOpf_Fus.dbf" of the data folder: one record, reached by GoTop.
#pragma once

#include "db/settings/dbkopf_fus_vo.h"
#include "db/settings/kopffusoptions.h"

class dbKopf_Fus : public dbKopf_Fus_VO {
public:
    explicit dbKopf_Fus(std::optional<bool> share = {}, std::optional<bool> readOnly = {}, const QString& driver = {},
                        Where at = Where::here());

    // Appends a blank record when no live record is left (a deleted one counts as none), so the
    // system is never without its record until the next pack. Ends on the first record.
    bool EnsureRecord();

    // The print options of a document kind from the first record; defaults without a record.
    db::KopfFusOptions::Flags ReadOptions(const QString& kind);
    // Dunning letters go to the preview when RF_02 begins with "JA" in any case.
    bool PreviewWanted();
    // Writes the kind's options under the record lock (delivery notes also into RK_05; dunning
    // letters also RF_02, "JA" for the preview). Writes nothing when nothing changed; false when
    // there is no record, the kind is unknown or the lock was refused.
    bool SaveOptions(const QString& kind, const db::KopfFusOptions::Flags& options, bool preview = false);
};
