// The help of the windows and dialogs: one HTML page per help topic ("Kundenverwaltung.html") in the
// folder "hilfe" beside the program, opened by the desktop's browser. A topic without a page of its
// own opens the contents page; without any help pages a box says so.
#pragma once

#include <QString>

class HelpDisplay {
public:
    static void show(const QString& topic);
};
