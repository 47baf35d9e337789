// The form of the price-change dialog.
#pragma once

#include "shell/data_dialog.h"

class DLGARTIKELANGLEICH_VO : public DataDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

protected:
    explicit DLGARTIKELANGLEICH_VO(QWidget* owner);
};
