// The maintenance a menu command asks for while the main window is open (the global value CPFLEGE)
// and that runs after the message loop, when every table is closed: taking over the data of an older
// installation, moving the data folder, moving the pictures folder. The windows that do the work
// plug their routines in here once at start (as the table libraries register their checks).
#pragma once

#include <QString>
#include <functional>

class MaintenanceRoutines {
public:
    using Takeover = std::function<void()>;                          // "ALTDATEN"
    using FolderMove = std::function<void(const QString& mode)>;     // mode "DATEN" or "BILDER"
    using TakeoverRecovery = std::function<void()>;                  // at start-up

    void setTakeover(Takeover routine) { m_takeover = std::move(routine); }
    void setFolderMove(FolderMove routine) { m_folderMove = std::move(routine); }
    void setTakeoverRecovery(TakeoverRecovery routine) { m_recovery = std::move(routine); }

    // The start-up's look for a takeover that a crash stopped, before any table is opened; nothing
    // when no routine is plugged in.
    void recoverTakeover() const
    {
        if (m_recovery)
            m_recovery();
    }

    // Runs the routine the request word stands for: "ALTDATEN" the takeover, "DATENPFADVERSCHIEBEN"
    // the folder move with "DATEN", "BILDERPFADVERSCHIEBEN" with "BILDER"; any other word nothing.
    // A known word whose routine is not plugged in is a programmer error. True when a routine ran.
    bool run(const QString& request) const;

    // The process-wide routines the start-up runs.
    static MaintenanceRoutines& standard();

private:
    Takeover m_takeover;
    FolderMove m_folderMove;
    TakeoverRecovery m_recovery;
};
