// The customisation menus. Each is one function with its own loop; a
// sub-menu is a plain call from its parent's select handling, so the open
// menus form the call stack.
#pragma once

#include <array>
#include <string>

void maxOutAndRandomize(int vehicle);
void modSlotMenu(int modType, const char* title);
void windowTintMenu();
void turboMenu();
void liveryMenu();
void wheelsMenu();
void wheelTypeMenu();
void wheelAccessoriesMenu();
void smokeColorMenu();
void paintMenu();
void customColorMenu(int layer);  // 0 the primary paint layer, 1 the secondary
void extraColorMenu();
void plateMenu();
void plateStyleMenu();
void plateTextEditor();
// One frame of the plate editor's row: the eight slot texts (a copy, changed
// for display) with the cursor cell drawn larger.
void drawPlateRow(std::array<std::string, 8> texts, int cursor);
void lightsMenu();
void headlightsMenu();
void underglowMenu();
void underglowColorMenu();
// The ten slots of TorvaneSetups.ini; only with [extras] saved_setups on.
void savedSetupsMenu();
// Keys, the menu's place and size and the extras, saved to
// TorvaneConfig.ini; only with [extras] settings on.
void settingsMenu();
void keysMenu();
// Only with [extras] workshop on: the slots beyond the main menu's, the
// car's extras, the game's named colours and the xenon colour.
void morePartsMenu();
void vehicleExtrasMenu();
// A paint layer chosen by name from the game's palette.
enum class PaintLayer { primary, secondary, pearlescent, wheel, interior, dashboard };
void paletteColorMenu(PaintLayer layer);
void xenonColorMenu();
