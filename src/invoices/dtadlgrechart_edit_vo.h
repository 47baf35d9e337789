// The form of the invoice position editor: the position dialog's controls over an invoice
// position, its sales price in A_GRUND_PR.
#pragma once

#include "orders/position_dialog.h"

class DTADLGRECHART_EDIT_VO : public PositionDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

protected:
    DTADLGRECHART_EDIT_VO(QWidget* owner, std::uint32_t recno, const QString& rechNr, const QString& modus);
};
