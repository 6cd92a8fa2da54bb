// The script function and the state it resets at each start.
#pragma once

// The main menu's cursor row, 0 to 24 (25 and 26 with the extras' rows). Reset to 0 at each script start;
// kept across openings of the main menu and across its sub-menus.
extern int mainMenuPos;

// The script function the host runs on its fibre; never returns.
void pluginMain();

// Every wait of the plug-in: gives the frame back to the host and reads the
// pad for the frame it resumes in, so that the pad is read exactly once a
// frame whatever menu runs.
void waitFrame();

// Opens the main menu; returns when it has closed.
void mainMenu();
