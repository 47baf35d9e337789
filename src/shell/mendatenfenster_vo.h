// The data windows' menu table, its accelerators and its toolbar.
#pragma once

#include "shell/menu_spec.h"

#include <QStyle>
#include <vector>

// One toolbar button: the menu item whose command it sends, its picture and tip; id 0 is a
// separator.
struct ToolButtonSpec {
    int menuId = 0;
    QStyle::StandardPixmap picture = QStyle::SP_CustomBase;
    QString tip;
};

class MENDATENFENSTER_VO {
public:
    static const MenuSpec& spec();
    static const std::vector<ToolButtonSpec>& toolbar();
    // The id of the pop-up that lists the open windows.
    static constexpr int kWindowList = 14062;
};
