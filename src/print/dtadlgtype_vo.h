// The forms of the letter-type window and of its two pages.
#pragma once

#include "shell/small_table_dialog.h"

class BR_DTADLGTYPE_VO {
public:
    static const platform::gui::FormSpec& spec();
};

class TABTYPEBROWSE_VO {
public:
    static const platform::gui::FormSpec& spec();
    static const std::vector<TableColumn>& columns();
};

class TABTYPEEDIT1_VO {
public:
    static const platform::gui::FormSpec& spec();
};
