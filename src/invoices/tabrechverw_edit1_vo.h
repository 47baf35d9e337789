// The edit page of the invoice register window: the invoice's number, dates and delivery note, the
// payment block with the booking line, cancellation, dunning and print buttons, discount, credit,
// payment term and heading, and the grid of the positions with the buttons below it.
#pragma once

#include "platform/gui/form_spec.h"

class TABRECHVERW_EDIT1_VO {
public:
    static const platform::gui::FormSpec& spec();
};
