// The printing library's part in the program: the print-selection dialog that the main window's
// print entry SYSDRUCK opens, and the main window's commands of the letter types ("BRIEF_TYPE")
// and letter templates ("BRIEF_VORLAGE"). Called once at start-up.
#pragma once

class WindowCommands;

void registerPrinting(WindowCommands& commands);
