// The edit page of the article window: the fields of one article, its picture and the buttons of
// the price, VAT, unit and stock helpers.
#pragma once

#include "platform/gui/form_spec.h"

class TABMIETARTIKELEDIT1_VO {
public:
    static const platform::gui::FormSpec& spec();
};
