// The form of the collection cases and of its two pages.
#pragma once

#include "shell/table_page.h"

class DTADLGMAHNINKASSO_VO {
public:
    static const platform::gui::FormSpec& spec();
};

class TABMAHNINKASSOTABELLE_VO {
public:
    static const platform::gui::FormSpec& spec();
    static const std::vector<TableColumn>& columns();
};

class TABMAHNINKASSOEDIT_VO {
public:
    static const platform::gui::FormSpec& spec();
};
