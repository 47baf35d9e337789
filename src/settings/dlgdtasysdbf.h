// The system settings dialog "Programmgrunddaten": edits the one settings record that all stations
// share. Bound controls keep what the user types; the counters, defaults and folders are written by
// their commands under the record lock; the PDF file-name templates are stored as the dialog closes.
// Opened by the main menu's "&System Grundwerte", beside the main window, as its registered child.
#pragma once

#include "settings/dlgdtasysdbf_vo.h"
#include "shell/dtadlgbestaetigung.h"

class DLGDTASYSDBF : public DLGDTASYSDBF_VO {
    Q_OBJECT
public:
    explicit DLGDTASYSDBF(WINSHELL* owner);

    // The counters: the last invoice and delivery-note numbers given out, asked for in the text
    // input and stored as nine digits; a cancelled input keeps the counter as it is stored then
    // (another station may have drawn numbers meanwhile), in that form.
    void PSHRECHNO();
    void PSHLIEFER();
    // The default VAT rate from the VAT rates, and the default unit from the units; a cancelled pick
    // keeps the value stored then and shows it.
    void PSHMWST();
    void PSHEINHEIT();
    // Writes what was typed, then opens the calculation warnings.
    void PSHWARNUNG();
    // Writes what was typed, then runs the dunning run at once, whatever the automatic switch says.
    void PSHMAHNSTART();
    // The order-confirmation template in its editor.
    void PSHBESTAETIGUNG() { DTADLGBESTAETIGUNG::editTemplate(this); }
    // The folder choice of each document kind's PDF files.
    void PSHPDFANGEBOTSPFAD() { DATEIPFAD(QStringLiteral("S_PDFAPFAD")); }
    void PSHPDFBESTAETIGUNGSPFAD() { DATEIPFAD(QStringLiteral("S_PDFBPFAD")); }
    void PSHPDFLIEFERSCHEINPFAD() { DATEIPFAD(QStringLiteral("S_PDFLPFAD")); }
    void PSHPDFZEZEDAZOSPFAD() { DATEIPFAD(QStringLiteral("S_PDFRPFAD")); }
    // Lets the user choose a folder; one that exists and can be written to is stored in the field,
    // after what was typed has been written.
    void DATEIPFAD(const QString& field);
    // Stores each file-name template the user changed. A template longer than its field is refused
    // with a box, and nothing is stored: false.
    bool SAVECHANGES();

protected:
    bool mayClose() override { return SAVECHANGES(); }

private:
    void editCounter(const QString& field, const QString& caption, const QString& label);
};
