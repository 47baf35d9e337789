// The dunning settings: the levels of "M_Frist.dbf" (payment reminder and dunning letters 1 to 3)
// with the days after which each falls due, the days its letter gives for payment, its fee, whether
// it is produced, its tone and per tone the subject line and the texts of its letters. A list of
// the levels and four pages of the current level; edits are stored when another page is selected
// and when the window closes. The window neither adds nor deletes levels. Opened by the main
// window's "Brieftexte bei Mahnschreiben", as often as asked, without registering with it.
#pragma once

#include "shell/data_dialog.h"

class DTADLGMAHNEINSTELL : public DataDialog {
    Q_OBJECT
public:
    explicit DTADLGMAHNEINSTELL(QWidget* owner);

    // "?:" on "Grunddaten": stores the level, then sets its tone from the pick list; a cancelled
    // pick leaves the tone as it was.
    void PSHVORLAGE();
    // "Fenster schließen".
    void PSHABBRUCH();
};
