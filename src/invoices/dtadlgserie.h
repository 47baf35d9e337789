// The serial numbers of one invoice position: the records of the serial-number table that carry
// the position's ident, listed for typing in place; "&Neu" adds a record for the position dated
// today with the position's dealer text, "&Löschen" deletes one after a question.
#pragma once

#include "invoices/dtadlgserie_vo.h"

#include <cstdint>

struct SerialPosition {
    QString ident;     // "I" and ten digits, blanks to 17
    QString rechNr;    // upper-cased
    QString kunNr;     // upper-cased
    std::uint32_t artId = 0;
    QString artNr;
    QString haendler;
};

class DTADLGSERIE : public SmallTableDialog {
    Q_OBJECT
public:
    DTADLGSERIE(QWidget* owner, const SerialPosition& position);

    // Appends a serial number of the position; the new row is current.
    void PSHNEU();

private:
    SerialPosition m_position;
};
