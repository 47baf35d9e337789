// The holiday editor: the fixed-date holidays of "Feier.DBF" (day, month, description) in an
// editable grid, with new and delete on the buttons. A data folder without the table gets an empty
// one when the editor opens. Registered with the main window while it is open.
#pragma once

#include "dunning/dtadlgfeiertage_vo.h"

class DTADLGFEIERTAGE : public SmallTableDialog {
    Q_OBJECT
public:
    explicit DTADLGFEIERTAGE(QWidget* owner);
};
