// The list page of the article window: the articles in a grid, in the window's search order.
#pragma once

#include "shell/table_page.h"

class TABMIETARTIKELBROW_VO {
public:
    static const platform::gui::FormSpec& spec();
    static const std::vector<TableColumn>& columns();
};
