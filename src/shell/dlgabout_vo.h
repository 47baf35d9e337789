// The about window's form.
#pragma once

#include "platform/gui/dialog_window.h"

class DLGABOUT_VO : public platform::gui::ModalDialog {
    Q_OBJECT
public:
    // Static, so the constructor can pass it to ModalDialog before the object exists.
    static const platform::gui::FormSpec& spec();

protected:
    explicit DLGABOUT_VO(QWidget* owner);
};
