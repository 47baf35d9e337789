// The orders library's part in the program: the main-menu command for the offers and orders window,
// one at a time, and the gross-price helper that other windows ask for. Called once at start-up.
#pragma once

class WindowCommands;

void registerOrders(WindowCommands& commands);
