/*
 * Runs the about window. The constructor fills the scrolling line and starts its timer; SHOW then
 * writes the figures once and blocks in the modal loop, whose events drive TIMER. OK, Escape and
 * closing the window each stop the timer.
 */
#include "reportmanager/dlgabout.h"

#include "admin/global_text.h"
#include "shell/system_memory.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

namespace reportmanager {

DLGABOUT::DLGABOUT(QWidget* owner)
    : DLGABOUT_VO(owner)
{
    bindCommands<DLGABOUT>({{"PSHOK", &DLGABOUT::PSHOK}});
    control<QLabel>(QStringLiteral("TXTLAUF"))->setText(informationLine());
    setWindowTitle(globalText("LANGTITEL"));
    // Enter does nothing in this window, not even on its button.
    setDefaultCommand(QString());
    auto* ok = control<QPushButton>(QStringLiteral("PSHOK"));
    ok->setAutoDefault(false);
    ok->setFocus();
    connect(&m_timer, &QTimer::timeout, this, &DLGABOUT::TIMER);
    m_timer.start(300);
}

QString DLGABOUT::informationLine()
{
    return QStringLiteral("Druckdefinitionen und Reports der Programmbereiche pflegen  +++  ");
}

void DLGABOUT::SHOW()
{
    const QLocale german(QLocale::German, QLocale::Germany);
    const SystemMemory memory = readSystemMemory();
    // Whole kilobytes with German grouping: 8589934592 bytes give "8.388.608 KB".
    control<QLabel>(QStringLiteral("TXTSPEICHER"))->setText(german.toString(qulonglong(memory.availableBytes / 1024)) + QStringLiteral(" KB"));
    control<QLabel>(QStringLiteral("TXTRESSOURCEN"))->setText(QString::number(memory.availablePercent()) + QStringLiteral("% frei"));
    QString folder = globalText("DBF");
    // Drops the blanks that may pad the folder text at its end.
    while (folder.endsWith(QLatin1Char(' ')))
        folder.chop(1);
    control<QLabel>(QStringLiteral("TXTPFAD"))->setText(folder);
    runModal();
}

void DLGABOUT::PSHOK()
{
    m_timer.stop();
    accept();
}

void DLGABOUT::TIMER()
{
    const QString text = informationLine();
    // The position counts from 1 and wraps after the last character. With the text "ABC" the ticks
    // show "BCA", "CAB", then "ABC" again.
    if (++m_position > text.size())
        m_position = 1;
    control<QLabel>(QStringLiteral("TXTLAUF"))->setText(text.mid(m_position - 1) + text.left(m_position - 1));
}

void DLGABOUT::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Ends the key here, so that the base class cannot press a button with it.
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // Takes the way of the OK button, so that the timer stops and the dialog ends as accepted.
        PSHOK();
        return;
    }
    DLGABOUT_VO::keyPressEvent(event);
}

void DLGABOUT::closeEvent(QCloseEvent* event)
{
    m_timer.stop();
    DLGABOUT_VO::closeEvent(event);
}

} // namespace reportmanager
