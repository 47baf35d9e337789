// The units dialog: the units the pick lists offer, typed into an editable grid, with new and
// delete on the buttons (SmallTableDialog). Articles keep a copy of their unit's text, so deleting
// a unit changes no article.
#pragma once

#include "articles/dtadlgeinheit_vo.h"

class DTADLGEINHEIT : public SmallTableDialog {
    Q_OBJECT
public:
    explicit DTADLGEINHEIT(QWidget* owner);
};
