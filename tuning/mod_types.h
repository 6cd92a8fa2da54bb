// The game's modification types that the menus reach, written once: their
// numbers, the table of the main menu's slots and the table of More Parts'
// ([extras] workshop), with their names and their keys in
// TorvaneSetups.ini, the on/off types, and fitting a variant.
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
  kHorns = 14,
  kArmor = 16,
  kWheelDesign = 23,  // stepped in the Wheel Type menu, not a slot menu
  // The custom shop's, in More Parts ([extras] workshop).
  kPlateHolder = 25,
  kVanityPlates = 26,
  kTrimDesign = 27,
  kOrnaments = 28,
  kDashboard = 29,
  kDials = 30,
  kDoorSpeakers = 31,
  kSeats = 32,
  kSteeringWheel = 33,
  kShiftLever = 34,
  kPlaques = 35,
  kSpeakers = 36,
  kTrunk = 37,
  kHydraulics = 38,
  kEngineBlock = 39,
  kAirFilter = 40,
  kStruts = 41,
  kArchCovers = 42,
  kAerials = 43,
  kTrim = 44,
  kTank = 45,
  kLeftDoor = 46,
  kRightDoor = 47,
  kLiveryKit = 48,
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

// The slots of More Parts ([extras] workshop), in the game's order: the
// horns and the custom shop's. A setup saved with the workshop holds them
// too.
inline constexpr std::array<ModType, 25> shopModTypes = {{
    {kHorns, "Horns", "horns"},
    {kPlateHolder, "Plate Holder", "plate_holder"},
    {kVanityPlates, "Vanity Plates", "vanity_plates"},
    {kTrimDesign, "Trim Design", "trim_design"},
    {kOrnaments, "Ornaments", "ornaments"},
    {kDashboard, "Dashboard", "dashboard"},
    {kDials, "Dials", "dials"},
    {kDoorSpeakers, "Door Speakers", "door_speakers"},
    {kSeats, "Seats", "seats"},
    {kSteeringWheel, "Steering Wheel", "steering_wheel"},
    {kShiftLever, "Shift Lever", "shift_lever"},
    {kPlaques, "Plaques", "plaques"},
    {kSpeakers, "Speakers", "speakers"},
    {kTrunk, "Trunk", "trunk"},
    {kHydraulics, "Hydraulics", "hydraulics"},
    {kEngineBlock, "Engine Block", "engine_block"},
    {kAirFilter, "Air Filter", "air_filter"},
    {kStruts, "Struts", "struts"},
    {kArchCovers, "Arch Covers", "arch_covers"},
    {kAerials, "Aerials", "aerials"},
    {kTrim, "Trim", "trim"},
    {kTank, "Tank", "tank"},
    {kLeftDoor, "Left Door", "left_door"},
    {kRightDoor, "Right Door", "right_door"},
    {kLiveryKit, "Livery Kit", "livery_kit"},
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
