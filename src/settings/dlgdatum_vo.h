// The form of the date check: today's date, the question and the buttons "Stimmt" and "Stimmt nicht".
#pragma once

#include "platform/gui/dialog_window.h"

class DLGDATUM_VO : public platform::gui::ModalDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

protected:
    explicit DLGDATUM_VO(QWidget* owner);
};
