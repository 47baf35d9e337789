// The form of the calculation warnings "Berechnungsmodule": four check boxes, OK and Abbruch.
#pragma once

#include "platform/gui/dialog_window.h"

class DLGBERECHNE_WARNUNG_VO : public platform::gui::ModalDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

protected:
    explicit DLGBERECHNE_WARNUNG_VO(QWidget* owner);
};
