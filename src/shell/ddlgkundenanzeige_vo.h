// The form of the customer display.
#pragma once

#include "shell/data_dialog.h"

class DDLGKUNDENANZEIGE_VO : public DataDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

protected:
    explicit DDLGKUNDENANZEIGE_VO(QWidget* owner);
};
