// The header and footer texts of the printed documents: the one record of KOPF_FUS, one page per
// document kind, and the commands that open the kinds' logo bitmaps of the data folder in the
// desktop's picture editor. What the user types is written as the dialog closes. Opened by the main
// menu's "&Kopf/Fuß bei Angebot, Rechnung u. Mahnung", beside the main window, as its registered child.
#pragma once

#include "settings/dlgdtakopffuss_vo.h"
#include "shell/dtadlgbestaetigung.h"

class DLGDTAKOPFFUSS : public DLGDTAKOPFFUSS_VO {
    Q_OBJECT
public:
    explicit DLGDTAKOPFFUSS(WINSHELL* owner);

    // The logos: A offer, R invoice, L delivery note, M reminder; K small header, G header, F footer.
    void PSHA_K_LOGO();
    void PSHA_G_LOGO();
    void PSHA_F_LOGO();
    void PSHR_K_LOGO();
    void PSHR_G_LOGO();
    void PSHR_F_LOGO();
    void PSHL_F_LOGO();
    void PSHM_G_LOGO();
    void PSHM_F_LOGO();
    // The order-confirmation template in its editor.
    void PSHBESTAETIGUNG() { DTADLGBESTAETIGUNG::editTemplate(this); }
};
