// Form of the surcharge and discount dialog: which positions change, the sign, the percentage,
// "Berechne/Ende" and "Abbruch".
#pragma once

#include "platform/gui/dialog_window.h"

class DLGZU_AB_VO : public platform::gui::ModalDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

protected:
    explicit DLGZU_AB_VO(QWidget* owner);
};
