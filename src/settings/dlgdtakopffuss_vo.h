// The form of the header and footer dialog "KOPF - FUß  / Rechnung und Angebot": the tab control with
// the pages of offers, invoices, delivery notes and reminders over the one record of KOPF_FUS.
#pragma once

#include "db/settings/dbkopf_fus.h"
#include "shell/child_data_dialog.h"

class DLGDTAKOPFFUSS_VO : public ChildDataDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

    dbKopf_Fus& kopfFus() const { return static_cast<dbKopf_Fus&>(*table()); }

protected:
    explicit DLGDTAKOPFFUSS_VO(WINSHELL* owner);
};
