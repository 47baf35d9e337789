// The data takeover's form.
#pragma once

#include "platform/gui/dialog_window.h"

// Offers the form's path field and its three exception boxes as pairs of getter and setter under
// the control's own name. The protected constructor means only a derived dialog, which adds the
// button handlers, can be created.
class DDLGTELV_UPDATE_ALTVER_VO : public platform::gui::ModalDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

    QString SLEPFAD() const;
    void SLEPFAD(const QString& value);
    bool CHB_KEINE_AENDERUNG_NEUE_REP() const;
    void CHB_KEINE_AENDERUNG_NEUE_REP(bool checked);
    bool CHB_KEINE_AENDERUNG_NEUE_PRN_DBF() const;
    void CHB_KEINE_AENDERUNG_NEUE_PRN_DBF(bool checked);
    bool CHB_KEINE_AENDERUNG_NEUE_GRAFIK() const;
    void CHB_KEINE_AENDERUNG_NEUE_GRAFIK(bool checked);

protected:
    explicit DDLGTELV_UPDATE_ALTVER_VO(QWidget* owner);
};
