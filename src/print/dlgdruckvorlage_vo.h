// The template-kind dialog's form: the description of a print definition and the document kinds
// of which it may be the template print.
#pragma once

#include "platform/gui/dialog_window.h"

class DLGDRUCKVORLAGE_VO : public platform::gui::ModalDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

protected:
    explicit DLGDRUCKVORLAGE_VO(QWidget* owner);
};
