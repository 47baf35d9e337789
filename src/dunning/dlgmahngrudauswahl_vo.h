// The form of the dunning choice.
#pragma once

#include "platform/gui/dialog_window.h"

class DLGMAHNGRUDAUSWAHL_VO : public platform::gui::ModalDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

protected:
    explicit DLGMAHNGRUDAUSWAHL_VO(QWidget* owner);
};
