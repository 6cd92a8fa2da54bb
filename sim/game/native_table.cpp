#include <cstring>
#include <vector>

#include "sim/game/natives.h"

namespace sim {

float NativeCall::f(std::size_t n) const
{
  std::uint32_t bits = static_cast<std::uint32_t>(arg(n));
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

Vehicle& NativeCall::vehicleArg(std::size_t n) const
{
  Vehicle* vehicle = game.vehicle(i(n));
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

namespace {

// Hashes are already well mixed, so their low bits pick the slot; a table
// at least four times the natives' count keeps probes short.
struct NativeIndex {
  std::vector<const NativeDef*> slots;
  std::uint64_t mask = 0;

  NativeIndex()
  {
    const auto& table = nativeTable();
    std::size_t size = 16;
    while (size < table.size() * 4) size *= 2;
    slots.assign(size, nullptr);
    mask = size - 1;
    for (const auto& entry : table) {
      std::uint64_t at = entry.first & mask;
      while (slots[at] != nullptr) at = (at + 1) & mask;
      slots[at] = &entry.second;
    }
  }
};

} // namespace

const NativeDef* findNative(std::uint64_t hash)
{
  static const NativeIndex index;
  for (std::uint64_t at = hash & index.mask;; at = (at + 1) & index.mask) {
    const NativeDef* def = index.slots[at];
    if (def == nullptr || def->hash == hash) return def;
  }
}

} // namespace sim
