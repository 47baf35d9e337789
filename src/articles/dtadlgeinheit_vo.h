// The form of the units dialog and of its list page.
#pragma once

#include "shell/small_table_dialog.h"

class DTADLGEINHEIT_VO {
public:
    static const platform::gui::FormSpec& spec();
};

class TABEINHEITBROW_VO {
public:
    static const platform::gui::FormSpec& spec();
    static const std::vector<TableColumn>& columns();
};
