// The context menus of the four PDF-name template editors (offer, order confirmation, delivery note,
// invoice): the usual edit commands and the submenu "Platzhalter" with the placeholders of the kind.
#pragma once

#include "shell/menu_spec.h"

class MENPDFANGEBOTNAME_VO {
public:
    static const MenuSpec& spec();
};

class MENPDFBESTAETIGUNGSNAME_VO {
public:
    static const MenuSpec& spec();
};

class MENPDFLIEFERSCHEINNAME_VO {
public:
    static const MenuSpec& spec();
};

class MENPDFRECHNAME_VO {
public:
    static const MenuSpec& spec();
};

// The placeholder catalogue's command name that a placeholder item's command stands for
// ("MENZEZEDAZOSNUMMER" for "menRechnungsnummer"); empty for any other command.
QString placeholderCatalogueCommand(const QString& command);
