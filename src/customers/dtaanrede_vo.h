// The form of the salutations dialog and of its list page.
#pragma once

#include "shell/small_table_dialog.h"

class DTAANREDE_VO {
public:
    static const platform::gui::FormSpec& spec();
};

class TABANREDEBROW_VO {
public:
    static const platform::gui::FormSpec& spec();
    static const std::vector<TableColumn>& columns();
};
