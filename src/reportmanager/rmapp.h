// The report manager's run: the data folder from the settings file (or the folder "Daten" beside
// the program), the titles, then the main window until the user ends it. No table check, no login,
// no station slot: the main program owns those.
#pragma once

#include "reportmanager/winshell.h"

#include <memory>

namespace reportmanager {

class APP {
public:
    APP();
    ~APP();
    APP(const APP&) = delete;
    APP& operator=(const APP&) = delete;

    // The whole run; returns when the program ends.
    void START();

    // Everything before the message loop. False: no system tables were found (the box has been
    // shown and the settings file opened for editing) and no main window exists.
    bool prepare();
    // Closes the main window and clears the global values, once.
    void finish();

    WINSHELL* shell() const { return m_shell.get(); }

private:
    std::unique_ptr<WINSHELL> m_shell;
    bool m_finished = false;
};

} // namespace reportmanager
