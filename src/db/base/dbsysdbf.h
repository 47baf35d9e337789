// The settings table "SYSdbf.DBF" of the data folder.
#pragma once

#include "db/base/dbsysdbf_vo.h"

class dbSYSdbf : public dbSysDBF_VO {
public:
    explicit dbSYSdbf(std::optional<bool> share = {}, std::optional<bool> readOnly = {}, const QString& driver = {},
                      Where at = Where::here());

    // S_LEER10: the version of the data, in the form of the program version.
    static constexpr const char* kDataVersion = "S_LEER10";
};
