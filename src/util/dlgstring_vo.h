// Form of the text input: label, description, warning line, five input fields of different
// widths lying on one spot, OK and ABBRUCH.
#pragma once

#include "platform/gui/dialog_window.h"
#include "platform/gui/field_edit.h"

#include <QLabel>
#include <QPushButton>
#include <array>

class dlgString_VO : public platform::gui::ModalDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();
    explicit dlgString_VO(QWidget* owner);

    QLabel* const oDCTXT;
    QLabel* const oDCTXTINFO;
    QLabel* const oDCBESCHREIBUNG;
    // SLE5, SLE10, SLE15, SLE20, SLE25
    const std::array<platform::gui::FieldEdit*, 5> oDCSLE;
    QPushButton* const oDCpshOK;
    QPushButton* const oDCpshAbbruch;
};
