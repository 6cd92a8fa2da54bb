// Reading a whole setup off a car and writing it onto one, with the natives
// the menus use, and those of the plate text and the model's name.
#include "tuning/setup_vehicle.h"

#include <array>
#include <cstdint>
#include <string>

#include "host/config.h"
#include "host/native_call.h"
#include "host/natives.h"
#include "tuning/mod_types.h"

namespace {

// Sides as the underglow natives number them.
constexpr int kLeft = 0, kRight = 1, kFront = 2, kBack = 3;

SetupColour readColour(std::uint64_t hash, int vehicle)
{
  int r = 0, g = 0, b = 0;
  callNative(hash, vehicle, &r, &g, &b);
  return {r, g, b};
}

void writeColour(std::uint64_t hash, int vehicle, const SetupColour& c) { callNative(hash, vehicle, c[0], c[1], c[2]); }

int isOn(int value) { return value != 0 ? 1 : 0; }

// The model's name as the game shows it: the text of its label, or the label
// itself where the game has no text for it.
std::string modelName(int vehicle)
{
  const unsigned model = static_cast<unsigned>(callNativeInt(native::entityModel, vehicle));
  const std::string label = callNativeText(native::modelLabel, model);
  if (callNativeInt(native::labelExists, label.c_str()) == 0) return label;
  return callNativeText(native::labelText, label.c_str());
}

void readWorkshop(int vehicle, Setup& setup)
{
  setup.workshop = true;
  for (std::size_t i = 0; i < shopModTypes.size(); ++i)
    setup.shopMods[i] = callNativeInt(native::getMod, vehicle, shopModTypes[i].type);
  callNative(native::bodyColours, vehicle, &setup.primaryPaint, &setup.secondaryPaint);
  setup.primaryCustom = isOn(callNativeInt(native::primaryIsCustom, vehicle));
  setup.secondaryCustom = isOn(callNativeInt(native::secondaryIsCustom, vehicle));
  callNative(native::interiorColour, vehicle, &setup.interiorColour);
  callNative(native::dashboardColour, vehicle, &setup.dashboardColour);
  setup.xenonColour = callNativeInt(native::xenonColour, vehicle);
  for (std::size_t i = 0; i < setup.vehicleExtras.size(); ++i) {
    const int id = static_cast<int>(i) + 1;
    setup.vehicleExtras[i] =
        callNativeInt(native::extraExists, vehicle, id) != 0 ? isOn(callNativeInt(native::extraOn, vehicle, id)) : 0;
  }
}

// After the standard values, which set both custom colours: the palette
// colours under them, and a layer without a custom colour cleared of it.
int applyWorkshop(int vehicle, const Setup& setup)
{
  int missing = 0;
  for (std::size_t i = 0; i < shopModTypes.size(); ++i) {
    const int type = shopModTypes[i].type;
    const int variant = setup.shopMods[i];
    if (variant == -1 || (variant >= 0 && variant < callNativeInt(native::modCount, vehicle, type)))
      fitMod(vehicle, type, variant);
    else
      ++missing;
  }
  callNative(native::setBodyColours, vehicle, setup.primaryPaint, setup.secondaryPaint);
  if (setup.primaryCustom == 0) callNative(native::clearPrimaryCustom, vehicle);
  if (setup.secondaryCustom == 0) callNative(native::clearSecondaryCustom, vehicle);
  callNative(native::setInteriorColour, vehicle, setup.interiorColour);
  callNative(native::setDashboardColour, vehicle, setup.dashboardColour);
  callNative(native::setXenonColour, vehicle, setup.xenonColour);
  for (std::size_t i = 0; i < setup.vehicleExtras.size(); ++i) {
    const int id = static_cast<int>(i) + 1;
    // An extra switched on that this car lacks is one it does not offer.
    if (callNativeInt(native::extraExists, vehicle, id) != 0)
      callNative(native::setExtra, vehicle, id, setup.vehicleExtras[i] != 0 ? 0 : 1);
    else if (setup.vehicleExtras[i] != 0)
      ++missing;
  }
  return missing;
}

} // namespace

Setup readSetup(int vehicle)
{
  Setup setup;
  setup.model = modelName(vehicle);
  for (std::size_t i = 0; i < modTypes.size(); ++i)
    setup.mods[i] = callNativeInt(native::getMod, vehicle, modTypes[i].type);
  setup.turbo = toggleState(vehicle, kTurboToggle);
  setup.tyreSmoke = toggleState(vehicle, kTyreSmokeToggle);
  setup.xenon = toggleState(vehicle, kXenonToggle);
  setup.wheelCategory = callNativeInt(native::wheelCategory, vehicle);
  setup.windowTint = callNativeInt(native::windowTint, vehicle);
  setup.livery = callNativeInt(native::livery, vehicle);
  setup.plateStyle = callNativeInt(native::plateStyle, vehicle);
  setup.plateText = callNativeText(native::plateText, vehicle);
  setup.primaryColour = readColour(native::primaryColour, vehicle);
  setup.secondaryColour = readColour(native::secondaryColour, vehicle);
  callNative(native::extraColours, vehicle, &setup.pearlescent, &setup.secondExtra);
  setup.smokeColour = readColour(native::smokeColour, vehicle);
  setup.bulletproofTyres = callNativeInt(native::tyresCanBurst, vehicle) == 0 ? 1 : 0;
  setup.underglowFront = isOn(callNativeInt(native::underglowOn, vehicle, kFront));
  setup.underglowBack = isOn(callNativeInt(native::underglowOn, vehicle, kBack));
  setup.underglowLeft = isOn(callNativeInt(native::underglowOn, vehicle, kLeft));
  setup.underglowRight = isOn(callNativeInt(native::underglowOn, vehicle, kRight));
  setup.underglowColour = readColour(native::underglowColour, vehicle);
  if (extras.workshop) readWorkshop(vehicle, setup);
  return setup;
}

int applySetup(int vehicle, const Setup& setup)
{
  int missing = 0;
  callNative(native::prepareModKit, vehicle, 0);
  // The wheel designs a car offers depend on its wheel category: the
  // category goes first, so the design is counted among the right ones.
  callNative(native::setWheelCategory, vehicle, setup.wheelCategory);
  for (std::size_t i = 0; i < modTypes.size(); ++i) {
    const int type = modTypes[i].type;
    const int variant = setup.mods[i];
    // The stock part is on every car.
    if (variant == -1 || (variant >= 0 && variant < callNativeInt(native::modCount, vehicle, type)))
      fitMod(vehicle, type, variant);
    else
      ++missing;
  }
  setToggle(vehicle, kTurboToggle, setup.turbo);
  setToggle(vehicle, kTyreSmokeToggle, setup.tyreSmoke);
  setToggle(vehicle, kXenonToggle, setup.xenon);
  callNative(native::setWindowTint, vehicle, setup.windowTint);

  // A car without liveries reads as livery -1 or 0; either saved onto
  // another such car is the car as it is, and nothing is missing.
  if (setup.livery >= 0 && setup.livery < callNativeInt(native::liveryCount, vehicle))
    callNative(native::setLivery, vehicle, setup.livery);
  else if (setup.livery > 0)
    ++missing;

  if (setup.plateStyle >= 0 && setup.plateStyle < callNativeInt(native::plateStyleCount))
    callNative(native::setPlateStyle, vehicle, setup.plateStyle);
  else
    ++missing;
  // Nine bytes: the eight characters a plate holds and the zero, as the
  // plate editor passes them.
  std::array<char, 9> text{};
  setup.plateText.copy(text.data(), text.size() - 1);
  callNative(native::setPlateText, vehicle, static_cast<const char*>(text.data()));

  writeColour(native::setPrimaryColour, vehicle, setup.primaryColour);
  writeColour(native::setSecondaryColour, vehicle, setup.secondaryColour);
  callNative(native::setExtraColours, vehicle, setup.pearlescent, setup.secondExtra);
  writeColour(native::setSmokeColour, vehicle, setup.smokeColour);
  callNative(native::setTyresCanBurst, vehicle, setup.bulletproofTyres == 0 ? 1 : 0);
  callNative(native::setUnderglowOn, vehicle, kFront, setup.underglowFront);
  callNative(native::setUnderglowOn, vehicle, kBack, setup.underglowBack);
  callNative(native::setUnderglowOn, vehicle, kLeft, setup.underglowLeft);
  callNative(native::setUnderglowOn, vehicle, kRight, setup.underglowRight);
  writeColour(native::setUnderglowColour, vehicle, setup.underglowColour);
  if (setup.workshop && extras.workshop) missing += applyWorkshop(vehicle, setup);
  return missing;
}
