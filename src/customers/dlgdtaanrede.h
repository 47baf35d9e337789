// The salutations dialog: the salutation table in an editable grid, each salutation with its letter
// salutation and whether that stands alone; new and delete on the buttons (SmallTableDialog).
#pragma once

#include "customers/dtaanrede_vo.h"

class DLGDTAANREDE : public SmallTableDialog {
    Q_OBJECT
public:
    explicit DLGDTAANREDE(QWidget* owner);
};
