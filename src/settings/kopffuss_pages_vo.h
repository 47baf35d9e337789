// The control tables of the header and footer dialog's pages: offer, invoice, delivery note and
// reminder.
#pragma once

#include "platform/gui/form_spec.h"

class TABANGEBOT_VO {
public:
    static const platform::gui::FormSpec& spec();
};

class TABZEZEDAZO_VO {
public:
    static const platform::gui::FormSpec& spec();
};

class TABLIEFERSCHEIN_VO {
public:
    static const platform::gui::FormSpec& spec();
};

class TABMAHNUNG_VO {
public:
    static const platform::gui::FormSpec& spec();
};
