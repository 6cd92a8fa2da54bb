// The game pad ([extras] controller=1), read through the game's controls.
//
// The pad has a record per menu button, of the keyboard's kind (KeyState),
// stamped once a frame from the controls' state: down every frame the
// button is held, as a held key's repeats refresh its record, and up in the
// first frame its control reads not pressed. The key tests then read a pad
// record exactly as a key record, so every menu, wait window, held repeat
// and the release-to-open rule treat a button and a key alike; a menu
// button counts when its key or its pad button does.
#pragma once

#include "host/keys.h"
#include "host/pad_buttons.h"

// Reads the pad for the frame that has just begun and stamps the records;
// nothing (no native call) without [extras] controller. Run once a frame,
// by waitFrame: a second reading in one frame would stamp its edges twice.
void readPad();

// The pad's side of the menu buttons: the button held (less than 5000 ms
// since its record was last stamped down), and the menu combination let go
// less than 100 ms ago (reported once, as keyReleasedNow). False without
// [extras] controller.
bool padHeld(MenuButton button);
bool padMenuReleasedNow();

// As the last reading found it: the combination's held buttons are down
// (all but its last), or the combination itself is, so that a press of its
// last button now would open the menu rather than reach the game.
bool padOpeningPressGuarded();
