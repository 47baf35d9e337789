// The offers and orders window: the orders in a list with search as you type in five orders, and
// the current order on the edit page with its customer's address, its standing-order fields and
// the grid of its positions. New orders take the next order number and the picked customer's
// address; positions come from the article picker, a DATANORM article, the quick slots or empty,
// are edited in the position dialog, moved, renumbered, deleted, raised or lowered by a
// percentage and copied into the articles; an offer is copied into a new order. Every command
// writes the edit page's typing first (SAVEWIN); every change of positions or prices recomputes
// the order's totals (AUF_RURI with "A", "R"). Opening offers to delete orders done long ago and
// reports due standing orders.
#pragma once

#include "db/documents/dbauft_art.h"
#include "documents/position_takeover.h"
#include "orders/dtamiet_auft_vo.h"

#include <optional>

class DTAMIET_AUFT : public DTAMIET_AUFT_VO {
    Q_OBJECT
public:
    explicit DTAMIET_AUFT(WINSHELL* owner, std::unique_ptr<dbMiet_Auf> orders = nullptr);

    // The window's positions (ODBAUFT_ART), scoped to the current order.
    dbAuft_Art& positions() const { return static_cast<dbAuft_Art&>(positionTable()); }
    // The document kinds that have a template print, as read when the window opened.
    const QStringList& ADRUCKARTEN() const { return printKinds(); }

    // The data-window menu.
    void PSHDRUCKEN() override { PSHDRUCKEN(QString()); }
    // The print request "1_MIET_AUFT" of the current order, with its totals brought up to date;
    // `kind` names a document to print at once ("ANGEBOT").
    void PSHDRUCKEN(const QString& kind);

    // New orders and their customers.
    bool PSHNEUAUFTRAG();
    void NEU_PAUSCHAL(const QString& name, const QString& kunNr, const QString& vorname);
    double NEUE_AUFTRAGS_NUMMER();
    const QString& CWAEHRUNG() const { return m_waehrung; }
    void PSHANREDE();
    void PSHBERKUN();
    QString KUNDEN_NEU();

    // Status, expiry and standing orders.
    void PSHSTATUS();
    void ABGELAUFEN();
    void DAUER_EIN();
    void PSHLAST();

    // Positions.
    void PSHARTPOS() override;
    void PSHARTDATA() override;
    void PSHLEERPOS() override;
    void PSHEDIT() override;
    void PSHART_LOESCHEN() override;
    void PSHBLITZPOS() override;
    void PSHKOPIE() override { copyToArticles(QStringLiteral("ANGEBOT")); }
    void PSHABZU();
    void PSHANG_KOP();
    void PSHANGEBOTSANSICHT() { PSHDRUCKEN(QStringLiteral("ANGEBOT")); }

    // The current order becomes an invoice: customer checked or made, totals, the invoice with its
    // number, the order's next status, the invoice printed, then its stock booked. The order is
    // locked from reading its status again until its new status is written; an order another
    // station invoiced meanwhile is refused with a box.
    void PSHAUFT_BUCH();
    // Prints the invoice `rechnum` at once through the main window; nothing for an empty number.
    void PRNZEZEDAZO(const QString& rechnum);

protected:
    // The order and the list, and the current order's positions.
    void NEUEINGABE() override { PSHNEUAUFTRAG(); }
    // The current order with all its positions, after a question.
    void PSHLOESCHEN() override;

private:
    bool hasPositions() const override;
    void setCaption() override;
    // The buttons by status and whether the order has positions.
    void enableButtons(bool withPositions) override;
    bool seekTyped(const SearchOrder& order, const QString& text) override;
    void refreshOrder();
    // The table back in the order of the chosen index entry; the list shows it.
    void restoreIndex();
    void recalculate(const QString& auftrag);
    void openPosition(std::uint32_t recno, const QString& modus = {});
    // Whether the current order may become an invoice: it has positions and is in work or an
    // offer, or a standing order of a customer. The button's state and the command's guard.
    bool invoiceAllowed() const;
    // The invoicing steps of PSHAUFT_BUCH, while the order's record is locked: the customer of the
    // order (made from a walk-in order when the user agrees), where nullopt ends the command; then
    // the invoice with the order's next status, where nullopt ends the command and an empty
    // number means none was made.
    struct InvoiceCustomer {
        QString kunNr;
        QString name;  // last and first name, for the stock booking
        bool made = false;  // made from the walk-in order just now
    };
    std::optional<InvoiceCustomer> invoiceCustomer(bool standing);
    std::optional<QString> invoiceHeld(bool standing);
    // Writes and commits a field of the locked order.
    void writeHeld(const QString& field, const platform::dataserver::FieldValue& value);
    void bookStock(const QString& rechnum, const InvoiceCustomer& customer);

    QString m_waehrung;
};
