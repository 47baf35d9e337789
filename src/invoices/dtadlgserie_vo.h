// The form of the serial-number dialog: one page listing the serial numbers, "&Neu", "&Löschen"
// and "&OK".
#pragma once

#include "shell/small_table_dialog.h"

class DTADLGSERIE_VO {
public:
    static const platform::gui::FormSpec& spec();
    // The list page "Tabelle:" and its columns.
    static const platform::gui::FormSpec& pageSpec();
    static const std::vector<TableColumn>& columns();
};
