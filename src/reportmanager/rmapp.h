// The report manager's run: the data folder from the settings file (or the folder "Daten" beside
// the program), the titles, then the main window until the user ends it. No table check, no login,
// no station slot: the main program owns those.
#pragma once

#include "reportmanager/winshell.h"
#include "shell/program_run.h"

#include <memory>

namespace reportmanager {

class APP : public ProgramRun {
public:
    APP();
    ~APP() override;

    // False also when no system tables were found: the box has been shown and the settings file
    // opened for editing.
    bool prepare() override;

    WINSHELL* shell() const { return m_shell.get(); }

protected:
    ::WINSHELL* mainWindow() const override { return m_shell.get(); }
    // Closes the main window and clears the global values.
    void finishOnce() override;

private:
    std::unique_ptr<WINSHELL> m_shell;
};

} // namespace reportmanager
