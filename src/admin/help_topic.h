// The help of the windows and dialogs: one HTML page per help topic ("Kundenverwaltung.html") in the
// folder "hilfe" beside the program, opened by the desktop's browser.
#pragma once

#include <QString>

// Opens the topic's page; a topic without a page of its own opens the contents page; without any
// help pages a box says so.
void showHelpTopic(const QString& topic);
