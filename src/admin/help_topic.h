// The help pages of the program: one HTML page per topic in the folder "hilfe" beside the program.
#pragma once

#include <QString>

// Opens the topic's page; says so when there is none.
void showHelpTopic(const QString& topic);
