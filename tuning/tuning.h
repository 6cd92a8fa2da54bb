// The customisation menus. Each is one function with its own loop; a
// sub-menu is a plain call from its parent's select handling, so the open
// menus form the call stack.
#pragma once

#include <string>

void mainMenu();
void maxOutAndRandomize(int vehicle);
void modSlotMenu(int modType, std::string title);
void windowTintMenu();
void turboMenu();
void liveryMenu();
void wheelsMenu();
void wheelTypeMenu();
void wheelAccessoriesMenu();
void smokeColorMenu();
void paintMenu();
void customColorMenu(bool primary);
void extraColorMenu();
void plateMenu();
void plateStyleMenu();
void plateTextMenu();
void lightsMenu();
void headlightsMenu();
void underglowMenu();
void underglowColorMenu();
