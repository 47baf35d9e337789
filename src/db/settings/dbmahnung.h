// The dunning letters "Mahnung.dbf" of the data folder.
#pragma once

#include "db/settings/dbmahnung_vo.h"
#include "platform/runtime/date.h"

class dbMahnung : public dbmahnung_VO {
public:
    explicit dbMahnung(std::optional<bool> share = {}, std::optional<bool> readOnly = {}, const QString& driver = {},
                       Where at = Where::here());

    // Appends a letter with the next MAHN_ID (see db::appendNumbered): the new record is current and
    // the file lock held until the caller commits and unlocks. Empty when nothing was appended.
    QString AppendNewLetter();

    // A level's text after the amounts with every "##zd##", then every "##ZD##", replaced by the
    // payment deadline as dd.mm.yyyy; other spellings of the placeholder stay.
    static QString ReplaceDeadline(const QString& text, platform::runtime::Date deadline);
};
