// The from/to dates of a print of several invoices at once. "OK" takes a range when at least one
// date is given and the start is not after the end (an empty date counts as the earliest), so an
// empty start means everything up to the end; anything else keeps the dialog open, the focus on the
// start. The print-selection dialog reaches it as its date-range picker.
#pragma once

#include "invoices/re_dlgrevonbis_vo.h"
#include "print/date_range_picker.h"

class DLGREVONBIS : public RE_DLGREVONBIS_VO, public DateRangePicker {
    Q_OBJECT
public:
    explicit DLGREVONBIS(QWidget* owner);

    int Show() override { return RE_DLGREVONBIS_VO::Show(); }
    int WAHL() const override { return m_wahl; }
    platform::runtime::Date VON() const override { return m_von; }
    platform::runtime::Date BIS() const override { return m_bis; }

    void PSHOK();
    void PSHABBRUCH();

private:
    int m_wahl = 0;
    platform::runtime::Date m_von;
    platform::runtime::Date m_bis;
};
