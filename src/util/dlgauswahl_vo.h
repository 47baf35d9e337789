// Form of the pick list: one list (sorted or unsorted, lying on one spot) and OK / Abbruch.
#pragma once

#include "platform/gui/dialog_window.h"
#include "platform/gui/list_box.h"

#include <QPushButton>

class dlgAuswahl_VO : public platform::gui::ModalDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();
    explicit dlgAuswahl_VO(QWidget* owner);

    QPushButton* const oDCpshOK;
    QPushButton* const oDCpshAbbruch;
    platform::gui::ListBox* const oDCLSTAW1;
    platform::gui::ListBox* const oDCLSTAW2;
};
