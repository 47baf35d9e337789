// The event table "SysEvent.DBF" of the data folder.
#pragma once

#include "db/base/dbsysevent_vo.h"

class dbSysEvent : public dbSysEvent_VO {
public:
    explicit dbSysEvent(std::optional<bool> share = {}, std::optional<bool> readOnly = {}, const QString& driver = {},
                        Where at = Where::here());
};
