// The form of the dunning-fee booking: the level and its fee above, the booking date and the fee
// to book below, each amount with the invoice's currency beside it.
#pragma once

#include "shell/data_dialog.h"

class DLGMAHNGEBUEHRBUCHEN_VO : public DataDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

protected:
    explicit DLGMAHNGEBUEHRBUCHEN_VO(QWidget* owner);
};
