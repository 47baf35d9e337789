// The declarative description of a menu: its items in display order with their nesting level,
// command name and accelerator. A generated `_VO` menu class holds one MenuSpec; the menu builder
// turns it into a Qt menu bar.
#pragma once

#include <QKeySequence>
#include <QString>
#include <vector>

enum class MenuKind { Popup, Item };

struct MenuItemSpec {
    int id = 0;
    int level = 0;               // 0: item of the menu bar; n: inside the pop-up of level n - 1 above
    MenuKind kind = MenuKind::Item;
    QString text;                // "&Beenden\tALT+F4": the part after the tab is the shortcut text
    const char* command = "";
    bool separatorFollows = false;
    QKeySequence accelerator{};  // empty: none
};

struct MenuSpec {
    QString name;                // the menu resource's name ("menShellmenue_VO")
    std::vector<MenuItemSpec> items;
};
