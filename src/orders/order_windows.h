// The orders' main-menu command: the offers and orders window, one at a time.
#pragma once

class WindowCommands;

void registerOrders(WindowCommands& commands);
