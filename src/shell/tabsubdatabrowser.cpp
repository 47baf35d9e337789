/*
 * Passes double clicks and changes of the current record on to the data window, which is called by
 * name and may lack either method.
 */
#include "shell/tabsubdatabrowser.h"

#include "platform/gui/data_server_source.h"
#include "shell/tabdatabrowser.h"

#include <QMetaObject>

TABSUBDATABROWSER::TABSUBDATABROWSER(QWidget* subWindow, QObject* dataWindow)
    : GridBrowser(subWindow)
    , m_dataWindow(dataWindow)
{
    connect(this, &GridBrowser::cellDoubleClicked, this, &TABSUBDATABROWSER::CELLDOUBLECLICK);
}

void TABSUBDATABROWSER::CELLDOUBLECLICK()
{
    if (hasMethod(m_dataWindow, "PSHEDIT()"))
        QMetaObject::invokeMethod(m_dataWindow, "PSHEDIT");
}

void TABSUBDATABROWSER::sourceChanged(bool rowsChanged)
{
    GridBrowser::sourceChanged(rowsChanged);
    auto* positions = dynamic_cast<platform::gui::DataServerSource*>(source());
    if (!positions)
        return;
    const std::uint32_t recno = positions->server().recNo();
    // The source also reports changes that leave the record where it is; those are not passed on.
    if (recno == m_recno)
        return;
    // Stored before the call, so a further change report from within SENDREC for the same record
    // stops at the comparison above. An unreadable article number is sent as empty text.
    m_recno = recno;
    if (!hasMethod(m_dataWindow, "SENDREC(uint,QString)"))
        return;
    auto article = positions->server().fieldGet(QStringLiteral("A_ART_NR"));
    QMetaObject::invokeMethod(m_dataWindow, "SENDREC", Q_ARG(uint, recno),
                              Q_ARG(QString, article ? article->toText() : QString()));
}
