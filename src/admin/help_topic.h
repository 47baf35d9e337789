// The help of the windows and dialogs: one HTML page per help topic ("Kundenverwaltung.html") in the
// folder "hilfe" beside the program, shown in the help display of the window that asks.
#pragma once

#include <QString>

class QWidget;

// Shows the topic's page in `owner`'s help display; a topic without a page of its own shows the
// contents page "index"; without any help pages a box says so.
void showHelpTopic(QWidget* owner, const QString& topic);
