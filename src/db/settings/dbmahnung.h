// The dunning letters "Mahnung.dbf" of the data folder.
#pragma once

#include "db/settings/dbmahnung_vo.h"
#include "platform/runtime/date.h"

#include <functional>

class dbMahnung : public dbmahnung_VO {
public:
    explicit dbMahnung(std::optional<bool> share = {}, std::optional<bool> readOnly = {}, const QString& driver = {},
                       Where at = Where::here());

    // Appends a letter with the next MAHN_ID (see db::appendNumbered): the new record is current and
    // the file lock held until the caller commits and unlocks. Empty when nothing was appended.
    // `after`: the number drawn last by a caller that has kept the file lock since.
    QString AppendNewLetter(std::optional<qint64> after = {});

    // Visits the entries of the invoice `rechnum` in the order they were made (tag M05, notifications
    // suspended) until `visit` returns false. The table stands where the walk ended.
    void forEachOfInvoice(const QString& rechnum, const std::function<bool(dbMahnung&)>& visit);

    // A level's text after the amounts with every "##zd##", then every "##ZD##", replaced by the
    // payment deadline as dd.mm.yyyy; other spellings of the placeholder stay.
    static QString ReplaceDeadline(const QString& text, platform::runtime::Date deadline);
};
