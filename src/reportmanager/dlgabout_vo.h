// The report manager's about window: its form.
#pragma once

#include "platform/gui/dialog_window.h"

namespace reportmanager {

class DLGABOUT_VO : public platform::gui::ModalDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

protected:
    explicit DLGABOUT_VO(QWidget* owner);
};

} // namespace reportmanager
