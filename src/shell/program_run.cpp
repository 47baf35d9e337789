/*
 * START runs the main window only if prepare succeeds, but calls finish either way.
 */
#include "shell/program_run.h"

#include "db/base/routinescope.h"
#include "platform/gui/german_qt_texts.h"
#include "shell/winshell.h"

#include <QApplication>

void ProgramRun::setUpApplication(QApplication& application, const QString& name)
{
    application.setApplicationName(name);
    application.setQuitOnLastWindowClosed(false);
    platform::gui::installGermanQtTexts(application);
}

void ProgramRun::START()
{
    db::RoutineScope routine("APP:START");
    if (prepare())
        mainWindow()->runUntilClosed();
    finish();
}

void ProgramRun::finish()
{
    if (m_finished)
        return;
    // Set before finishOnce, so a call to finish from within it returns at once.
    m_finished = true;
    finishOnce();
}
