/*
 * Turns a double click into a call by name on the data window. A CommandHost is asked for its
 * commands, and Qt's method lookup is not tried after that; other objects go through hasMethod.
 * The names are tried in order and the first hit ends the search.
 */
#include "shell/tabdatabrowser.h"

#include "platform/gui/command_table.h"

#include <QMetaObject>

bool hasMethod(const QObject* receiver, const char* signature)
{
    // Normalizing lets spacing in the signature differ from the form Qt stores.
    return receiver && receiver->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(signature)) >= 0;
}

TABDATABROWSER::TABDATABROWSER(QWidget* page, QObject* dataWindow)
    : GridBrowser(page)
    , m_dataWindow(dataWindow)
{
    connect(this, &GridBrowser::cellDoubleClicked, this, &TABDATABROWSER::CELLDOUBLECLICK);
}

void TABDATABROWSER::CELLDOUBLECLICK()
{
    // The guarded pointer is null once the data window is gone; the cast and hasMethod both then
    // find nothing, so the click has no effect.
    QObject* receiver = m_dataWindow;
    if (const auto* host = dynamic_cast<const platform::gui::CommandHost*>(receiver)) {
        for (const char* method : {"PSHUEBER", "PSHUEBERGABE", "CHANGE_EDITWIN", "PSHARTPOS"}) {
            if (const auto run = host->command(QString::fromLatin1(method))) {
                run();
                break;
            }
        }
        if (const auto run = host->command(QStringLiteral("CHANGE_ARTIKELEDITWIN")))
            run();
        return;
    }
    for (const char* method : {"PSHUEBER", "PSHUEBERGABE", "CHANGE_EDITWIN", "PSHARTPOS"}) {
        if (hasMethod(receiver, (QByteArray(method) + "()").constData())) {
            QMetaObject::invokeMethod(receiver, method);
            break;
        }
    }
    if (hasMethod(receiver, "CHANGE_ARTIKELEDITWIN()"))
        QMetaObject::invokeMethod(receiver, "CHANGE_ARTIKELEDITWIN");
}
