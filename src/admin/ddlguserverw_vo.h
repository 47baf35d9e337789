// The user administration's form.
#pragma once

#include "platform/gui/dialog_window.h"

class DDLGUSERVERW_VO : public platform::gui::ModalDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

    // Both overloads go straight to the check box; this class keeps no copy of its state.
    bool CHKRECHTBENUTZERVERWALTUNG() const;
    void CHKRECHTBENUTZERVERWALTUNG(bool value);

protected:
    explicit DDLGUSERVERW_VO(QWidget* owner);
};
