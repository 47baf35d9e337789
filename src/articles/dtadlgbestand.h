// The stock dialog of one article: its storage place, number and remark, its minimum stock, its
// base stock (the total of all goods received), its total sold and its current stock. Opening it
// makes the article's stock record when there is none and stores the total sold as recounted from
// all invoice positions of the article. The base stock changes only through goods received ("+ ?")
// and reductions ("- ?"), each asking for a quantity. Every write holds the record's lock only for
// itself, so other stations can book the article while the dialog is open.
#pragma once

#include "articles/dtadlgbestand_vo.h"

#include <cstdint>

class DTADLGBESTAND : public DTADLGBESTAND_VO {
    Q_OBJECT
public:
    DTADLGBESTAND(QWidget* owner, std::uint32_t artId, const QString& artNr, const QString& kurztext,
                  const QString& einheit, const QString& haendler);

    // The stock record's number; 0 when none could be made.
    std::uint32_t recordNumber() const { return m_recno; }

    void PSHENDE();
    void PSHABBRUCH();
    void PSHGRUNDBESTAND();
    void PSHGRUNDRUECK();

private:
    // The sum of A_ANZAHL over the invoice positions of the article.
    double soldInInvoices() const;
    // The base stock less the total sold of the record, as the dialog shows it.
    void showCurrentStock();
    // Adds `sign` times the quantity the user types to the base stock.
    void changeBaseStock(double sign, const QString& description);

    std::uint32_t m_artId;
    std::uint32_t m_recno = 0;
};
