// Small helpers around the desktop: opening a document or address, a confirmation tone, the screen size.
#pragma once

#include <QString>

// Opens the document or address with the desktop's handler; when none can, the message
// "Ausführungsfehler Internet!". Always TRUE.
bool MEIN_INTERNET(const QString& fileOrAddress);

// The confirmation tone of the data windows, sounded through the message service. TRUE.
bool DoneBeep();

// Width and height of the primary screen in pixels; 0 without a screen.
int GetScreenX();
int GetScreenY();
