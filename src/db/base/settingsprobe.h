// The start-up's proof that the data folder can be written: a fixed date is written into S_D5 of the
// settings record and read back through a second instance, then today's date is written. All of it
// happens under one record lock, so two stations starting together do not mistake each other's
// write for missing rights. A settings table without a record gets the blank record first.
#pragma once

#include "platform/runtime/date.h"

class SettingsProbe {
public:
    // True when the probe passed (S_D5 then holds `today`). Otherwise the box "HINWEIS!" with
    // "Schreibrechte auf das Datenverzeichnis fehlen!" has been shown and the start-up ends.
    static bool run(platform::runtime::Date today = platform::runtime::Date::today());

    static platform::runtime::Date probeDate() { return platform::runtime::Date::fromYmd(1990, 9, 9); }
};
