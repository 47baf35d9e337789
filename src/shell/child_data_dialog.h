// A data dialog that stays open beside the main window (modeless): a registered child of the main
// window that opened it while it is open, so that the main window refuses to close; activating it
// makes it the active child. It ends through OK, Escape or the close box, and each way writes what
// was typed (SAVEWIN) after the window's own closing step (mayClose), which can keep it open. What
// other stations store in its record is shown when it gets the focus and while it is idle.
//
//   DLGDTAKOPFFUSS::DLGDTAKOPFFUSS(WINSHELL* owner)
//       : ChildDataDialog(DLGDTAKOPFFUSS_VO::spec(), owner, std::make_unique<dbKopf_Fus>()) {...}
//   shell.runCommand("KOPFFUSS") -> ChildDataDialog::open(new DLGDTAKOPFFUSS(&shell));
#pragma once

#include "shell/child_registration.h"
#include "shell/data_dialog.h"

class WINSHELL;

class ChildDataDialog : public DataDialog {
    Q_OBJECT
public:
    // Shows the dialog beside its owner; it deletes itself once it has ended.
    static void open(ChildDataDialog* dialog);

    // End the dialog; what was typed is kept.
    void PSHOK();
    void PSHABBRUCH();
    // Appends a blank record when the table holds none (records marked deleted count).
    void PSHNEU();

    void done(int result) override;

protected:
    ChildDataDialog(const platform::gui::FormSpec& spec, WINSHELL* owner, std::unique_ptr<DBGRUNDSERVER> table);

    // Runs before the dialog ends; false keeps it open (the window has told the user why).
    virtual bool mayClose() { return true; }

private:
    ChildRegistration m_registration;
};
