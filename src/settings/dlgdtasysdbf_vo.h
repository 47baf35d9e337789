// The form of the system settings dialog "Programmgrunddaten": the tab control with its four pages
// over one settings record, "?" and "&OK"; no cancel button.
#pragma once

#include "db/base/dbsysdbf.h"
#include "shell/child_data_dialog.h"

class TABGRUNDDATEN;
class TABPFAD_PDF;

class DLGDTASYSDBF_VO : public ChildDataDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();
    // What the phone, fax and mobile numbers of the company page take.
    static constexpr int kPhoneWidth = 30;

    dbSYSdbf& sysdbf() const { return static_cast<dbSYSdbf&>(*table()); }
    TABGRUNDDATEN& grunddaten() const { return *m_grunddaten; }
    TABPFAD_PDF& pfadPdf() const { return *m_pfadPdf; }

protected:
    explicit DLGDTASYSDBF_VO(WINSHELL* owner);

private:
    TABGRUNDDATEN* m_grunddaten;
    TABPFAD_PDF* m_pfadPdf;
};
