// The list page of the order window: the orders in a read-only grid of eight columns.
#pragma once

#include "platform/gui/form_spec.h"
#include "shell/table_page.h"

#include <vector>

class TABAUF_BROWSE_VO {
public:
    static const platform::gui::FormSpec& spec();
    static const std::vector<TableColumn>& columns();
};
