// The order position dialog: one position of an order or offer (AUFT_ART), opened by the order
// window to edit the current position, to make an empty one ("LEER"), after an article was taken
// over, and to write a position once more ("FRISCHE"). Its behaviour is the position dialog's.
#pragma once

#include "orders/dtadlgaufpos_vo.h"

class DTADLGAUFPOS : public DTADLGAUFPOS_VO {
    Q_OBJECT
public:
    // The caption names the order and its customer.
    DTADLGAUFPOS(QWidget* owner, std::uint32_t recno, const QString& auftrag, const QString& kunNr,
                 const QString& modus = {});
};
