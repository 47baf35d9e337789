// The relative place of a data server's current record in its active order, within the order's
// scope, as a grid's scroll bar shows it; and the move to such a place. Estimated from the index
// tree (cdx_position.h) without a walk; in record numbers without an active order.
#pragma once

#include "platform/runtime/result.h"

namespace platform::dataserver {

class DataServer;

// 0 at the first record, 1 at the last (and at the end).
Result<double> relativePosition(DataServer& server);

// Moves to about relative place `fraction` (0 to 1), onto a record the order, scope, filter and
// deleted flags let pass; eof when none does. The views hear of the move.
Status goToPosition(DataServer& server, double fraction);

} // namespace platform::dataserver
