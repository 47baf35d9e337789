// The form of the VAT exchange dialog.
#pragma once

#include "shell/data_dialog.h"

class DLGMWSTARTIKEL_VO : public DataDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

protected:
    explicit DLGMWSTARTIKEL_VO(QWidget* owner);
};
