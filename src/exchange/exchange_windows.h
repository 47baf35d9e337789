// The main window's commands of the notebook exchange: the export and the import dialog, offered
// under "Datenpflege".
#pragma once

class WindowCommands;

void registerExchange(WindowCommands& commands);
