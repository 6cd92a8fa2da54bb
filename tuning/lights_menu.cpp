// The Lights menu: a list of the headlights and the underglow menus, and
// with [extras] workshop the xenon colour.
#include "host/config.h"
#include "menu/list_menu.h"
#include "tuning/tuning.h"

void lightsMenu()
{
  static const ListRow rows[] = {{"Headlights", headlightsMenu}, {"Underglow", underglowMenu}, {"Xenon Color", xenonColorMenu}};
  constexpr int kStandardRows = 2;
  listMenu("Lights", rows, extras.workshop ? 3 : kStandardRows);
}
