// The move of the data or pictures folder to another place, run after the main window has closed
// and every table is closed; the program ends afterwards and finds the folder anew at its next start.
#pragma once

#include "admin/ddlgdatenpfadbewegen_vo.h"

class DDLGDATENPFADBEWEGEN : public DDLGDATENPFADBEWEGEN_VO {
    Q_OBJECT
public:
    // `kind`: "DATEN" moves the data folder, "BILDER" the pictures folder.
    DDLGDATENPFADBEWEGEN(QWidget* owner, const QString& kind);

    void SHOW() { runModal(); }

    void PSHDATENORDNER();
    void PSHVERSCHIEBEN();
    void PSHHILFE();
    void PSHOK();

private:
    void enableMove(bool enabled);

    QString m_section;  // of the settings file: "DBF" or "BILDER"
};

// The maintenance step after the message loop for the request "DATENPFADVERSCHIEBEN" ("DATEN") or
// "BILDERPFADVERSCHIEBEN" ("BILDER"): shows the folder move until it closes.
// Requires: every table closed, this station's slot given back.
void runFolderMove(const QString& kind);
