// The script's main loop and what it resets at each start: the loop opens
// the main menu on a release of the menu key.
#pragma once

// The main menu's cursor row, 0 to 24 (25 and 26 with the extras' rows). Reset
// to 0 at each script start by pluginMain; kept across openings of the main
// menu and across its sub-menus.
extern int mainMenuPos;

// Opens the main menu; returns when it has closed. Defined by the plug-in's
// menus (tuning/main_menu.cpp), or by the test plug-in's.
void mainMenu();

// pluginMain (host/script.h), the script function, is defined here.
