// The review of new dunning entries: every entry the dunning run wrote with a blank processing
// flag, one by one, with its invoice data, the letter's date, deadline, salutation, fee and texts.
// The user prints the letter, puts the entry aside, deletes it, excludes the invoice from dunning
// or turns a reminder into dunning letter 1. Decisions are status words until the window closes;
// the closing pass then finishes printed entries ("F"), marks excluded invoices (I_MWST 9.999) and
// deletes dropped entries. Opened by the main window's dunning choice, as often as asked, without
// registering with it.
#pragma once

#include "dunning/dunning_entries_dialog.h"

class DTADLGMAHNNEU : public dunning::DunningEntriesDialog {
    Q_OBJECT
public:
    // Selector 1: the new entries only (the main window always passes 1).
    explicit DTADLGMAHNNEU(QWidget* owner, int selector = 1);

    // "Vorlage": the texts of a chosen tone for the entry's level, the deadline filled in.
    void PSHVORLAGE();
    // "Mahnung drucken": warns when an earlier letter of the invoice is still undecided, prints the
    // letter and sets "wurde gedruckt".
    void PSHDRUCKEN();
    void PSHSPAETER();
    void PSHNICHTMAHNEN();
    // "Erinnerung --> Mahnung 1": the reminder becomes dunning letter 1, its invoice marked 1.111
    // with today's letter-1 date; both records are written under their locks, or neither.
    void PSHERINMAHN();
    void PSHMAHNRUECK();
    void PSHLOESCHEN();

    // Whether another new entry of the current invoice has level `level`; says so in a box.
    bool M_CHECK(const QString& level);
    // False when a new entry of the current invoice with a level below `level` is undecided (its
    // status empty).
    bool D_CHECK(const QString& level);

private:
    bool ERINN_MAHN_TEXT();
    void closingPass() override;
    void followRecord() override;
    void followPage(int index) override;
    // Excludes the invoice from dunning (I_MWST 9.999); false when it is not found or not locked.
    static bool excludeInvoice(const QString& rechnr);
};
