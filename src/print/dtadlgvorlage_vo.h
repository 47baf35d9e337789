// The forms of the letter-template window and of its two pages.
#pragma once

#include "shell/small_table_dialog.h"

class DTADLGVORLAGE_VO {
public:
    static const platform::gui::FormSpec& spec();
};

class TABVORLAGEBROWSE_VO {
public:
    static const platform::gui::FormSpec& spec();
    static const std::vector<TableColumn>& columns();
};

class TABVORLAGEEDIT1_VO {
public:
    static const platform::gui::FormSpec& spec();
};
