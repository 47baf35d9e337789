// The customer's master-data page: its controls bound to the customer fields of the window's table;
// its "?" buttons run the window's PSHKNR and PSHANREDE. Also the one page of the quick entry.
#pragma once

#include "platform/gui/form_page.h"

class TABKUNDEDATEN1 : public platform::gui::FormPage {
    Q_OBJECT
public:
    TABKUNDEDATEN1(platform::gui::CommandHost& owner, platform::dataserver::DataServer& customers);
};
