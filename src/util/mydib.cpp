/*
 * Runs the base control's double-click handling first, then beeps.
 */
#include "util/mydib.h"

#include <QApplication>

void MyDib::mouseDoubleClickEvent(QMouseEvent* event)
{
    MyDIBControl::mouseDoubleClickEvent(event);
    QApplication::beep();
}
