// The edit page of the order window: the order's number and status, the standing-order fields,
// the offer period and info, the customer's address, the offer text, the gross total, the grid of
// the positions with the buttons below it, and the order's document buttons.
#pragma once

#include "platform/gui/form_spec.h"

class TABAUF_EDIT1_VO {
public:
    static const platform::gui::FormSpec& spec();
};
