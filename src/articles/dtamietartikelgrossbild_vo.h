// The form of the full-size picture window.
#pragma once

#include "platform/gui/dialog_window.h"

class DTAMIETARTIKELGROSSBILD_VO : public platform::gui::ModalDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

protected:
    explicit DTAMIETARTIKELGROSSBILD_VO(QWidget* owner) : ModalDialog(spec(), owner) {}
};
