// The form of the VAT-rates dialog and of its list page.
#pragma once

#include "shell/small_table_dialog.h"

class DTADLGMWST_VO {
public:
    static const platform::gui::FormSpec& spec();
};

class TABMWSTBROW_VO {
public:
    static const platform::gui::FormSpec& spec();
    static const std::vector<TableColumn>& columns();
};
