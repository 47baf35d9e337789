// The first-user dialog's form.
#pragma once

#include "platform/gui/dialog_window.h"

class DDLGUSERERTST_VO : public platform::gui::ModalDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

    QString SLEUSER() const;
    QString SLEPW() const;
    QString SLEPW1() const;

protected:
    explicit DDLGUSERERTST_VO(QWidget* owner);
    // Expects the name of a line edit from spec(); the three getters are built on it.
    QString text(const char* edit) const;
};
