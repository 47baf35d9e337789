// The order confirmations "Bestaeti.dbf" of the data folder: the date lookup and the template that
// every new confirmation starts from.
#pragma once

#include "db/documents/dbbestaeti_vo.h"
#include "platform/runtime/date.h"

#include <QString>

class dbBestaeti : public dbBestaeti_VO {
public:
    explicit dbBestaeti(std::optional<bool> share = {}, std::optional<bool> readOnly = {}, const QString& driver = {},
                        Where at = Where::here());

    // The date of the first confirmation of the invoice in A01, or the empty date when the number is
    // blank or has none. The current order is restored, the record pointer stays on the record found.
    platform::runtime::Date GetBestaetigungsDatum(const QString& rechnum);

    // The invoice number the template carries.
    static const QString kTemplateNumber;
    // Moves to the template, found by its number in A01 and appended with its first texts when
    // there is none. The current order is restored; false when it could be neither found nor made.
    bool GoToTemplate();
    // Appends a confirmation of the invoice dated `today` with the template's title and texts and
    // stays on it. False, with nothing appended, when the template is out of reach.
    bool appendConfirmation(const QString& rechnum, platform::runtime::Date today);

private:
    bool findTemplate();
};
