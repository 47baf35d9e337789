// The main window's menu: the menu table built into the window's menu bar.
#pragma once

#include "shell/menshellmenue_vo.h"
#include "shell/menu_builder.h"

#include <QMenuBar>

class MENSHELL : public MENSHELLMENUE_VO, public MenuBuilder {
public:
    explicit MENSHELL(QMenuBar* bar) : MenuBuilder(spec(), bar) {}
};
