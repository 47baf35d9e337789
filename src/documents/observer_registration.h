// An observer attached to a data server for as long as this object lives.
#pragma once

#include "platform/dataserver/dataserver.h"
#include "platform/dataserver/serverobserver.h"

class ObserverRegistration {
public:
    ObserverRegistration(platform::dataserver::DataServer& server, platform::dataserver::ServerObserver& observer)
        : m_server(server)
        , m_observer(observer)
    {
        m_server.attach(&m_observer);
    }
    ~ObserverRegistration() { m_server.detach(&m_observer); }
    ObserverRegistration(const ObserverRegistration&) = delete;
    ObserverRegistration& operator=(const ObserverRegistration&) = delete;

private:
    platform::dataserver::DataServer& m_server;
    platform::dataserver::ServerObserver& m_observer;
};
