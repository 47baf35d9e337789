/*
 * Typing is answered without interrupting the user, by tone and tooltip, while a refused paste
 * opens a box through the message service.
 */
#include "platform/gui/input_limit.h"

#include "platform/gui/message_service.h"

#include <QToolTip>
#include <QWidget>

namespace platform::gui::InputLimit {

QString note(int width)
{
    return QStringLiteral("Höchstens %1 Zeichen").arg(width);
}

void refuseTyped(QWidget& edit, int width)
{
    MessageService::current().beep();
    // (0, height) is the edit's lower left corner, so the note appears just below it; QToolTip
    // expects global coordinates.
    QToolTip::showText(edit.mapToGlobal(QPoint(0, edit.height())), note(width), &edit);
}

void refusePasted(int width, int length)
{
    infoBox(QStringLiteral("HINWEIS!"), QStringLiteral("Der eingefügte Text ist zu lang und wurde nicht übernommen.\r\n"
                                                       "Das Feld fasst höchstens %1 Zeichen, der Text hätte %2.")
                                            .arg(width)
                                            .arg(length));
}

} // namespace platform::gui::InputLimit
