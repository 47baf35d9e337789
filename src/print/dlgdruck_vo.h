// The page-margin dialog's form: a page with the four margin edits around it.
#pragma once

#include "platform/gui/dialog_window.h"

class DLGDRUCK_VO : public platform::gui::ModalDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

protected:
    explicit DLGDRUCK_VO(QWidget* owner);
};
