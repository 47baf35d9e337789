// The form of the notebook import dialog.
#pragma once

#include "platform/gui/dialog_window.h"

class DLGIMPORT_VO : public platform::gui::ModalDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

protected:
    explicit DLGIMPORT_VO(QWidget* owner);
};
