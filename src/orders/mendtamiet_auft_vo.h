// The context menu of the order window's position grid: moving, editing, adding, deleting, copying
// and renumbering positions.
#pragma once

#include "shell/menu_spec.h"

class MENDTAMIET_AUFT_VO {
public:
    static constexpr int kPopup = 24498;
    static const MenuSpec& spec();
};
