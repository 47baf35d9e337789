// The articles library's part in the program: the main menu's commands for the article window
// ("MIETARTIKEL", one at a time), the units ("MENEINHEIT") and VAT rates ("MENMWST"), each time
// anew, the price change ("PSHPREISPFLEGE") and the VAT exchange ("PSHMWSTPFLEGE"); and the
// article and DATANORM pickers that other windows ask for. Called once at start-up.
#pragma once

class WindowCommands;

void registerArticles(WindowCommands& commands);
