// The about window: title, version and the running program's figures.
#pragma once

#include "shell/dlgabout_vo.h"

class DLGABOUT : public DLGABOUT_VO {
    Q_OBJECT
public:
    explicit DLGABOUT(QWidget* owner);

    // Fills the figures, then shows the window modally.
    void SHOW();
    void PSHOK();

protected:
    // Enter does nothing here; Escape closes like "Schließen".
    void keyPressEvent(QKeyEvent* event) override;
};
