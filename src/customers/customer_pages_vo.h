// The control tables of the customer window's pages that carry no behaviour of their own: the
// special prices, the remark and the special invoice text.
#pragma once

#include "platform/gui/form_spec.h"

class TABKUNDARTIKEL_VO {
public:
    static const platform::gui::FormSpec& spec();
};

class TABKUNDENBERKUNG_VO {
public:
    static const platform::gui::FormSpec& spec();
};

class TABKUNRECHTEXT_VO {
public:
    static const platform::gui::FormSpec& spec();
};
