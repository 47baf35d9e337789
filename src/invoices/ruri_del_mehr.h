// The deletion of old invoices in one run. When the invoice-position file holds more records than
// the threshold (deleted ones included), the user is asked (DLGRECHDEL) for a cut-off date; every
// invoice booked before it, and on request every unbooked one dated before it, is then deleted with
// its positions, dunning records and confirmation, after one question; an invoice on which money is
// still open is kept, and the question says how many were kept. The records are only marked
// deleted: the run ends by asking for a reorganisation. No stock is corrected.
#pragma once

#include "platform/runtime/date.h"

#include <QString>
#include <cstdint>
#include <vector>

class QWidget;

class RURI_DEL_MEHR {
public:
    // Runs the whole procedure and returns when it is finished.
    RURI_DEL_MEHR(QWidget* owner, std::uint32_t threshold, const QString& text);

    // Deletes the invoices at the register's record numbers `selection` (its first `count`), each
    // under its own lock, and what belongs to each once its register record is gone. One on which
    // money is open again, as read under the lock, is kept, and the closing box says so.
    void ALTDEL(const std::vector<std::uint32_t>& selection, std::uint32_t count);

    // The register's record numbers to delete, in booking-date order: every invoice booked before
    // `cutOff` and, with `ohneBuch`, every unbooked one dated before it, unless money is still open on
    // it; `kept` counts those left out for that. The walk ends at the first invoice booked on the
    // cut-off date or later.
    static std::vector<std::uint32_t> selection(platform::runtime::Date cutOff, bool ohneBuch,
                                                std::uint32_t* kept = nullptr);
    // How many invoices the progress display passes between two texts.
    static std::uint32_t stepWidth(std::uint32_t count);

private:
    // The sentence of the boxes on the invoices kept because money is open on them; empty for none.
    static QString keptText(std::uint32_t kept);

    QWidget* m_owner;
};
