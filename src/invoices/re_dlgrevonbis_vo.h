// The form of the from/to date dialog of invoice prints.
#pragma once

#include "shell/data_dialog.h"

class RE_DLGREVONBIS_VO : public DataDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

protected:
    explicit RE_DLGREVONBIS_VO(QWidget* owner);
};
