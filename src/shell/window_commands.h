// The main-menu commands that open windows of the libraries above the shell (customers, articles,
// orders, ...). Each library adds its commands at start-up, before the main window is made; the main
// window enables the menu items of the commands it finds here and runs them with itself:
//
//   WindowCommands::standard().add("KUNDENVERWALTUNG", [](WINSHELL& shell) {
//       if (shell.singleWindowFree("DTAKUNDEN"))
//           shell.showChild(new DTAKUNDEN(&shell));
//   });
#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <vector>

namespace platform::gui {
struct FormSpec;
}

class WINSHELL;

class WindowCommands {
public:
    using Open = std::function<void(WINSHELL& shell)>;

    // A second command of the same name replaces the first. `window`: the form of the data window
    // the command opens inside the main window, which the main window makes room for.
    void add(const QString& command, Open open, const platform::gui::FormSpec* window = nullptr);
    // The command of that name; empty when none was added.
    Open find(const QString& command) const;
    // The forms of the data windows the commands open.
    std::vector<const platform::gui::FormSpec*> windowForms() const;

    // The commands the program's start-up adds and the main window reads.
    static WindowCommands& standard();

private:
    QHash<QString, Open> m_commands;  // key: upper-case command
    QHash<QString, const platform::gui::FormSpec*> m_windows;
};
