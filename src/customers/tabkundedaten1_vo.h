// The control table of the customer's master-data page.
#pragma once

#include "platform/gui/form_spec.h"

class TABKUNDEDATEN1_VO {
public:
    static const platform::gui::FormSpec& spec();
};
