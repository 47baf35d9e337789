// The report manager's about window: title, a line that scrolls to the left, the version, the
// machine's memory figures and the data folder.
#pragma once

#include "reportmanager/dlgabout_vo.h"

#include <QTimer>

namespace reportmanager {

class DLGABOUT : public DLGABOUT_VO {
    Q_OBJECT
public:
    explicit DLGABOUT(QWidget* owner);

    // Fills the figures, then shows the window modally.
    void SHOW();
    void PSHOK();
    // One step of the scrolling line: its text moves one character to the left.
    void TIMER();
    // The scrolling line's whole text.
    static QString informationLine();

protected:
    // Enter does nothing here; Escape closes like OK.
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QTimer m_timer;
    int m_position = 1;
};

} // namespace reportmanager
