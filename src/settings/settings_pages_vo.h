// The control tables of the settings dialog's four pages: basic data, PDF folders and file-name
// templates, invoice text, company data.
#pragma once

#include "platform/gui/form_spec.h"

class TABGRUNDDATEN_VO {
public:
    static const platform::gui::FormSpec& spec();
};

class TABPFAD_PDF_VO {
public:
    static const platform::gui::FormSpec& spec();
};

class TABSYSZEZEDAZOSTEXT_VO {
public:
    static const platform::gui::FormSpec& spec();
};

class TABSYSFIRMA_VO {
public:
    static const platform::gui::FormSpec& spec();
};
