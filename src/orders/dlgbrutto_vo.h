// Form of the gross and net price helper: the purchase row and the sales row, each net + VAT =
// gross with the rate and the currency, and the buttons "&Abbruch", "&Rechnen" and
// "Berechne und  &Ende".
#pragma once

#include "platform/gui/dialog_window.h"

class DLGBRUTTO_VO : public platform::gui::ModalDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

protected:
    explicit DLGBRUTTO_VO(QWidget* owner);
};
