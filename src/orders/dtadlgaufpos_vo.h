// Form of the order position dialog: sequence number, article number, short text, unit and VAT rate
// with their pick buttons, quantity, purchase price, markup, sales price with the gross helper,
// the no-discount box, the long text with its macros, and the picture column.
#pragma once

#include "orders/position_dialog.h"

class DTADLGAUFPOS_VO : public PositionDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

protected:
    DTADLGAUFPOS_VO(QWidget* owner, std::uint32_t recno, const QString& auftrag, const QString& modus);
};
