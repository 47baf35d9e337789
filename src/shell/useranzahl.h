// How many stations run the program now: every running program holds the lock of one record of
// the station-slot table, this one included.
#pragma once

int USERANZAHL();
