// Paint by name ([extras] workshop): the body's primary and secondary
// colours, pearlescent, wheels, interior and dashboard, each chosen from the
// game's palette as the game's workshops name its colours. A row is a
// palette index, and the option it stands for.
#include <cstdint>

#include "host/native_call.h"
#include "host/natives.h"
#include "menu/choice_menu.h"
#include "menu/menu_loop.h"
#include "tuning/tuning.h"

namespace {

// The game's palette, index by index, as its workshops name the colours.
constexpr const char* paletteNames[] = {
    "Metallic Black", "Metallic Graphite Black", "Metallic Black Steel", "Metallic Dark Silver",
    "Metallic Silver", "Metallic Blue Silver", "Metallic Steel Gray", "Metallic Shadow Silver",
    "Metallic Stone Silver", "Metallic Midnight Silver", "Metallic Gun Metal", "Metallic Anthracite Grey",
    "Matte Black", "Matte Gray", "Matte Light Grey", "Util Black", "Util Black Poly", "Util Dark Silver",
    "Util Silver", "Util Gun Metal", "Util Shadow Silver", "Worn Black", "Worn Graphite", "Worn Silver Grey",
    "Worn Silver", "Worn Blue Silver", "Worn Shadow Silver", "Metallic Red", "Metallic Torino Red",
    "Metallic Formula Red", "Metallic Blaze Red", "Metallic Graceful Red", "Metallic Garnet Red",
    "Metallic Desert Red", "Metallic Cabernet Red", "Metallic Candy Red", "Metallic Sunrise Orange",
    "Metallic Classic Gold", "Metallic Orange", "Matte Red", "Matte Dark Red", "Matte Orange", "Matte Yellow",
    "Util Red", "Util Bright Red", "Util Garnet Red", "Worn Red", "Worn Golden Red", "Worn Dark Red",
    "Metallic Dark Green", "Metallic Racing Green", "Metallic Sea Green", "Metallic Olive Green",
    "Metallic Green", "Metallic Gasoline Blue Green", "Matte Lime Green", "Util Dark Green", "Util Green",
    "Worn Dark Green", "Worn Green", "Worn Sea Wash", "Metallic Midnight Blue", "Metallic Dark Blue",
    "Metallic Saxony Blue", "Metallic Blue", "Metallic Mariner Blue", "Metallic Harbor Blue",
    "Metallic Diamond Blue", "Metallic Surf Blue", "Metallic Nautical Blue", "Metallic Bright Blue",
    "Metallic Purple Blue", "Metallic Spinnaker Blue", "Metallic Ultra Blue", "Metallic Bright Blue",
    "Util Dark Blue", "Util Midnight Blue", "Util Blue", "Util Sea Foam Blue", "Util Lightning Blue",
    "Util Maui Blue Poly", "Util Bright Blue", "Matte Dark Blue", "Matte Blue", "Matte Midnight Blue",
    "Worn Dark Blue", "Worn Blue", "Worn Light Blue", "Metallic Taxi Yellow", "Metallic Race Yellow",
    "Metallic Bronze", "Metallic Yellow Bird", "Metallic Lime", "Metallic Champagne", "Metallic Pueblo Beige",
    "Metallic Dark Ivory", "Metallic Choco Brown", "Metallic Golden Brown", "Metallic Light Brown",
    "Metallic Straw Beige", "Metallic Moss Brown", "Metallic Biston Brown", "Metallic Beechwood",
    "Metallic Dark Beechwood", "Metallic Choco Orange", "Metallic Beach Sand", "Metallic Sun Bleached Sand",
    "Metallic Cream", "Util Brown", "Util Medium Brown", "Util Light Brown", "Metallic White",
    "Metallic Frost White", "Worn Honey Beige", "Worn Brown", "Worn Dark Brown", "Worn Straw Beige",
    "Brushed Steel", "Brushed Black Steel", "Brushed Aluminium", "Chrome", "Worn Off White", "Util Off White",
    "Worn Orange", "Worn Light Orange", "Metallic Securicor Green", "Worn Taxi Yellow", "Police Car Blue",
    "Matte Green", "Matte Brown", "Worn Orange", "Matte White", "Worn White", "Worn Olive Army Green",
    "Pure White", "Hot Pink", "Salmon Pink", "Metallic Vermillion Pink", "Orange", "Green", "Blue",
    "Metallic Black Blue", "Metallic Black Purple", "Metallic Black Red", "Hunter Green", "Metallic Purple",
    "Metallic Very Dark Blue", "Modshop Black", "Matte Purple", "Matte Dark Purple", "Metallic Lava Red",
    "Matte Forest Green", "Matte Olive Drab", "Matte Desert Brown", "Matte Desert Tan", "Matte Foliage Green",
    "Default Alloy Color", "Epsilon Blue", "Pure Gold", "Brushed Gold",
};
constexpr int kPaletteColours = static_cast<int>(sizeof paletteNames / sizeof paletteNames[0]);

Caption paletteName(int row) { return paletteNames[row]; }
int paletteAt(int row) { return row; }

// What back puts back: the layer's state as the open menu last read it (on
// entry, from a car swapped in, after each select), the index and, for a
// body layer in a custom colour, that colour above it. One layer's menu is
// open at a time.
int keptIndex = 0;
bool keptCustom = false;
int keptRgb[3] = {0, 0, 0};

int rowOf(int index) { return index >= 0 && index < kPaletteColours ? index : -1; }

// Each layer's reads and writes. keep reads the layer's state into the
// record above and returns the row the car wears, -1 when none does.
// The body layers: index 0 the primary, 1 the secondary.
template <int Layer>
int keepBody(int vehicle)
{
  int colours[2] = {0, 0};
  callNative(native::bodyColours, vehicle, &colours[0], &colours[1]);
  keptIndex = colours[Layer];
  keptCustom = callNativeInt(Layer == 0 ? native::primaryIsCustom : native::secondaryIsCustom, vehicle) != 0;
  if (keptCustom)
    callNative(Layer == 0 ? native::primaryColour : native::secondaryColour, vehicle, &keptRgb[0], &keptRgb[1],
               &keptRgb[2]);
  // A custom colour covers the palette colour: no row is what the car wears.
  return keptCustom ? -1 : rowOf(keptIndex);
}

template <int Layer>
void writeBodyIndex(int vehicle, int index)
{
  int colours[2] = {0, 0};
  callNative(native::bodyColours, vehicle, &colours[0], &colours[1]);
  colours[Layer] = index;
  callNative(native::setBodyColours, vehicle, colours[0], colours[1]);
}

// A palette colour shows only once the layer's custom colour is lifted.
template <int Layer>
void applyBody(int vehicle, int index)
{
  callNative(Layer == 0 ? native::clearPrimaryCustom : native::clearSecondaryCustom, vehicle);
  writeBodyIndex<Layer>(vehicle, index);
}

template <int Layer>
void putBackBody(int vehicle)
{
  writeBodyIndex<Layer>(vehicle, keptIndex);
  if (keptCustom)
    callNative(Layer == 0 ? native::setPrimaryColour : native::setSecondaryColour, vehicle, keptRgb[0], keptRgb[1],
               keptRgb[2]);
}

// The extra colours: index 0 the pearlescent, 1 the wheels'.
template <int Which>
int keepExtra(int vehicle)
{
  int colours[2] = {0, 0};
  callNative(native::extraColours, vehicle, &colours[0], &colours[1]);
  keptIndex = colours[Which];
  return rowOf(keptIndex);
}

template <int Which>
void applyExtra(int vehicle, int index)
{
  int colours[2] = {0, 0};
  callNative(native::extraColours, vehicle, &colours[0], &colours[1]);
  colours[Which] = index;
  callNative(native::setExtraColours, vehicle, colours[0], colours[1]);
}

template <int Which>
void putBackExtra(int vehicle)
{
  applyExtra<Which>(vehicle, keptIndex);
}

// The interior's and the dashboard's colour, one index each.
template <std::uint64_t Get>
int keepSingle(int vehicle)
{
  callNative(Get, vehicle, &keptIndex);
  return rowOf(keptIndex);
}

template <std::uint64_t Set>
void applySingle(int vehicle, int index)
{
  callNative(Set, vehicle, index);
}

template <std::uint64_t Set>
void putBackSingle(int vehicle)
{
  callNative(Set, vehicle, keptIndex);
}

struct PaletteLayer {
  const char* title;
  int (*keep)(int vehicle);
  void (*apply)(int vehicle, int index);
  void (*putBack)(int vehicle);
};

// Indexed by PaintLayer.
constexpr PaletteLayer paletteLayers[] = {
    {"Primary Color", keepBody<0>, applyBody<0>, putBackBody<0>},
    {"Secondary Color", keepBody<1>, applyBody<1>, putBackBody<1>},
    {"Pearlescent Color", keepExtra<0>, applyExtra<0>, putBackExtra<0>},
    {"Wheel Color", keepExtra<1>, applyExtra<1>, putBackExtra<1>},
    {"Interior Color", keepSingle<native::interiorColour>, applySingle<native::setInteriorColour>,
     putBackSingle<native::setInteriorColour>},
    {"Dashboard Color", keepSingle<native::dashboardColour>, applySingle<native::setDashboardColour>,
     putBackSingle<native::setDashboardColour>},
};

} // namespace

void paletteColorMenu(PaintLayer layer)
{
  const PaletteLayer& paint = paletteLayers[static_cast<int>(layer)];
  ChoiceState menu;
  if (!openChoice(menu)) return;
  // On a car in a custom colour no row is fitted: the cursor starts on the
  // first, and select there fits it.
  const auto takeCar = [&] {
    const int fitted = paint.keep(menu.vehicle);
    takeChoice(menu, fitted, kPaletteColours, fitted);
    return true;
  };
  takeCar();
  const auto keep = [&](int vehicle) { paint.keep(vehicle); };
  const ChoiceKeeping kept = {keep, paint.putBack};

  while (checkChoiceCar(menu, kept, takeCar)) {
    drawForWindow(menu.waitWindow, [&] { drawNamedRows(paint.title, paletteName, menu); });
    if (!actOnChoice(menu, paletteAt, paint.apply, kept)) return;
  }
}
