// The form of the holiday editor and of its list page.
#pragma once

#include "shell/small_table_dialog.h"

class DTADLGFEIERTAGE_VO {
public:
    static const platform::gui::FormSpec& spec();
};

class TABFEIERTAGETABELLE_VO {
public:
    static const platform::gui::FormSpec& spec();
    static const std::vector<TableColumn>& columns();
};
