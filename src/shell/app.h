// The main program's run: settings, data-folder check, table check, login, station slot, main
// window and message loop, then closing every table and the maintenance asked for meanwhile.
#pragma once

#include "db/base/stationslot.h"
#include "shell/program_run.h"
#include "shell/winshell.h"

#include <memory>

class APP : public ProgramRun {
public:
    APP();
    ~APP() override;

    bool prepare() override;

    // The data folder holds the settings table and can be written to.
    bool CHECKPFAD();

    WINSHELL* shell() const { return m_shell.get(); }

protected:
    WINSHELL* mainWindow() const override { return m_shell.get(); }
    // Closes the main window and every table, releases the station slot, runs the maintenance asked
    // for in CPFLEGE, and releases the global values.
    void finishOnce() override;

private:
    bool login();

    std::unique_ptr<StationSlot> m_slot;
    std::unique_ptr<WINSHELL> m_shell;
    bool m_finished = false;
};
