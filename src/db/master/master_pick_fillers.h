// The pick lists of salutations, units and VAT rates, added to the pick list's fillers.
#pragma once

#include "util/pick_fillers.h"

namespace db {

void registerMasterPickFillers(PickFillers& fillers);

} // namespace db
