// The main-menu commands of the settings: "&System Grundwerte" (SYSGRUND) and "&Kopf/Fuß bei
// Angebot, Rechnung u. Mahnung" (KOPFFUSS). Each opens a new dialog every time it is chosen.
#pragma once

class WindowCommands;

void registerSettings(WindowCommands& commands);
