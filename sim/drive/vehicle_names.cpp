#include "sim/drive/vehicle_names.h"

namespace sim {

const char* modTypeName(int type)
{
  for (const PartName& slot : kModSlots)
    if (slot.type == type) return slot.name;
  for (const PartName& other : kOtherModTypes)
    if (other.type == type) return other.name;
  for (const PartName& slot : kShopModSlots)
    if (slot.type == type) return slot.name;
  return nullptr;
}

std::string windowTintName(int tint)
{
  for (const PartName& row : kWindowTints)
    if (row.type == tint) return row.name;
  return std::to_string(tint);
}

} // namespace sim
