// The form of the payment-term texts dialog: the texts in a grid, "&Neu", "Löschen ", "?" and
// "&OK".
#pragma once

#include "shell/small_table_dialog.h"

class DTADLGRECHBEM_VO {
public:
    static const platform::gui::FormSpec& spec();
    // The page of the grid and its one column.
    static const platform::gui::FormSpec& pageSpec();
    static const std::vector<TableColumn>& columns();
};
