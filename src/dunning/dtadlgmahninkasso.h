// The collection cases: the entries the dunning run wrote for invoices handed over to debt
// collection (BE_FLAG "Z"). The user prints a case's collection letter, records the collection date
// and a remark, and marks cases done or deleted; the closing pass finishes the done ones ("E") and
// deletes the deleted ones. The invoice register is not touched: the invoice keeps its collection
// date, so the run never makes the case again. Opened modeless by the main window's dunning
// choice, as often as asked, without registering with it.
#pragma once

#include "dunning/dunning_entries_dialog.h"

class DTADLGMAHNINKASSO : public dunning::DunningEntriesDialog {
    Q_OBJECT
public:
    explicit DTADLGMAHNINKASSO(QWidget* owner);
    // A window still open when the main window goes settles its cases all the same.
    ~DTADLGMAHNINKASSO() override;

    // "Inkasso drucken": prints the collection letter of the case and sets "gedruckt".
    void PSHDRUCKEN();
    void PSHERLEDIGT();
    void PSHLOESCHEN();
    void PSHMAHNRUECK();

private:
    void closingPass() override;
    void followPage(int index) override;
};
