// Start and end of the image readers, and opening a logo of the data folder for editing.
#pragma once

#include <QString>

// Run once at program start: notes in the debug log that the image readers are ready and
// registers EXITIMAGELIB for the program's end.
void INITIMAGELIB();
void EXITIMAGELIB();

// Opens the bitmap `fileName` of the data folder with the desktop's program for it; tells the
// user when the file is missing or no program can open it. Always true.
bool PB_WIN(const QString& fileName);
