// Paint by name ([extras] workshop): the body's primary and secondary
// colours, pearlescent, wheels, interior and dashboard, each chosen from the
// game's palette as the game's workshops name its colours.
#include <cstdint>

#include "host/native_call.h"
#include "menu/named_choice_menu.h"
#include "tuning/tuning.h"

namespace {

// GET_VEHICLE_COLOURS (vehicle, &primary, &secondary) and SET_VEHICLE_COLOURS
// (vehicle, primary, secondary): the body's palette colours.
constexpr std::uint64_t bodyColours = 0xA19435F193E081AC;
constexpr std::uint64_t setBodyColours = 0x4F1D4BE3A7F24601;
// GET_IS_VEHICLE_PRIMARY_COLOUR_CUSTOM and ..._SECONDARY_... (vehicle) ->
// bool: the layer shows a custom colour, which covers its palette colour.
constexpr std::uint64_t primaryIsCustom = 0xF095C0405307B21B;
constexpr std::uint64_t secondaryIsCustom = 0x910A32E7AAD2656C;
// CLEAR_VEHICLE_CUSTOM_PRIMARY_COLOUR and ..._SECONDARY_... (vehicle): lifts
// the custom colour, so that the palette colour shows.
constexpr std::uint64_t clearPrimaryCustom = 0x55E1D2758F34E437;
constexpr std::uint64_t clearSecondaryCustom = 0x5FFBDEEC3E8E2009;
// GET/SET_VEHICLE_CUSTOM_PRIMARY_COLOUR and ..._SECONDARY_...: (vehicle,
// r, g, b), the custom colour put back when a preview is not kept.
constexpr std::uint64_t primaryCustom = 0xB64CF2CCA9D95F52;
constexpr std::uint64_t secondaryCustom = 0x8389CD56CA8072DC;
constexpr std::uint64_t setPrimaryCustom = 0x7141766F91D15BEA;
constexpr std::uint64_t setSecondaryCustom = 0x36CED73BFED89754;
// GET/SET_VEHICLE_EXTRA_COLOURS (vehicle, pearlescent, wheel).
constexpr std::uint64_t extraColours = 0x3BC4245933A166F7;
constexpr std::uint64_t setExtraColours = 0x2036F561ADD12E33;
// _GET/_SET_VEHICLE_INTERIOR_COLOR (vehicle, colour): the interior's.
constexpr std::uint64_t interiorColour = 0x7D1464D472D32136;
constexpr std::uint64_t setInteriorColour = 0xF40DD601A65F7F19;
// _GET/_SET_VEHICLE_DASHBOARD_COLOR (vehicle, colour): the dashboard's.
constexpr std::uint64_t dashboardColour = 0xB7635E80A5C31BFF;
constexpr std::uint64_t setDashboardColour = 0x6089CDF6A57F326C;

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

// What the open menu put back when the car wore no palette row: the index it
// read, and for a body layer with a custom colour, that colour. Set by each
// read, for the menu of one layer at a time.
int rememberedIndex = 0;
bool rememberedCustom = false;
int rememberedRgb[3] = {0, 0, 0};

int rowOf(int index) { return index >= 0 && index < kPaletteColours ? index : -1; }

// The body layers: index 0 the primary, 1 the secondary.
template <int Layer>
int readBody(int vehicle)
{
  int colours[2] = {0, 0};
  callNative(bodyColours, vehicle, &colours[0], &colours[1]);
  rememberedIndex = colours[Layer];
  rememberedCustom = callNativeInt(Layer == 0 ? primaryIsCustom : secondaryIsCustom, vehicle) != 0;
  if (rememberedCustom)
    callNative(Layer == 0 ? primaryCustom : secondaryCustom, vehicle, &rememberedRgb[0], &rememberedRgb[1],
               &rememberedRgb[2]);
  // A custom colour covers the palette colour: no row is what the car wears.
  return rememberedCustom ? -1 : rowOf(rememberedIndex);
}

template <int Layer>
void writeBodyIndex(int vehicle, int index)
{
  int colours[2] = {0, 0};
  callNative(bodyColours, vehicle, &colours[0], &colours[1]);
  colours[Layer] = index;
  callNative(setBodyColours, vehicle, colours[0], colours[1]);
}

// A palette colour shows only once the layer's custom colour is lifted.
template <int Layer>
void fitBody(int vehicle, int row)
{
  callNative(Layer == 0 ? clearPrimaryCustom : clearSecondaryCustom, vehicle);
  writeBodyIndex<Layer>(vehicle, row);
}

template <int Layer>
void restoreBody(int vehicle)
{
  writeBodyIndex<Layer>(vehicle, rememberedIndex);
  if (rememberedCustom)
    callNative(Layer == 0 ? setPrimaryCustom : setSecondaryCustom, vehicle, rememberedRgb[0], rememberedRgb[1],
               rememberedRgb[2]);
}

// The extra colours: index 0 the pearlescent, 1 the wheels'.
template <int Which>
int readExtra(int vehicle)
{
  int colours[2] = {0, 0};
  callNative(extraColours, vehicle, &colours[0], &colours[1]);
  rememberedIndex = colours[Which];
  return rowOf(rememberedIndex);
}

template <int Which>
void fitExtra(int vehicle, int row)
{
  int colours[2] = {0, 0};
  callNative(extraColours, vehicle, &colours[0], &colours[1]);
  colours[Which] = row;
  callNative(setExtraColours, vehicle, colours[0], colours[1]);
}

template <int Which>
void restoreExtra(int vehicle)
{
  fitExtra<Which>(vehicle, rememberedIndex);
}

// The interior's and the dashboard's colour, one index each.
template <std::uint64_t Get>
int readSingle(int vehicle)
{
  callNative(Get, vehicle, &rememberedIndex);
  return rowOf(rememberedIndex);
}

template <std::uint64_t Set>
void fitSingle(int vehicle, int row)
{
  callNative(Set, vehicle, row);
}

template <std::uint64_t Set>
void restoreSingle(int vehicle)
{
  callNative(Set, vehicle, rememberedIndex);
}

const NamedChoices layerChoices[] = {
    {"Primary Color", kPaletteColours, paletteName, readBody<0>, fitBody<0>, restoreBody<0>},
    {"Secondary Color", kPaletteColours, paletteName, readBody<1>, fitBody<1>, restoreBody<1>},
    {"Pearlescent Color", kPaletteColours, paletteName, readExtra<0>, fitExtra<0>, restoreExtra<0>},
    {"Wheel Color", kPaletteColours, paletteName, readExtra<1>, fitExtra<1>, restoreExtra<1>},
    {"Interior Color", kPaletteColours, paletteName, readSingle<interiorColour>, fitSingle<setInteriorColour>,
     restoreSingle<setInteriorColour>},
    {"Dashboard Color", kPaletteColours, paletteName, readSingle<dashboardColour>, fitSingle<setDashboardColour>,
     restoreSingle<setDashboardColour>},
};

} // namespace

void paletteColorMenu(PaintLayer layer) { namedChoiceMenu(layerChoices[static_cast<int>(layer)]); }
