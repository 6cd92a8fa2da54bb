// Vehicle Extras ([extras] workshop): the car's extras (light bars, roof
// racks, bumpers), each switched on and off by select.
#include <array>
#include <cstdint>

#include "host/native_call.h"
#include "menu/draw.h"
#include "menu/list_menu.h"
#include "tuning/tuning.h"

namespace {

// DOES_EXTRA_EXIST (0x1262D55792428154): (vehicle, extraId) -> bool.
constexpr std::uint64_t extraExists = 0x1262D55792428154;
// IS_VEHICLE_EXTRA_TURNED_ON (0xD2E6822DBFD6C8BD): (vehicle, extraId) -> bool.
constexpr std::uint64_t extraOn = 0xD2E6822DBFD6C8BD;
// SET_VEHICLE_EXTRA (0x7EE3A3C5E4A40CC9): (vehicle, extraId, disable). The
// flag is "disable": 0 switches the extra on, 1 off.
constexpr std::uint64_t setExtra = 0x7EE3A3C5E4A40CC9;
constexpr int kExtras = 14;  // the game's cars number their extras 1 to 14

struct ExtraRow {
  int id;
  bool on;
};
// The extras the car has, as the last pass read them.
std::array<ExtraRow, kExtras> extraRows;

int readExtras(int vehicle)
{
  int count = 0;
  for (int id = 1; id <= kExtras; ++id)
    if (callNativeInt(extraExists, vehicle, id) != 0)
      extraRows[static_cast<std::size_t>(count++)] = {id, callNativeInt(extraOn, vehicle, id) != 0};
  return count;
}

Caption extraCaption(int row)
{
  const ExtraRow& extra = extraRows[static_cast<std::size_t>(row)];
  return "Extra " + decimalText(extra.id) + (extra.on ? " [ON]" : " [OFF]");
}

void switchExtra(int vehicle, int row)
{
  const ExtraRow& extra = extraRows[static_cast<std::size_t>(row)];
  callNative(setExtra, vehicle, extra.id, extra.on ? 1 : 0);
}

} // namespace

void vehicleExtrasMenu()
{
  static const CarListRows rows = {readExtras, extraCaption, switchExtra, true, "No extras on this car"};
  carListMenu("Vehicle Extras", rows);
}
