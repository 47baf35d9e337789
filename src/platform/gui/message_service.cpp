/*
 * Holds one process-wide service pointer; current() falls back to a Qt service while it is null,
 * and the free functions go through current(), so an installed service receives their boxes too.
 */
#include "platform/gui/message_service.h"

#include "platform/gui/qt_message_service.h"

#include <QApplication>

namespace platform::gui {

namespace {

MessageService*& installed()
{
    static MessageService* service = nullptr;
    return service;
}

} // namespace

MessageService& MessageService::current()
{
    if (MessageService* service = installed())
        return *service;
    static QtMessageService qtService;
    return qtService;
}

// The pointer is stored as it is and not deleted here, so the service must stay alive while
// installed. Passing the returned pointer back restores the earlier state.
MessageService* MessageService::install(MessageService* service)
{
    MessageService* previous = installed();
    installed() = service;
    return previous;
}

// The desktop offers one tone to every program; the kind only tells what it stands for.
void MessageService::beep(MessageIcon)
{
    QApplication::beep();
}

void infoBox(const QString& title, const QString& text)
{
    MessageService::current().showBox({title, text, MessageButtons::Ok, MessageIcon::Information});
}

MessageAnswer questionBox(const QString& title, const QString& text, MessageButtons buttons, MessageIcon icon)
{
    return MessageService::current().showBox({title, text, buttons, icon});
}

} // namespace platform::gui
