// The column-layout dialog: which columns a grid shows, in which order and with which captions,
// for the user's own layout or the window's general one.
#pragma once

#include "shell/dlgbrower_edit_vo.h"
#include "shell/feldanzeige_browser.h"

#include <memory>

namespace platform::gui {
class GridArrayServer;
}
class StandardGrid;

class DLGBROWER_EDIT : public DLGBROWER_EDIT_VO {
    Q_OBJECT
public:
    DLGBROWER_EDIT(QWidget* owner, const QString& fenster);
    ~DLGBROWER_EDIT() override;

    void PSHOK();
    void PSH1XRUNTER();
    void PSH1XRAUF();
    void PSHSTANDARD();
    void PSHWECHSELMODUS();

    const QString& mode() const { return m_modus; }
    platform::gui::GridArrayServer& editingTable() { return *m_tabelle; }

private:
    void INITGRID();
    void showLayout();
    void setTemplateMark();
    int folge() const;
    void setFolge(int value);

    std::unique_ptr<FELDANZEIGE_BROWSER> m_layout;
    std::unique_ptr<platform::gui::GridArrayServer> m_tabelle;
    QString m_fenster;
    QString m_modus;
};
