// The main window's menu table and its accelerator.
#pragma once

#include "shell/menu_spec.h"

class MENSHELLMENUE_VO {
public:
    static const MenuSpec& spec();
};
