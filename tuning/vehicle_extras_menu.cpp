// Vehicle Extras ([extras] workshop): the car's extras (light bars, roof
// racks, bumpers), each switched on and off by select.
#include <array>
#include <cstdint>

#include "host/native_call.h"
#include "host/natives.h"
#include "menu/draw.h"
#include "menu/list_menu.h"
#include "tuning/tuning.h"

namespace {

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
    if (callNativeInt(native::extraExists, vehicle, id) != 0)
      extraRows[static_cast<std::size_t>(count++)] = {id, callNativeInt(native::extraOn, vehicle, id) != 0};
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
  callNative(native::setExtra, vehicle, extra.id, extra.on ? 1 : 0);
}

} // namespace

void vehicleExtrasMenu()
{
  static const CarListRows rows = {readExtras, extraCaption, switchExtra, true, "No extras on this car"};
  carListMenu("Vehicle Extras", rows);
}
