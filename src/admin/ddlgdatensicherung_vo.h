// The data backup's form.
#pragma once

#include "platform/gui/dialog_window.h"

class DDLGDATENSICHERUNG_VO : public platform::gui::ModalDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

    QString SLEPFAD() const;
    void SLEPFAD(const QString& value);
    // The kind of backup chosen: "rdb1", "rdb2" or "rdb3".
    QString RADIOBUTTONGROUP1() const;
    void RADIOBUTTONGROUP1(const QString& value);

protected:
    explicit DDLGDATENSICHERUNG_VO(QWidget* owner);
};
