// The dunning library's part in the main window: its commands "MAHNVERWALTUNG" (the dunning choice,
// then the review of new entries or the collection cases), "MAHNEINSTELL" (the dunning settings)
// and "MENFEIERTAGE" (the holiday editor). Called once at start-up.
#pragma once

class WindowCommands;

void registerDunning(WindowCommands& commands);
