// The fixed-date public holidays "Feier.DBF" of the data folder: day and month, valid every year.
// The file comes with the data folder; the system never creates it.
#pragma once

#include "db/master/dbfeier_vo.h"
#include "platform/runtime/date.h"

#include <vector>

class dbFeier : public dbFeier_VO {
public:
    explicit dbFeier(std::optional<bool> share = {}, std::optional<bool> readOnly = {}, const QString& driver = {},
                     Where at = Where::here());

    // The holidays of `year`, in date order, each once: every record from the top whose TAG is not
    // empty and whose TAG "." MONAT "." year (day and month trimmed) is a date. None when the table
    // is not open.
    std::vector<platform::runtime::Date> holidays(int year);
};
