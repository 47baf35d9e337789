// The invoice register window: the invoices in a list with search as you type in six orders, and
// the current invoice on the edit page with its payments and the grid of its positions. A new
// invoice by hand takes the next invoice number and a customer of the customer file; positions come
// from the article picker, a DATANORM article, the quick slots or empty, are edited in the invoice
// position editor, moved, renumbered and deleted, and book their quantities into stock at once;
// discount, payment term, credit text and cancellation are set on the invoice; the serial numbers
// of a position are kept under its ident. After every change of positions or discount, and before
// printing, the invoice's totals are recomputed (AUF_RURI with "R", "R").
#pragma once

#include "db/documents/dbruri_art.h"
#include "documents/position_takeover.h"
#include "invoices/address_change.h"
#include "invoices/confirmation_actions.h"
#include "invoices/dtarechverw_vo.h"
#include "invoices/dunning_actions.h"
#include "platform/runtime/date.h"

#include <optional>

class DTARECHVERW : public DTARECHVERW_VO {
    Q_OBJECT
public:
    explicit DTARECHVERW(WINSHELL* owner, std::unique_ptr<dbRURIVerw> invoices = nullptr);

    // The window's positions (POSITIONEN), scoped to the current invoice.
    dbRuri_Art& positions() const { return static_cast<dbRuri_Art&>(positionTable()); }
    // The document kinds that have a template print, as read when the window opened.
    const QStringList& DRUCKVORLAGEN() const { return printKinds(); }

    // Printing: the print request "3_RURI_PAU_1" of the current invoice, its totals brought up to
    // date first; `kind` names the document to print at once ("RECHNUNG", "LIEFERSCHEIN").
    void PSHDRUCKEN() override { PSHDRUCKEN(QString()); }
    void PSHDRUCKEN(const QString& kind);
    void PSHDRUCKEZEZEDAZO() { PSHDRUCKEN(QStringLiteral("RECHNUNG")); }
    void PSHDRUCKELIEFERSCHEIN() { PSHDRUCKEN(QStringLiteral("LIEFERSCHEIN")); }

    // The turnover overview and the invoice lists.
    void PSHINFO();
    // A new invoice by hand for a picked customer.
    void PSHNEU();
    // The current invoice with its positions, stock, dunning records and confirmations, after a
    // question.
    void LOESCHEN();

    // Positions.
    void PSHARTPOS() override;
    void PSHARTDATA() override;
    void PSHLEERPOS() override;
    void PSHEDIT() override;
    void PSHBLITZPOS() override;
    void PSHART_LOESCHEN() override;
    void PSHKOPIE() override { copyToArticles(QStringLiteral("RECHNUNG")); }
    // Numbers the positions anew and goes to the last.
    void PSHFOLGENEU() override;

    // Discount, payment term, credit text, cancellation, serial numbers.
    void PSHRABATT();
    void PSHZAHLUNG();
    void PSHGUT();
    void PSHSTORNIEREN();
    void PSHSERIEN();
    // The credit typed into its field, once the field is left: a negative one is refused with a box
    // and the stored credit shown again; any other is written and the totals follow at once.
    void creditTyped();

    // Dunning: the letters of the levels the invoice has reached, its dunning fee, its next step.
    bool MAHNBOTTENCHECK() { return m_dunning.MAHNBOTTENCHECK(); }
    void M_DRUCKEN(const QString& level, const QString& nummer) { m_dunning.M_DRUCKEN(level, nummer); }
    void PSHM0() { letterOf(QStringLiteral("M0")); }
    void PSHM1() { letterOf(QStringLiteral("M1")); }
    void PSHM2() { letterOf(QStringLiteral("M2")); }
    void PSHM3() { letterOf(QStringLiteral("M3")); }
    void PSHIK() { letterOf(QStringLiteral("IK")); }
    void PSHMAHNBUCH() { m_dunning.PSHMAHNBUCH(); }
    void ZEIGE_NAECHSTES_MAHNDATUM() { m_dunning.ZEIGE_NAECHSTES_MAHNDATUM(); }
    DunningActions& dunning() { return m_dunning; }

    // The order confirmation, the three addresses and the confirmation's print.
    bool CHECK_BESTAETIGUNG() { return m_confirmations.CHECK_BESTAETIGUNG(); }
    void PSHBESTAETIGUNG() { m_confirmations.PSHBESTAETIGUNG(); }
    void ANSCHRIFTAENDERUNG(const QString& kind);
    void PSHZEZEDAZOSANSCHRIFT() { ANSCHRIFTAENDERUNG(QStringLiteral("R")); }
    void PSHLIEFERSCHEINANSCHRIFT() { ANSCHRIFTAENDERUNG(QStringLiteral("L")); }
    void PSHBESTAETIGUNGSANSCHRIFT() { ANSCHRIFTAENDERUNG(QStringLiteral("B")); }
    void LEERE_KUNDENNUMMERN() { m_addresses.LEERE_KUNDENNUMMERN(); }
    void PSHDRUCKEBESTAETIGUNG();

protected:
    // The invoice and the list, and the current invoice's positions.
    void NEUEINGABE() override { PSHNEU(); }
    void PSHLOESCHEN() override { LOESCHEN(); }

private:
    bool hasPositions() const override;
    void setCaption() override;
    void enableButtons(bool withPositions) override;
    bool seekTyped(const SearchOrder& order, const QString& text) override;
    void documentShown() override;
    // A payment, a cancellation or new totals change what is open.
    void documentChanged() override;
    // Reads the list anew, so that invoices made meanwhile elsewhere are listed.
    void listShown() override;
    void editShown() override;
    void orderChosen(int index);
    void recalculate();
    void openEditor(std::uint32_t recno, const QString& modus = {});
    // Books `anzahl` of the article into stock (a check only when `checkOnly`) and shows the
    // shortage box.
    void bookStock(std::uint32_t artId, const QString& artNr, double anzahl, bool checkOnly = false);
    // The box "FEHLBESTAND!" with the articles below their minimum (BESTAND's MELDUNG), when there
    // are any.
    static void showShortage(const QString& meldung);
    bool writeInvoice(const QString& field, const platform::dataserver::FieldValue& value);
    void letterOf(const QString& level) { M_DRUCKEN(level, invoices().EoF() ? QString() : invoices().I_RECHNUM.value()); }

    platform::runtime::Date m_startRechDat;  // the invoice date of the invoice current at opening
    DunningActions m_dunning;
    ConfirmationActions m_confirmations;
    AddressChange m_addresses;
};
