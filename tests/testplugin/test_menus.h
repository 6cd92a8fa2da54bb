// The test plug-in's menus: the real framework driving a few small menus of
// the tests' own, so the menu loop, the row styles and the bindings can be
// tested apart from the vehicle menus. Each menu follows the pass of every
// real menu: check the vehicle, take it afresh, draw for the wait window,
// read the buttons, act.
#pragma once

// kActionWaitMs, the wait after a menu action, is the plug-in's own
// (menu/menu_loop.h).

// Choice menus: moves preview, select commits, back restores.
void tintMenu();    // five window tints, one of them with a caption that wraps
void liveryMenu();  // one row per livery the vehicle offers (one on "bare")

// A value menu: left and right step the window tint or the livery number.
void valueRowMenu();

// Sample rows in every style drawMenuRow knows, including flag combinations
// the standard layout never uses; only back is read.
void stylesMenu();

// The window tint and livery natives the menus share.
int readTint(int vehicle);
void applyTint(int vehicle, int tint);
int readLivery(int vehicle);
void applyLivery(int vehicle, int livery);
int liveryCount(int vehicle);
