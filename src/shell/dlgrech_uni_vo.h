// The print-options dialog's form: nine check boxes of the document's parts, the report choice and
// the three outputs (printer, preview, PDF file).
#pragma once

#include "platform/gui/dialog_window.h"

class DLGRECH_UNI_VO : public platform::gui::ModalDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

protected:
    explicit DLGRECH_UNI_VO(QWidget* owner);
};
