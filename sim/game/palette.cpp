// The game's colour palette and its xenon colours, by index, as the public
// native documentation lists them for SET_VEHICLE_COLOURS,
// SET_VEHICLE_EXTRA_COLOURS, the interior and dashboard colours and
// _SET_VEHICLE_XENON_LIGHTS_COLOR. These are the game's facts: tests
// take the names a menu must show from here, never from the plug-in.
#include "sim/game/game.h"

namespace sim {

const std::vector<const char*>& paintColourNames()
{
  static const std::vector<const char*> names = {
      "Metallic Black",           // 0
      "Metallic Graphite Black",
      "Metallic Black Steel",
      "Metallic Dark Silver",
      "Metallic Silver",
      "Metallic Blue Silver",
      "Metallic Steel Gray",
      "Metallic Shadow Silver",
      "Metallic Stone Silver",
      "Metallic Midnight Silver",
      "Metallic Gun Metal",       // 10
      "Metallic Anthracite Grey",
      "Matte Black",
      "Matte Gray",
      "Matte Light Grey",
      "Util Black",
      "Util Black Poly",
      "Util Dark Silver",
      "Util Silver",
      "Util Gun Metal",
      "Util Shadow Silver",       // 20
      "Worn Black",
      "Worn Graphite",
      "Worn Silver Grey",
      "Worn Silver",
      "Worn Blue Silver",
      "Worn Shadow Silver",
      "Metallic Red",
      "Metallic Torino Red",
      "Metallic Formula Red",
      "Metallic Blaze Red",       // 30
      "Metallic Graceful Red",
      "Metallic Garnet Red",
      "Metallic Desert Red",
      "Metallic Cabernet Red",
      "Metallic Candy Red",
      "Metallic Sunrise Orange",
      "Metallic Classic Gold",
      "Metallic Orange",
      "Matte Red",
      "Matte Dark Red",           // 40
      "Matte Orange",
      "Matte Yellow",
      "Util Red",
      "Util Bright Red",
      "Util Garnet Red",
      "Worn Red",
      "Worn Golden Red",
      "Worn Dark Red",
      "Metallic Dark Green",
      "Metallic Racing Green",    // 50
      "Metallic Sea Green",
      "Metallic Olive Green",
      "Metallic Green",
      "Metallic Gasoline Blue Green",
      "Matte Lime Green",
      "Util Dark Green",
      "Util Green",
      "Worn Dark Green",
      "Worn Green",
      "Worn Sea Wash",            // 60
      "Metallic Midnight Blue",
      "Metallic Dark Blue",
      "Metallic Saxony Blue",
      "Metallic Blue",
      "Metallic Mariner Blue",
      "Metallic Harbor Blue",
      "Metallic Diamond Blue",
      "Metallic Surf Blue",
      "Metallic Nautical Blue",
      "Metallic Bright Blue",     // 70
      "Metallic Purple Blue",
      "Metallic Spinnaker Blue",
      "Metallic Ultra Blue",
      "Metallic Bright Blue",
      "Util Dark Blue",
      "Util Midnight Blue",
      "Util Blue",
      "Util Sea Foam Blue",
      "Util Lightning Blue",
      "Util Maui Blue Poly",      // 80
      "Util Bright Blue",
      "Matte Dark Blue",
      "Matte Blue",
      "Matte Midnight Blue",
      "Worn Dark Blue",
      "Worn Blue",
      "Worn Light Blue",
      "Metallic Taxi Yellow",
      "Metallic Race Yellow",
      "Metallic Bronze",          // 90
      "Metallic Yellow Bird",
      "Metallic Lime",
      "Metallic Champagne",
      "Metallic Pueblo Beige",
      "Metallic Dark Ivory",
      "Metallic Choco Brown",
      "Metallic Golden Brown",
      "Metallic Light Brown",
      "Metallic Straw Beige",
      "Metallic Moss Brown",      // 100
      "Metallic Biston Brown",
      "Metallic Beechwood",
      "Metallic Dark Beechwood",
      "Metallic Choco Orange",
      "Metallic Beach Sand",
      "Metallic Sun Bleached Sand",
      "Metallic Cream",
      "Util Brown",
      "Util Medium Brown",
      "Util Light Brown",         // 110
      "Metallic White",
      "Metallic Frost White",
      "Worn Honey Beige",
      "Worn Brown",
      "Worn Dark Brown",
      "Worn Straw Beige",
      "Brushed Steel",
      "Brushed Black Steel",
      "Brushed Aluminium",
      "Chrome",                   // 120
      "Worn Off White",
      "Util Off White",
      "Worn Orange",
      "Worn Light Orange",
      "Metallic Securicor Green",
      "Worn Taxi Yellow",
      "Police Car Blue",
      "Matte Green",
      "Matte Brown",
      "Worn Orange",              // 130
      "Matte White",
      "Worn White",
      "Worn Olive Army Green",
      "Pure White",
      "Hot Pink",
      "Salmon Pink",
      "Metallic Vermillion Pink",
      "Orange",
      "Green",
      "Blue",                     // 140
      "Metallic Black Blue",
      "Metallic Black Purple",
      "Metallic Black Red",
      "Hunter Green",
      "Metallic Purple",
      "Metallic Very Dark Blue",
      "Modshop Black",
      "Matte Purple",
      "Matte Dark Purple",
      "Metallic Lava Red",        // 150
      "Matte Forest Green",
      "Matte Olive Drab",
      "Matte Desert Brown",
      "Matte Desert Tan",
      "Matte Foliage Green",
      "Default Alloy Color",
      "Epsilon Blue",
      "Pure Gold",
      "Brushed Gold",             // 159
  };
  return names;
}

const std::vector<const char*>& xenonColourNames()
{
  static const std::vector<const char*> names = {
      "White", "Blue", "Electric Blue", "Mint Green", "Lime Green", "Yellow",   "Golden Shower",
      "Orange", "Red", "Pony Pink",     "Hot Pink",   "Purple",     "Blacklight",
  };
  return names;
}

} // namespace sim
