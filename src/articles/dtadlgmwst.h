// The VAT-rates dialog: the rates the pick lists and the VAT exchange offer, typed into an editable
// grid, with new and delete on the buttons (SmallTableDialog). Articles keep a copy of their rate,
// so deleting a rate changes no article.
#pragma once

#include "articles/dtadlgmwst_vo.h"

class DTADLGMWST : public SmallTableDialog {
    Q_OBJECT
public:
    explicit DTADLGMWST(QWidget* owner);
};
