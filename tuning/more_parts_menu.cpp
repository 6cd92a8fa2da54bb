// More Parts ([extras] workshop): every further modification slot the car
// offers, the horns and the custom shop's, each opening the mod-slot menu.
#include <array>
#include <cstdint>

#include "host/config.h"
#include "host/native_call.h"
#include "host/natives.h"
#include "menu/choice_menu.h"
#include "menu/list_menu.h"
#include "tuning/tuning.h"

namespace {

struct ShopSlot {
  int modType;
  const char* name;  // the row's caption and the slot menu's title
};

// In the game's order of modification types.
constexpr ShopSlot shopSlots[] = {
    {14, "Horns"},         {25, "Plate Holder"},  {26, "Vanity Plates"}, {27, "Trim Design"}, {28, "Ornaments"},
    {29, "Dashboard"},     {30, "Dials"},         {31, "Door Speakers"}, {32, "Seats"},       {33, "Steering Wheel"},
    {34, "Shift Lever"},   {35, "Plaques"},       {36, "Speakers"},      {37, "Trunk"},       {38, "Hydraulics"},
    {39, "Engine Block"},  {40, "Air Filter"},    {41, "Struts"},        {42, "Arch Covers"}, {43, "Aerials"},
    {44, "Trim"},          {45, "Tank"},          {46, "Left Door"},     {47, "Right Door"},  {48, "Livery Kit"},
};
constexpr int kShopSlots = static_cast<int>(sizeof shopSlots / sizeof shopSlots[0]);

// GET_MOD_SLOT_NAME (0x51F0FEB9F6AE98C0): (vehicle, modType) -> the text
// label of the slot's own name in the car's kit, or null where it has none.
constexpr std::uint64_t modSlotLabel = 0x51F0FEB9F6AE98C0;

// The slots the car offers, as the last pass read them: each one's entry in
// shopSlots and its caption. Rewritten on every pass of the menu.
struct OfferedSlot {
  int slot;
  Caption name;
};
std::array<OfferedSlot, kShopSlots> offeredSlots;

int readOfferedSlots(int vehicle)
{
  int count = 0;
  for (int i = 0; i < kShopSlots; ++i) {
    if (callNativeInt(native::modCount, vehicle, shopSlots[i].modType) <= 0) continue;
    Caption name;
    if (extras.partNames) name = labelName(callNativeTextAddress(modSlotLabel, vehicle, shopSlots[i].modType));
    if (name.empty()) name = shopSlots[i].name;
    offeredSlots[static_cast<std::size_t>(count++)] = {i, name};
  }
  return count;
}

Caption offeredSlotCaption(int row) { return offeredSlots[static_cast<std::size_t>(row)].name; }

void openOfferedSlot(int, int row)
{
  const OfferedSlot offered = offeredSlots[static_cast<std::size_t>(row)];
  modSlotMenu(shopSlots[offered.slot].modType, offered.name.c_str());
}

} // namespace

void morePartsMenu()
{
  static const CarListRows rows = {readOfferedSlots, offeredSlotCaption, openOfferedSlot, false,
                                   "Nothing more for this car"};
  carListMenu("More Parts", rows);
}
