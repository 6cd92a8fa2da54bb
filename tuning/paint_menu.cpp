// The Paint menu: a list of the custom primary and secondary colours and the
// extra colours, and with [extras] workshop the game's named colours of
// every layer.
#include "host/config.h"
#include "menu/list_menu.h"
#include "tuning/tuning.h"

void paintMenu()
{
  static const ListRow rows[] = {
      {"Custom Primary", [] { customColorMenu(0); }},
      {"Custom Secondary", [] { customColorMenu(1); }},
      {"Custom Extra", extraColorMenu},
      {"Primary Color", [] { paletteColorMenu(PaintLayer::primary); }},
      {"Secondary Color", [] { paletteColorMenu(PaintLayer::secondary); }},
      {"Pearlescent Color", [] { paletteColorMenu(PaintLayer::pearlescent); }},
      {"Wheel Color", [] { paletteColorMenu(PaintLayer::wheel); }},
      {"Interior Color", [] { paletteColorMenu(PaintLayer::interior); }},
      {"Dashboard Color", [] { paletteColorMenu(PaintLayer::dashboard); }},
  };
  constexpr int kStandardRows = 3;
  listMenu("Paint", rows, extras.workshop ? static_cast<int>(sizeof rows / sizeof rows[0]) : kStandardRows);
}
