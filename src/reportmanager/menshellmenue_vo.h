// The report manager's menu table: the six program areas, the end, the about window and the help.
#pragma once

#include "shell/menu_builder.h"
#include "shell/menu_spec.h"

#include <QMenuBar>

namespace reportmanager {

class MENSHELLMENUE_VO {
public:
    static const MenuSpec& spec();
};

class MENSHELL : public MENSHELLMENUE_VO, public MenuBuilder {
public:
    explicit MENSHELL(QMenuBar* bar) : MenuBuilder(spec(), bar) {}
};

} // namespace reportmanager
