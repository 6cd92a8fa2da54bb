// More Parts ([extras] workshop): every further modification slot the car
// offers, the horns and the custom shop's, each opening the mod-slot menu.
#include <array>
#include <cstdint>

#include "host/config.h"
#include "host/native_call.h"
#include "host/natives.h"
#include "menu/choice_menu.h"
#include "menu/list_menu.h"
#include "tuning/mod_types.h"
#include "tuning/tuning.h"

namespace {

// The slots the car offers, as the last pass read them: each one's entry in
// shopModTypes and its caption. Rewritten on every pass of the menu.
struct OfferedSlot {
  std::size_t slot;
  Caption name;
};
std::array<OfferedSlot, shopModTypes.size()> offeredSlots;

int readOfferedSlots(int vehicle)
{
  int count = 0;
  for (std::size_t i = 0; i < shopModTypes.size(); ++i) {
    const ModType& slot = shopModTypes[i];
    if (callNativeInt(native::modCount, vehicle, slot.type) <= 0) continue;
    Caption name;
    if (extras.partNames) name = labelName(callNativeTextAddress(native::modSlotLabel, vehicle, slot.type));
    if (name.empty()) name = slot.name;
    offeredSlots[static_cast<std::size_t>(count++)] = {i, name};
  }
  return count;
}

Caption offeredSlotCaption(int row) { return offeredSlots[static_cast<std::size_t>(row)].name; }

void openOfferedSlot(int, int row)
{
  const OfferedSlot offered = offeredSlots[static_cast<std::size_t>(row)];
  modSlotMenu(shopModTypes[offered.slot].type, offered.name.c_str());
}

} // namespace

void morePartsMenu()
{
  static const CarListRows rows = {readOfferedSlots, offeredSlotCaption, openOfferedSlot, false,
                                   "Nothing more for this car"};
  carListMenu("More Parts", rows);
}
