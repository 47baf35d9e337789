// The pick list of payment remarks, added to the pick list's fillers.
#pragma once

#include "util/pick_fillers.h"

namespace db {

void registerDocumentPickFillers(PickFillers& fillers);

} // namespace db
