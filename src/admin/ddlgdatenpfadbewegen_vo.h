// The folder move's form.
#pragma once

#include "platform/gui/dialog_window.h"

// Gives the form's two paths as a getter and setter pair each; the protected constructor leaves
// creating a window to a derived dialog.
class DDLGDATENPFADBEWEGEN_VO : public platform::gui::ModalDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

    QString SLEQUELLE() const;
    void SLEQUELLE(const QString& value);
    QString SLEZIEL() const;
    void SLEZIEL(const QString& value);

protected:
    explicit DDLGDATENPFADBEWEGEN_VO(QWidget* owner);
};
