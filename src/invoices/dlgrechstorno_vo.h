// The form of the cancellation dialog: the date field and the three buttons.
#pragma once

#include "shell/data_dialog.h"

class DLGRECHSTORNO_VO : public DataDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

protected:
    explicit DLGRECHSTORNO_VO(QWidget* owner);
};
