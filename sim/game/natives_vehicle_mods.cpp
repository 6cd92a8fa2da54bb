// Modification slots, toggles, wheels, window tint, livery, tyres and repair.
//
// Game rules: fits and toggles do nothing on a vehicle whose mod kit was never
// set, and a variant outside -1..count-1 fits the stock part, as documented
// ("Any out of range ModIndex is stock"). Other values are stored as given.
// A vehicle that refuses fits ignores every change made here.
#include "sim/game/natives.h"

namespace sim {
namespace {

int modType(const NativeCall& call, std::size_t n)
{
  int type = call.i(n);
  if (type < 0 || type >= kModTypes) throw NativeError("modification type " + std::to_string(type) + " out of range");
  return type;
}

void setMod(NativeCall& c)
{
  Vehicle& v = c.vehicleArg(0);
  int type = modType(c, 1);
  int variant = c.i(2);
  if (!v.modKit || v.refusesFits || !isVariantModType(type)) return;
  v.mods[type] = variant < -1 || variant >= v.modCounts[type] ? -1 : variant;
  // The fourth argument, customTires, belongs to the wheels it was fitted with.
  if (type == kWheelModType) v.customTires = c.b(3);
}

// A label from a list the game made at spawn, by index; null where there is
// none. The documentation names no answer for a variant without a label or
// an index out of range; a null address is the one a caller must survive
// anyway, so that is what this game gives.
const char* labelAt(const std::vector<std::string>& labels, int index)
{
  if (index < 0 || static_cast<std::size_t>(index) >= labels.size() || labels[index].empty()) return nullptr;
  return labels[static_cast<std::size_t>(index)].c_str();
}

// An extra's number; the documentation numbers a car's extras from 1, and
// the game's cars have at most 14 (chosen: any other number is no extra of
// the car, not a fault of the caller).
bool isExtra(int id) { return id >= 1 && id <= kExtras; }

void toggleMod(NativeCall& c)
{
  Vehicle& v = c.vehicleArg(0);
  int type = modType(c, 1);
  if (!v.modKit || v.refusesFits || !isToggleModType(type)) return;
  v.toggles[type] = c.b(2);
}

} // namespace

NativeGroup vehicleModNatives()
{
  using A = Arg;
  return {
      {0x1F2AA07F00B3217A, "SET_VEHICLE_MOD_KIT", {A::i32, A::i32}, Ret::none,
       [](NativeCall& c) { c.vehicleArg(0).modKit = true; }},
      {0xE38E9162A2500646, "GET_NUM_VEHICLE_MODS", {A::i32, A::i32}, Ret::i32,
       [](NativeCall& c) {
         Vehicle& v = c.vehicleArg(0);
         int type = modType(c, 1);
         c.result(isVariantModType(type) ? v.modCounts[type] : 0);
       }},
      {0x772960298DA26FDB, "GET_VEHICLE_MOD", {A::i32, A::i32}, Ret::i32,
       [](NativeCall& c) {
         Vehicle& v = c.vehicleArg(0);
         int type = modType(c, 1);
         c.result(isVariantModType(type) ? v.mods[type] : -1);
       }},
      {0x6AF0636DDEDCB6DD, "SET_VEHICLE_MOD", {A::i32, A::i32, A::i32, A::i32}, Ret::none, setMod},
      {0x2A1F4F37F95BAD08, "TOGGLE_VEHICLE_MOD", {A::i32, A::i32, A::i32}, Ret::none, toggleMod},
      {0x84B233A8C8FC8AE7, "IS_TOGGLE_MOD_ON", {A::i32, A::i32}, Ret::i32,
       [](NativeCall& c) {
         Vehicle& v = c.vehicleArg(0);
         int type = modType(c, 1);
         c.result(isToggleModType(type) && v.toggles[type] ? v.toggleOnValue : 0);
       }},
      {0x0EE21293DAD47C95, "GET_VEHICLE_WINDOW_TINT", {A::i32}, Ret::i32, [](NativeCall& c) { c.result(c.vehicleArg(0).windowTint); }},
      {0x57C51E6BAD752696, "SET_VEHICLE_WINDOW_TINT", {A::i32, A::i32}, Ret::none,
       [](NativeCall& c) {
         Vehicle& v = c.vehicleArg(0);
         if (!v.refusesFits) v.windowTint = c.i(1);
       }},
      {0xB3ED1BFB4BE636DC, "GET_VEHICLE_WHEEL_TYPE", {A::i32}, Ret::i32,
       [](NativeCall& c) { c.result(c.vehicleArg(0).wheelCategory); }},
      {0x487EB21CC7295BA1, "SET_VEHICLE_WHEEL_TYPE", {A::i32, A::i32}, Ret::none,
       [](NativeCall& c) { c.vehicleArg(0).wheelCategory = c.i(1); }},
      // Documented to answer -1 for a model without liveries, never 0.
      {0x87B63E25A529D526, "GET_VEHICLE_LIVERY_COUNT", {A::i32}, Ret::i32,
       [](NativeCall& c) {
         const int count = c.vehicleArg(0).liveryCount;
         c.result(count == 0 ? -1 : count);
       }},
      // The text label of a variant, for the label-text native to turn into
      // the game's name for the part.
      {0x8935624F8C5592CC, "GET_MOD_TEXT_LABEL", {A::i32, A::i32, A::i32}, Ret::str,
       [](NativeCall& c) {
         const Vehicle& v = c.vehicleArg(0);
         const auto labels = v.modLabels.find(modType(c, 1));
         c.result(labels == v.modLabels.end() ? nullptr : labelAt(labels->second, c.i(2)));
       }},
      // The text label of a livery's name, likewise.
      {0xB4C7A93837C91A1F, "GET_LIVERY_NAME", {A::i32, A::i32}, Ret::str,
       // Null without the mod kit set, as documented: a livery's name comes
       // from the car's mod kit.
       [](NativeCall& c) {
         const Vehicle& v = c.vehicleArg(0);
         c.result(v.modKit ? labelAt(v.liveryLabels, c.i(1)) : nullptr);
       }},
      {0x2BB9230590DA5E8A, "GET_VEHICLE_LIVERY", {A::i32}, Ret::i32, [](NativeCall& c) { c.result(c.vehicleArg(0).livery); }},
      {0x60BF608F1B8CD1B6, "SET_VEHICLE_LIVERY", {A::i32, A::i32}, Ret::none,
       [](NativeCall& c) {
         Vehicle& v = c.vehicleArg(0);
         if (!v.refusesFits) v.livery = c.i(1);
       }},
      {0x678B9BB8C3F58FEB, "GET_VEHICLE_TYRES_CAN_BURST", {A::i32}, Ret::i32,
       [](NativeCall& c) { c.result(c.vehicleArg(0).tyresCanBurst ? 1 : 0); }},
      {0xEB9DC3C7D8596C46, "SET_VEHICLE_TYRES_CAN_BURST", {A::i32, A::i32}, Ret::none,
       [](NativeCall& c) { c.vehicleArg(0).tyresCanBurst = c.b(1); }},
      // The text label of a slot's own name in the car's kit ("Air
      // Suspension" where another car says "Hydraulics"); null where the kit
      // names none (chosen, as for variants: the documentation names no
      // answer there).
      {0x51F0FEB9F6AE98C0, "GET_MOD_SLOT_NAME", {A::i32, A::i32}, Ret::str,
       [](NativeCall& c) {
         const Vehicle& v = c.vehicleArg(0);
         const auto label = v.slotLabels.find(modType(c, 1));
         c.result(label == v.slotLabels.end() ? nullptr : label->second.c_str());
       }},
      {0x1262D55792428154, "DOES_EXTRA_EXIST", {A::i32, A::i32}, Ret::i32,
       [](NativeCall& c) {
         const int id = c.i(1);
         c.result(isExtra(id) && c.vehicleArg(0).extraExists[id] ? 1 : 0);
       }},
      {0xD2E6822DBFD6C8BD, "IS_VEHICLE_EXTRA_TURNED_ON", {A::i32, A::i32}, Ret::i32,
       [](NativeCall& c) {
         const Vehicle& v = c.vehicleArg(0);
         const int id = c.i(1);
         c.result(isExtra(id) && v.extraExists[id] && v.extraOn[id] ? 1 : 0);
       }},
      // The third argument is documented as "disable": 0 switches the extra
      // on, 1 off, the other way round from every toggle here.
      {0x7EE3A3C5E4A40CC9, "SET_VEHICLE_EXTRA", {A::i32, A::i32, A::i32}, Ret::none,
       [](NativeCall& c) {
         Vehicle& v = c.vehicleArg(0);
         const int id = c.i(1);
         if (isExtra(id) && v.extraExists[id] && !v.refusesFits) v.extraOn[id] = !c.b(2);
       }},
      {0x115722B1B9C14C1C, "SET_VEHICLE_FIXED", {A::i32}, Ret::none, [](NativeCall& c) { c.vehicleArg(0).damaged = false; }},
  };
}

} // namespace sim
