// The control table of the customer list page.
#pragma once

#include "platform/gui/form_spec.h"

class TABKUNDENBROWSER_VO {
public:
    static const platform::gui::FormSpec& spec();
};
