// Reading a whole setup off a car and writing it onto one, with the natives
// the menus use. Reading the plate text and the model's name needs natives
// no menu calls; each is named as the public native documentation names it.
#include "tuning/setup_vehicle.h"

#include <array>
#include <cstdint>
#include <string>

#include "host/config.h"
#include "host/native_call.h"
#include "host/natives.h"

namespace {

constexpr std::uint64_t windowTint = 0x0EE21293DAD47C95;         // GET_VEHICLE_WINDOW_TINT (vehicle) -> tint
constexpr std::uint64_t livery = 0x2BB9230590DA5E8A;             // GET_VEHICLE_LIVERY (vehicle) -> index
constexpr std::uint64_t setLivery = 0x60BF608F1B8CD1B6;          // SET_VEHICLE_LIVERY (vehicle, index)
// GET_VEHICLE_NUMBER_PLATE_TEXT_INDEX (vehicle) -> the fitted plate style.
constexpr std::uint64_t plateStyle = 0xF11BC2DD9A3E7195;
constexpr std::uint64_t plateStyleCount = 0x4C4D6B2644F458CB;    // GET_NUMBER_OF_VEHICLE_NUMBER_PLATES () -> count
constexpr std::uint64_t setPlateStyle = 0x9088EB5A43FFB0A1;      // SET_VEHICLE_NUMBER_PLATE_TEXT_INDEX (vehicle, style)
// GET_VEHICLE_NUMBER_PLATE_TEXT (vehicle) -> const char*, the plate's text.
constexpr std::uint64_t plateText = 0x7CE1CCB9B293020E;
constexpr std::uint64_t setPlateText = 0x95A88F0B409CDA47;       // SET_VEHICLE_NUMBER_PLATE_TEXT (vehicle, text)
constexpr std::uint64_t smokeColour = 0xB635392A4938B3C3;        // GET_VEHICLE_TYRE_SMOKE_COLOR (vehicle, &r, &g, &b)
constexpr std::uint64_t setSmokeColour = 0xB5BA80F839791C0F;     // SET_VEHICLE_TYRE_SMOKE_COLOR (vehicle, r, g, b)
constexpr std::uint64_t tyresCanBurst = 0x678B9BB8C3F58FEB;      // GET_VEHICLE_TYRES_CAN_BURST (vehicle) -> bool
constexpr std::uint64_t setTyresCanBurst = 0xEB9DC3C7D8596C46;   // SET_VEHICLE_TYRES_CAN_BURST (vehicle, bool)
constexpr std::uint64_t underglowOn = 0x8C4B92553E4766A5;        // GET_VEHICLE_NEON_ENABLED (vehicle, side) -> bool
constexpr std::uint64_t setUnderglow = 0x2AA720E4287BF269;       // SET_VEHICLE_NEON_ENABLED (vehicle, side, on)
constexpr std::uint64_t underglowColour = 0x7619EEE8C886757F;    // GET_VEHICLE_NEON_COLOUR (vehicle, &r, &g, &b)
constexpr std::uint64_t setUnderglowColour = 0x8E0A582209A62695; // SET_VEHICLE_NEON_COLOUR (vehicle, r, g, b)
// GET_ENTITY_MODEL (entity) -> Hash, the model the vehicle was made from.
constexpr std::uint64_t entityModel = 0x9F47B058362C84B5;
// GET_DISPLAY_NAME_FROM_VEHICLE_MODEL (Hash) -> const char*: the text label
// of the model's name ("SULTAN"), not the name a player reads.
constexpr std::uint64_t modelLabel = 0xB215AAC32D25D019;
// DOES_TEXT_LABEL_EXIST (const char* label) -> BOOL.
constexpr std::uint64_t labelExists = 0xAC09CA973C564252;
// GET_FILENAME_FOR_AUDIO_CONVERSATION (const char* label) -> const char*,
// formerly _GET_LABEL_TEXT: the label's text in the game's language.
constexpr std::uint64_t labelText = 0x7B5280EBA9840C72;

constexpr int kTurbo = 18, kTyreSmoke = 20, kXenon = 22;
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
  const unsigned model = static_cast<unsigned>(callNativeInt(entityModel, vehicle));
  const std::string label = callNativeText(modelLabel, model);
  if (callNativeInt(labelExists, label.c_str()) == 0) return label;
  return callNativeText(labelText, label.c_str());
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
    setup.vehicleExtras[i] = callNativeInt(native::extraExists, vehicle, id) != 0 ? isOn(callNativeInt(native::extraOn, vehicle, id)) : 0;
  }
}

// After the design's values, which set both custom colours: the palette
// colours under them, and a layer without a custom colour cleared of it.
int applyWorkshop(int vehicle, const Setup& setup)
{
  int missing = 0;
  for (std::size_t i = 0; i < shopModTypes.size(); ++i) {
    const int type = shopModTypes[i].type;
    const int variant = setup.shopMods[i];
    if (variant == -1 || (variant >= 0 && variant < callNativeInt(native::modCount, vehicle, type)))
      callNative(native::setMod, vehicle, type, variant, 1);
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
  for (std::size_t i = 0; i < setupModTypes.size(); ++i)
    setup.mods[i] = callNativeInt(native::getMod, vehicle, setupModTypes[i].type);
  setup.turbo = isOn(callNativeInt(native::isToggleModOn, vehicle, kTurbo));
  setup.tyreSmoke = isOn(callNativeInt(native::isToggleModOn, vehicle, kTyreSmoke));
  setup.xenon = isOn(callNativeInt(native::isToggleModOn, vehicle, kXenon));
  setup.wheelCategory = callNativeInt(native::wheelCategory, vehicle);
  setup.windowTint = callNativeInt(windowTint, vehicle);
  setup.livery = callNativeInt(livery, vehicle);
  setup.plateStyle = callNativeInt(plateStyle, vehicle);
  setup.plateText = callNativeText(plateText, vehicle);
  setup.primaryColour = readColour(native::primaryColour, vehicle);
  setup.secondaryColour = readColour(native::secondaryColour, vehicle);
  callNative(native::extraColours, vehicle, &setup.pearlescent, &setup.secondExtra);
  setup.smokeColour = readColour(smokeColour, vehicle);
  setup.bulletproofTyres = callNativeInt(tyresCanBurst, vehicle) == 0 ? 1 : 0;
  setup.underglowFront = isOn(callNativeInt(underglowOn, vehicle, kFront));
  setup.underglowBack = isOn(callNativeInt(underglowOn, vehicle, kBack));
  setup.underglowLeft = isOn(callNativeInt(underglowOn, vehicle, kLeft));
  setup.underglowRight = isOn(callNativeInt(underglowOn, vehicle, kRight));
  setup.underglowColour = readColour(underglowColour, vehicle);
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
  for (std::size_t i = 0; i < setupModTypes.size(); ++i) {
    const int type = setupModTypes[i].type;
    const int variant = setup.mods[i];
    // The stock part is on every car.
    if (variant == -1 || (variant >= 0 && variant < callNativeInt(native::modCount, vehicle, type)))
      callNative(native::setMod, vehicle, type, variant, 1);
    else
      ++missing;
  }
  callNative(native::toggleMod, vehicle, kTurbo, setup.turbo);
  callNative(native::toggleMod, vehicle, kTyreSmoke, setup.tyreSmoke);
  callNative(native::toggleMod, vehicle, kXenon, setup.xenon);
  callNative(native::setWindowTint, vehicle, setup.windowTint);

  // A car without liveries reads as livery -1 or 0; either saved onto
  // another such car is the car as it is, and nothing is missing.
  if (setup.livery >= 0 && setup.livery < callNativeInt(native::liveryCount, vehicle))
    callNative(setLivery, vehicle, setup.livery);
  else if (setup.livery > 0)
    ++missing;

  if (setup.plateStyle >= 0 && setup.plateStyle < callNativeInt(plateStyleCount))
    callNative(setPlateStyle, vehicle, setup.plateStyle);
  else
    ++missing;
  // Nine bytes: the eight characters a plate holds and the zero, as the
  // plate editor passes them.
  std::array<char, 9> text{};
  setup.plateText.copy(text.data(), text.size() - 1);
  callNative(setPlateText, vehicle, static_cast<const char*>(text.data()));

  writeColour(native::setPrimaryColour, vehicle, setup.primaryColour);
  writeColour(native::setSecondaryColour, vehicle, setup.secondaryColour);
  callNative(native::setExtraColours, vehicle, setup.pearlescent, setup.secondExtra);
  writeColour(setSmokeColour, vehicle, setup.smokeColour);
  callNative(setTyresCanBurst, vehicle, setup.bulletproofTyres == 0 ? 1 : 0);
  callNative(setUnderglow, vehicle, kFront, setup.underglowFront);
  callNative(setUnderglow, vehicle, kBack, setup.underglowBack);
  callNative(setUnderglow, vehicle, kLeft, setup.underglowLeft);
  callNative(setUnderglow, vehicle, kRight, setup.underglowRight);
  writeColour(setUnderglowColour, vehicle, setup.underglowColour);
  if (setup.workshop && extras.workshop) missing += applyWorkshop(vehicle, setup);
  return missing;
}
