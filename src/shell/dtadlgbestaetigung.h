// The order-confirmation editor: title, date, head and foot text of one record of the confirmation
// table, the template ("000000000", caption "Bestätigungsvorlage") or an invoice's confirmation
// ("Bestätigung für :" and the number). It makes no record: the caller hands it the record number.
// "OK", Escape and the close box end it; what was typed is written into the record.
#pragma once

#include "shell/re_dtadlgbestaetigung_vo.h"

class DTADLGBESTAETIGUNG : public RE_DTADLGBESTAETIGUNG_VO {
    Q_OBJECT
public:
    DTADLGBESTAETIGUNG(QWidget* owner, const QString& rechnum, std::uint32_t recno);

    // The settings' editor of the template: the "000000000" record, found by its number and made
    // with its first texts when there is none. Nothing opens when it can be neither found nor made.
    static void editTemplate(QWidget* owner);

    void PSHOK();
};
