// The pick list of letter places, added to the pick list's fillers.
#pragma once

#include "util/pick_fillers.h"

namespace db {

void registerSettingsPickFillers(PickFillers& fillers);

} // namespace db
