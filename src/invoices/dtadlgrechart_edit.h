// The invoice position editor: one position of an invoice (RURI_ART), opened by the invoice
// register window to edit the current position, to make an empty one ("LEER") and after an article
// was taken over. Its behaviour is the position dialog's; its caption names the invoice and the
// article's remaining stock each time it is shown.
#pragma once

#include "invoices/dtadlgrechart_edit_vo.h"

class DTADLGRECHART_EDIT : public DTADLGRECHART_EDIT_VO {
    Q_OBJECT
public:
    // `kunNr` is accepted for the callers' sake and not used.
    DTADLGRECHART_EDIT(QWidget* owner, std::uint32_t recno, const QString& rechNr, const QString& kunNr,
                       const QString& modus = {});

    // "RECHNUNG: " + invoice + "  Aktueller Bestand:  " + the remaining stock or "Keine Vorgaben".
    QString caption() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString m_rechNr;
    bool m_empty;
};
