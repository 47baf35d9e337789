// The login dialog's form.
#pragma once

#include "platform/gui/dialog_window.h"

class DDLGPW_VO : public platform::gui::ModalDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

    QString SLEUSER() const;
    void SLEUSER(const QString& value);
    QString SLEPW() const;
    void SLEPW(const QString& value);

protected:
    // Protected, so that the form is only created as part of a derived dialog such as DDLGPW.
    explicit DDLGPW_VO(QWidget* owner);
};
