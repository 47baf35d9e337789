// Whether old invoices are to be deleted, and up to which date: "JA LÖSCHE AB..." asks for the
// cut-off date, which must lie before today, and ends the dialog with it and the state of the
// option for invoices without a booking date; "Keine Altrechnugen LÖSCHEN" ends it with nothing
// chosen. The focus starts on the button that deletes nothing.
#pragma once

#include "invoices/dlgrechdel_vo.h"
#include "platform/runtime/date.h"

class DLGRECHDEL : public DLGRECHDEL_VO {
    Q_OBJECT
public:
    DLGRECHDEL(QWidget* owner, const QString& text);

    bool WAHL() const { return m_wahl; }
    platform::runtime::Date VON() const { return m_von; }
    bool OHNEBUCH() const { return m_ohneBuch; }

    void PSHOK();
    void PSHABBRUCH();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_wahl = false;
    platform::runtime::Date m_von;
    bool m_ohneBuch = false;
};
