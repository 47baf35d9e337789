// The context menu of the invoice register's position grid: moving, editing, adding, deleting,
// copying and renumbering positions, and their serial numbers.
#pragma once

#include "shell/menu_spec.h"

class MENDTARECHVERW_VO {
public:
    static constexpr int kPopup = 25343;
    static const MenuSpec& spec();
};
