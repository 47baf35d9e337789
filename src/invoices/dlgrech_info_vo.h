// The form of the turnover overview: counts and sums of paid, partly paid and unpaid invoices,
// the open and the booked amounts, the currency, the period and the buttons of the five lists.
#pragma once

#include "shell/data_dialog.h"

class DLGRECH_INFO_VO : public DataDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

protected:
    explicit DLGRECH_INFO_VO(QWidget* owner);
};
