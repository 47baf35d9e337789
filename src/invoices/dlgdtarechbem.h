// The payment-term texts: the texts the invoice register offers for its payment term, one per
// record in record order, in an editable grid; new and delete on the buttons (SmallTableDialog).
#pragma once

#include "invoices/dlgdtarechbem_vo.h"

class DLGDTARECHBEM : public SmallTableDialog {
    Q_OBJECT
public:
    explicit DLGDTARECHBEM(QWidget* owner);
};
