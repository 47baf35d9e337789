// The form of the question whether to delete old invoices: the caller's text in red, the option
// for invoices without a booking date, "JA LÖSCHE AB...", "?" and "Keine Altrechnugen LÖSCHEN".
#pragma once

#include "shell/data_dialog.h"

class DLGRECHDEL_VO : public DataDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

protected:
    explicit DLGRECHDEL_VO(QWidget* owner);
};
