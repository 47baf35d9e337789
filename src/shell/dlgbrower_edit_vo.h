// The column-layout dialog's form.
#pragma once

#include "platform/gui/dialog_window.h"

class DLGBROWER_EDIT_VO : public platform::gui::ModalDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

protected:
    // Protected, since the handlers for the buttons come from the derived dialog.
    explicit DLGBROWER_EDIT_VO(QWidget* owner);
};
