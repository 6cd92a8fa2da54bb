#include <cstring>

#include "sim/game/natives.h"

namespace sim {

float NativeCall::f(std::size_t n) const
{
  std::uint32_t bits = static_cast<std::uint32_t>(args_.at(n));
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

Vehicle& NativeCall::vehicleArg(std::size_t n) const
{
  Vehicle* vehicle = game.vehicle(i(n));
  if (!vehicle && game.hostile.newHandleEveryFrame && i(n) != 0) {
    game.vanished = Vehicle{};
    game.vanished.handle = i(n);
    return game.vanished;
  }
  if (!vehicle) throw NativeError("no vehicle with handle " + std::to_string(i(n)));
  return *vehicle;
}

void NativeCall::result(int value)
{
  resultSlot = static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
}

void NativeCall::result(float value)
{
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  resultSlot = bits;
}

const std::unordered_map<std::uint64_t, NativeDef>& nativeTable()
{
  static const std::unordered_map<std::uint64_t, NativeDef> table = [] {
    std::unordered_map<std::uint64_t, NativeDef> all;
    for (auto group : {playerNatives, vehicleModNatives, paintNatives, plateNatives, lightNatives, textNatives,
                       soundNatives}) {
      for (NativeDef& def : group()) {
        if (!all.emplace(def.hash, def).second) throw std::logic_error(std::string("native listed twice: ") + def.name);
      }
    }
    return all;
  }();
  return table;
}

} // namespace sim
