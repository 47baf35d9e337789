#include "util/system_helpers.h"

#include "platform/gui/message_service.h"

#include <QApplication>
#include <QScreen>

bool MEIN_INTERNET(const QString& fileOrAddress)
{
    if (!platform::gui::MessageService::current().openWithDesktop(fileOrAddress).ok())
        platform::gui::infoBox("INFO", "Ausführungsfehler Internet!");
    return true;
}

bool DoneBeep()
{
    // The desktop's warning tone; a sequence of tones of chosen pitch has no portable form.
    platform::gui::MessageService::current().beep();
    return true;
}

int GetScreenX()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

int GetScreenY()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 0;
}
