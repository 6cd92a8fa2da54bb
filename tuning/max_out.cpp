// "Max Out & Random Look": the performance parts at their best, the turbo
// fitted, and a random look drawn from the script's generator.
#include <algorithm>
#include <array>

#include "host/native_call.h"
#include "host/natives.h"
#include "host/random.h"
#include "tuning/mod_types.h"
#include "tuning/tuning.h"

namespace {

constexpr std::array<int, 4> performanceTypes = {kArmor, kBrakes, kEngine, kTransmission};
constexpr std::array<int, 8> bodyTypes = {kFrontBumper, kRearBumper, kChassis, kExhaust,
                                          kFenderLeft,  kFenderRight, kGrille,  kHood};
constexpr std::array<int, 4> topTypes = {kRoof, kSkirt, kSpoiler, kSuspension};

int variantCount(int vehicle, int type) { return callNativeInt(native::modCount, vehicle, type); }

// A variant from -1 (stock) to count - 1. A count below zero leaves only the
// stock part; the draw is still taken so the sequence stays the same.
int randomVariant(int vehicle, int type)
{
  const long long choices = std::max(variantCount(vehicle, type), 0) + 1LL;
  return static_cast<int>(nextRandom() % choices) - 1;
}

} // namespace

void maxOutAndRandomize(int vehicle)
{
  // The last variant; with none (or a count below zero) the stock part.
  for (int type : performanceTypes) fitMod(vehicle, type, std::max(variantCount(vehicle, type), 0) - 1);
  setToggle(vehicle, kTurboToggle, 1);

  // Every draw is made before anything is applied; the order of the draws is
  // what makes a seed give the same look each time.
  std::array<int, bodyTypes.size()> body{};
  for (std::size_t i = 0; i < bodyTypes.size(); ++i) body[i] = randomVariant(vehicle, bodyTypes[i]);
  const int xenon = nextRandom() % 2;
  std::array<int, topTypes.size()> top{};
  for (std::size_t i = 0; i < topTypes.size(); ++i) top[i] = randomVariant(vehicle, topTypes[i]);
  const int tint = nextRandom() % 4;
  const int wheelCategory = nextRandom() % 6;
  // Used as drawn, whatever the vehicle's own count of wheel designs.
  const int wheelDesign = nextRandom() % 48;

  for (std::size_t i = 0; i < bodyTypes.size(); ++i) fitMod(vehicle, bodyTypes[i], body[i]);
  setToggle(vehicle, kXenonToggle, xenon);
  for (std::size_t i = 0; i < topTypes.size(); ++i) fitMod(vehicle, topTypes[i], top[i]);
  callNative(native::setWindowTint, vehicle, tint);
  callNative(native::setWheelCategory, vehicle, wheelCategory);
  fitMod(vehicle, kWheelDesign, wheelDesign);
}
