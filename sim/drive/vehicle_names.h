// What the menus call the vehicle's numbered parts, for the stand-in's own
// panels (play, the web page, --pretty) and its readers of the screen
// (chaos): the modification types the Mod Slots menu lists, and the window
// tints in the Window Tint menu's order. The plug-in keeps its own captions;
// these follow them.
#pragma once

#include <string>

namespace sim {

struct PartName {
  int type;               // the modification type, or the tint's number
  const char* name;       // as the menu's row and title say it
  const char* shortName;  // cut to fit a terminal panel's cell
};

// The main menu's mod-slot rows, in its order; each is also the title of
// its choice menu.
inline constexpr PartName kModSlots[] = {
    {16, "Armor", "Armor"},        {12, "Brakes", "Brakes"},        {1, "Front Bumper", "F.Bumper"},
    {2, "Rear Bumper", "R.Bumper"}, {5, "Chassis", "Chassis"},      {11, "Engine", "Engine"},
    {4, "Exhaust", "Exhaust"},     {8, "Fender L", "Fender L"},    {9, "Fender R", "Fender R"},
    {6, "Grille", "Grille"},       {7, "Hood", "Hood"},            {10, "Roof", "Roof"},
    {3, "Skirt", "Skirt"},         {0, "Spoiler", "Spoiler"},      {15, "Suspension", "Suspens."},
    {13, "Transmission", "Transm."},
};

// The slots of More Parts ([extras] workshop), in its order; each is also
// the title of its choice menu where the game gives the slot no name.
inline constexpr PartName kShopModSlots[] = {
    {14, "Horns", "Horns"},          {25, "Plate Holder", "Pl.Hold."}, {26, "Vanity Plates", "Vanity"},
    {27, "Trim Design", "Trim D."},  {28, "Ornaments", "Ornam."},     {29, "Dashboard", "Dash"},
    {30, "Dials", "Dials"},          {31, "Door Speakers", "Door Spk"}, {32, "Seats", "Seats"},
    {33, "Steering Wheel", "Steering"}, {34, "Shift Lever", "Shifter"}, {35, "Plaques", "Plaques"},
    {36, "Speakers", "Speakers"},    {37, "Trunk", "Trunk"},          {38, "Hydraulics", "Hydraul."},
    {39, "Engine Block", "Eng.Block"}, {40, "Air Filter", "Air Filt."}, {41, "Struts", "Struts"},
    {42, "Arch Covers", "Arch Cov."}, {43, "Aerials", "Aerials"},     {44, "Trim", "Trim"},
    {45, "Tank", "Tank"},            {46, "Left Door", "L.Door"},     {47, "Right Door", "R.Door"},
    {48, "Livery Kit", "Liv.Kit"},
};

// The other modification types the menus change: the wheels' type and the
// three on/off toggles.
inline constexpr PartName kOtherModTypes[] = {
    {23, "Wheels", "Wheels"}, {18, "Turbo", "Turbo"}, {20, "Tyre Smoke", "Smoke"}, {22, "Xenon", "Xenon"}};

// The Window Tint rows, in the menu's order: the game numbers them apart
// from it.
inline constexpr PartName kWindowTints[] = {
    {0, "None", "None"}, {3, "Light Smoke", "Light Smoke"}, {2, "Dark Smoke", "Dark Smoke"}, {1, "Limo", "Limo"}};

// The name of a modification type, from any of the tables; null for others.
const char* modTypeName(int type);
// The tint's row name; its number for a tint without a row.
std::string windowTintName(int tint);

} // namespace sim
