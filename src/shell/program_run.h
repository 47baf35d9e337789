// The frame both programs run in (the main program and the report manager): the application set up
// the German way, then prepare, the main window until the user ends it, and the finish once.
#pragma once

class QApplication;
class QString;
class WINSHELL;

class ProgramRun {
public:
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // Names the application, keeps it running while only dialogs are open and gives Qt's own
    // texts in German.
    static void setUpApplication(QApplication& application, const QString& name);

    // The whole run; returns when the program ends.
    void START();
    // Everything before the message loop. False: the start stopped (its box has been shown) and
    // no main window exists.
    virtual bool prepare() = 0;
    // Everything after the message loop; only the first call does anything.
    void finish();

protected:
    ProgramRun() = default;
    // A program's destructor calls finish(): here the program's own part is already gone.
    virtual ~ProgramRun() = default;

    // The main window prepare() opened.
    virtual WINSHELL* mainWindow() const = 0;
    // The program's own part of finish().
    virtual void finishOnce() = 0;

private:
    bool m_finished = false;
};
