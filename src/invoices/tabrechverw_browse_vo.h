// The list page of the invoice register window: the invoices in a read-only grid of ten columns.
#pragma once

#include "platform/gui/form_spec.h"
#include "shell/table_page.h"

#include <vector>

class TABRECHVERW_BROWSE_VO {
public:
    static const platform::gui::FormSpec& spec();
    static const std::vector<TableColumn>& columns();
};
