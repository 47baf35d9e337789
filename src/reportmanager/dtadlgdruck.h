// The report manager's print dialog: the print definitions of a print request's scope; the print
// button runs the current one to the preview or the printer. It prints no document templates,
// writes no PDF file, sets no margins and knows no alternative report.
#pragma once

#include "platform/report/kit_report.h"
#include "reportmanager/dtadlgdruck_vo.h"
#include "shell/print_request.h"

namespace reportmanager {

class DTADLGDRUCK : public DTADLGDRUCK_VO {
    Q_OBJECT
public:
    DTADLGDRUCK(::WINSHELL* owner, const PrintRequest& request);

    // The print button: the current definition's special print, else its report.
    void PSHDRUCKEN();
    void PSHENDE();
    // The one special print a definition may name (D_DBF_NAME): a test of the road to it.
    void PRNTEST();

    const PrintRequest& aDruckWerte() const { return m_request; }
    // The run of the last print press passed its checks and made no error.
    bool lDruckOK() const { return m_druckOK; }

private:
    void showScope();

    PrintRequest m_request;
    bool m_druckOK = true;
    platform::report::PtrDevice m_printer;
};

} // namespace reportmanager
