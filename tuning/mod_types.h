// The game's modification types that the menus reach, written once: their
// numbers, the table of the main menu's slots with their names and their
// keys in TorvaneSetups.ini, the on/off types, and fitting a variant.
#pragma once

#include <array>
#include <cstddef>

// The types as the game numbers them. A variant index of -1 is the stock part.
enum ModTypeNumber : int {
  kSpoiler = 0,
  kFrontBumper = 1,
  kRearBumper = 2,
  kSkirt = 3,
  kExhaust = 4,
  kChassis = 5,
  kGrille = 6,
  kHood = 7,
  kFenderLeft = 8,
  kFenderRight = 9,
  kRoof = 10,
  kEngine = 11,
  kBrakes = 12,
  kTransmission = 13,
  kSuspension = 15,
  kArmor = 16,
  kWheelDesign = 23,  // stepped in the Wheel Type menu, not a slot menu
};

// The on/off types, switched with TOGGLE_VEHICLE_MOD.
enum ToggleType : int {
  kTurboToggle = 18,
  kTyreSmokeToggle = 20,
  kXenonToggle = 22,
};

// One modification type a setup holds: the main menu's row and the slot
// menu's title, and its key in TorvaneSetups.ini.
struct ModType {
  int type;
  const char* name;
  const char* key;
};

// The sixteen slots in the main menu's order, then the wheel design, last:
// every type the menus reach, as a setup holds them.
inline constexpr std::array<ModType, 17> modTypes = {{
    {kArmor, "Armor", "armor"},
    {kBrakes, "Brakes", "brakes"},
    {kFrontBumper, "Front Bumper", "front_bumper"},
    {kRearBumper, "Rear Bumper", "rear_bumper"},
    {kChassis, "Chassis", "chassis"},
    {kEngine, "Engine", "engine"},
    {kExhaust, "Exhaust", "exhaust"},
    {kFenderLeft, "Fender L", "fender_left"},
    {kFenderRight, "Fender R", "fender_right"},
    {kGrille, "Grille", "grille"},
    {kHood, "Hood", "hood"},
    {kRoof, "Roof", "roof"},
    {kSkirt, "Skirt", "skirt"},
    {kSpoiler, "Spoiler", "spoiler"},
    {kSuspension, "Suspension", "suspension"},
    {kTransmission, "Transmission", "transmission"},
    {kWheelDesign, "Wheel Design", "wheel_design"},
}};

// The entry of a type in modTypes (a type modTypes holds).
constexpr const ModType& modTypeOf(int type)
{
  std::size_t i = 0;
  while (modTypes[i].type != type) ++i;
  return modTypes[i];
}

// SET_VEHICLE_MOD with the custom-tyres flag every fit passes (1).
void fitMod(int vehicle, int type, int variant);

// Whether a toggle is on, as 0 or 1: the game answers any non-zero for on.
int toggleState(int vehicle, int toggle);
void setToggle(int vehicle, int toggle, int on);
