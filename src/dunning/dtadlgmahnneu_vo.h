// The form of the review of new dunning entries and of its three pages.
#pragma once

#include "shell/table_page.h"

class DTADLGMAHNNEU_VO {
public:
    static const platform::gui::FormSpec& spec();
};

class TABMAHNNEUBROWSER_VO {
public:
    static const platform::gui::FormSpec& spec();
    static const std::vector<TableColumn>& columns();
};

class TABEDIT_VO {
public:
    static const platform::gui::FormSpec& spec();
};

class TABMAHNNEUTEXT_VO {
public:
    static const platform::gui::FormSpec& spec();
};

namespace dunning {

// The character ruler above a letter text: one mark per character column, a bar every fifth.
const QString& letterRuler();

} // namespace dunning
