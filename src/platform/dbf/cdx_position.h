// The relative place of a record in the order of a CDX tag, within the order's scopes, as xBase
// browsers estimate it for their scroll bars: from the entry's path from the root, each level
// adding the entry's share of its node. No leaf is walked, so the cost is one descent whatever the
// size of the table; the figure is exact for a tag of one leaf and close for a tree of even nodes.
#pragma once

#include "platform/runtime/result.h"

#include <cstdint>

namespace platform::dbf {

class CdxIndex;
class CdxOrder;
class RecordBuffer;

// 0 at the order's first record, 1 at its last (a descending order counts from its own first);
// 0 in an empty scope. A walk of the index (CdxIndex::walk).
Result<double> cdxRelativePosition(CdxOrder& order, CdxIndex& index, std::uint32_t recno, const RecordBuffer& record);

// The record number at relative place `fraction` (0 to 1) of the order; 0 in an empty scope. The
// record may be hidden (deleted, filtered): the caller settles on a visible one. A walk of the index.
Result<std::uint32_t> cdxRecordAt(CdxOrder& order, CdxIndex& index, double fraction);

} // namespace platform::dbf
