// The form of the notebook export dialog.
#pragma once

#include "platform/gui/dialog_window.h"

class DLGEXPORT_VO : public platform::gui::ModalDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

protected:
    explicit DLGEXPORT_VO(QWidget* owner);
};
