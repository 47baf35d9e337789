// The form of the quick customer entry.
#pragma once

#include "db/master/dbkunden.h"
#include "shell/data_dialog.h"

class DTADLGKUN_SUCHE_NEU_VO : public DataDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

    dbkunden& kunden() const { return static_cast<dbkunden&>(*table()); }

protected:
    explicit DTADLGKUN_SUCHE_NEU_VO(QWidget* owner);
};
