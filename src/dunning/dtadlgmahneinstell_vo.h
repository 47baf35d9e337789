// The form of the dunning settings and of its five pages.
#pragma once

#include "shell/table_page.h"

class DTADLGMAHNEINSTELL_VO {
public:
    static const platform::gui::FormSpec& spec();
};

class TABMAHNTABELLE_VO {
public:
    static const platform::gui::FormSpec& spec();
    static const std::vector<TableColumn>& columns();
};

class TABMAHNGRUNDDATEN_VO {
public:
    static const platform::gui::FormSpec& spec();
};

// The three tone pages share one layout; each binds the subject line and the two texts of its tone.
class TABMAHNFREUNDLICH_VO {
public:
    static const platform::gui::FormSpec& spec();
};

class TABMAHNNORMAL_VO {
public:
    static const platform::gui::FormSpec& spec();
};

class TABMAHNENERGISCH_VO {
public:
    static const platform::gui::FormSpec& spec();
};
