// The whole database of the system: every table folder's check methods and pick-list fillers,
// registered in one place for the programs and the installer.
#pragma once

class PickFillers;

namespace db {

class CheckRegistry;

// The check methods of every table of the system.
void registerTableChecks(CheckRegistry& registry);
// The pick lists that are filled from tables.
void registerPickFillers(PickFillers& fillers);

} // namespace db
