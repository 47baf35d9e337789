#include "shell/tabdatabrowser.h"

#include <QMetaObject>

bool hasMethod(const QObject* receiver, const char* signature)
{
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
    QObject* receiver = m_dataWindow;
    for (const char* method : {"PSHUEBER", "PSHUEBERGABE", "CHANGE_EDITWIN", "PSHARTPOS"}) {
        if (hasMethod(receiver, (QByteArray(method) + "()").constData())) {
            QMetaObject::invokeMethod(receiver, method);
            break;
        }
    }
    if (hasMethod(receiver, "CHANGE_ARTIKELEDITWIN()"))
        QMetaObject::invokeMethod(receiver, "CHANGE_ARTIKELEDITWIN");
}
