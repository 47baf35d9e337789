// The print definitions "SysDruck.DBF" of the data folder.
#pragma once

#include "db/settings/dbsysdruck_vo.h"
#include "db/settings/sysdruckscope.h"

#include <QStringList>

class dbSysDruck : public dbSYSDRUCK_VO {
public:
    explicit dbSysDruck(std::optional<bool> share = {}, std::optional<bool> readOnly = {}, const QString& driver = {},
                        Where at = Where::here());

    // Orders by the scope's tag and limits the records to the scope's active ones; ends on the first.
    bool SelectScope(const db::SysDruckScope& scope);
    // Switches the current record between active and passive in the scope's field, under the record
    // lock; false (and no change) when the scope switches nothing or the lock is refused.
    bool SwitchStatus(const db::SysDruckScope& scope);
    // On: D_IST_NEU true and D_REP_NEU the alternative name of D_REP_NAME for this program version;
    // off: false and an empty name. Under the record lock; false when it is refused.
    bool SetAlternativeReport(bool on);

    // The document kinds ("ANGEBOT", "BESTAETIGUNG", "LIEFERSCHEIN", "RECHNUNG") that the print
    // definitions name as their template kind, one entry per definition, in record order; a table
    // of its own is opened and closed.
    static QStringList PRUEFEDRUCKBUTTON();
};
