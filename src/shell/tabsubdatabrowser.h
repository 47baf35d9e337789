// The list grid of a sub-window on a tab page (the positions of the current record): a double
// click asks the data window to edit the position, and every change of the current position is
// reported to it with the record number and the position's article number.
#pragma once

#include "platform/gui/gridbrowser.h"

#include <QPointer>
#include <cstdint>

class TABSUBDATABROWSER : public platform::gui::GridBrowser {
    Q_OBJECT
public:
    TABSUBDATABROWSER(QWidget* subWindow, QObject* dataWindow);

    void CELLDOUBLECLICK();

protected:
    // After the grid's own handling: SENDREC(record number, A_ART_NR) when the position changed.
    void sourceChanged(bool rowsChanged) override;

private:
    QPointer<QObject> m_dataWindow;
    std::uint32_t m_recno = 0;
};
