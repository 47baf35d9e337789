// The quick-positions dialog: ten slots shared by every station, each an article number with its
// short text. A slot's number button (or its number and "Artikel &Einfügen") appends that article
// as a position of quantity 1 to the order ("PAUSCHAL") or the invoice ("RECHNUNG") and closes;
// the customer's special price is offered after a question. "NEU" fills a slot from the article
// picker and writes it at once. For an invoice the results name the article to book from stock.
#pragma once

#include "db/documents/dbblitzpau.h"
#include "documents/dlgblitzpos_vo.h"

#include <array>
#include <optional>
#include <cstdint>

class DLGBLITZPOS : public DLGBLITZPOS_VO {
    Q_OBJECT
public:
    DLGBLITZPOS(QWidget* owner, const QString& modus, const QString& nummer, const QString& kunNr);

    int Show() { return runModal(); }

    // Inserts slot `wahl` (1 to 10), or the slot whose number is typed into SLEWAHL, and ends.
    void PSHWAHL(std::optional<int> wahl = std::nullopt);
    // Fills slot n from the article picker.
    void PSHNEU(int n);
    void PSHENDE();

    // After an article with an id was inserted into an invoice: its id, the quantity 1 and the
    // article number; 0, 0 and empty otherwise.
    std::uint32_t NARTIDENT() const { return m_artIdent; }
    double NARTANZAHL() const { return m_artAnzahl; }
    const QString& CART_NO() const { return m_artNo; }

private:
    QString slotText(const char* stem, int n) const;
    void setSlotText(const char* stem, int n, const QString& text);
    // Each slot's number button is enabled while the slot has an article number and a short text.
    void enableSlots();
    // The customer's special price for the article, taken after the question; else the article's.
    double price(const QString& artNr, double articlePrice);
    void insert(int slot, const QString& artNr);

    QString m_modus;
    QString m_nummer;
    QString m_kunNr;
    dbBlitzPau m_slots;
    std::array<QString, kSlots> m_cpos;   // what the picker handed over for each slot
    std::array<QString, kSlots> m_cktxt;
    std::uint32_t m_artIdent = 0;
    double m_artAnzahl = 0;
    QString m_artNo;
};
