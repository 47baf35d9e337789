// The main program's run: settings, data-folder check, table check, login, station slot, main
// window and message loop, then closing every table and the maintenance asked for meanwhile.
#pragma once

#include "db/base/stationslot.h"
#include "shell/winshell.h"

#include <memory>

class APP {
public:
    APP();
    ~APP();
    APP(const APP&) = delete;
    APP& operator=(const APP&) = delete;

    // The whole run; returns when the program ends.
    void START();

    // Everything before the message loop. False: the start stopped (its box has been shown) and
    // no main window exists.
    bool prepare();
    // Everything after the message loop, once: closes the main window and every table, releases the
    // station slot, runs the maintenance asked for in CPFLEGE, and releases the global values.
    void finish();

    // The data folder holds the settings table and can be written to.
    bool CHECKPFAD();

    WINSHELL* shell() const { return m_shell.get(); }

private:
    bool login();

    std::unique_ptr<StationSlot> m_slot;
    std::unique_ptr<WINSHELL> m_shell;
    bool m_finished = false;
};
