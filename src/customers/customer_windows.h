// The customers library's part in the program: the main menu's commands for the customer window
// ("KUNDENVERWALTUNG", one at a time) and the salutations ("SYSANREDE", each time anew), and the
// customer picker that other windows ask for (CustomerPicker). Called once at start-up.
#pragma once

class WindowCommands;

void registerCustomers(WindowCommands& commands);
