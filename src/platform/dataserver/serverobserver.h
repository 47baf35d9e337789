// A grid or form attached to a data server hears of moves and changes through this interface.
#pragma once

namespace platform::dataserver {

class DataServer;

enum class Notification {
    RecordMoved,     // the cursor moved (go to, skip, seek)
    FieldChanged,    // a field of the current record was written
    RecordAppended,  // a new record was appended and is current
    RecordDeleted,   // the current record was marked deleted
    OrderChanged,    // another order or scope is active
    Closed,          // the table was closed
};

class ServerObserver {
public:
    virtual ~ServerObserver() = default;
    virtual void serverNotified(DataServer& server, Notification what) = 0;
};

} // namespace platform::dataserver
