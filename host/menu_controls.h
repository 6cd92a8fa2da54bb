// The game's controls an open menu keeps from the game ([extras]
// controller=1, block_game_keys=1): those the game drives by default with a
// pad button or a key the menus read, worked out from the game's list
// (host/game_controls.h) once per script start, and disabled frame by frame.
#pragma once

// Works out once, at script start after the bindings and extras are read,
// which controls an open menu disables each frame.
void prepareMenuControls();
// Disables those controls for this frame; nothing without the extras.
void disableMenuControls();
// For a frame of the script's own loop, outside the menus: while the menu
// combination's held buttons are down (RB), the controls of its last button
// (D-pad right: headlights, roof) for this frame, so that the press that
// opens the menu works nothing in the game. Nothing otherwise.
void disableOpeningControls();
