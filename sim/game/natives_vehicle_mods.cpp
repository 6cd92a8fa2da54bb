// Modification slots, toggles, wheels, window tint, livery, tyres and repair.
//
// Game rules: fits and toggles do nothing on a vehicle whose mod kit was never
// set, and a variant outside -1..count-1 is ignored. Other values are stored
// as given. A vehicle that refuses fits ignores every change made here.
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
  if (variant < -1 || variant >= v.modCounts[type]) return;
  v.mods[type] = variant;
}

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
      {0x1F2AA07F00B3217A, "setModKit", {A::i32, A::i32}, Ret::none,
       [](NativeCall& c) { c.vehicleArg(0).modKit = true; }},
      {0xE38E9162A2500646, "modCount", {A::i32, A::i32}, Ret::i32,
       [](NativeCall& c) {
         Vehicle& v = c.vehicleArg(0);
         int type = modType(c, 1);
         c.result(isVariantModType(type) ? v.modCounts[type] : 0);
       }},
      {0x772960298DA26FDB, "fittedMod", {A::i32, A::i32}, Ret::i32,
       [](NativeCall& c) {
         Vehicle& v = c.vehicleArg(0);
         int type = modType(c, 1);
         c.result(isVariantModType(type) ? v.mods[type] : -1);
       }},
      {0x6AF0636DDEDCB6DD, "setMod", {A::i32, A::i32, A::i32, A::i32}, Ret::none, setMod},
      {0x2A1F4F37F95BAD08, "toggleMod", {A::i32, A::i32, A::i32}, Ret::none, toggleMod},
      {0x84B233A8C8FC8AE7, "isToggleModOn", {A::i32, A::i32}, Ret::i32,
       [](NativeCall& c) {
         Vehicle& v = c.vehicleArg(0);
         int type = modType(c, 1);
         c.result(isToggleModType(type) && v.toggles[type] ? v.toggleOnValue : 0);
       }},
      {0x0EE21293DAD47C95, "windowTint", {A::i32}, Ret::i32, [](NativeCall& c) { c.result(c.vehicleArg(0).windowTint); }},
      {0x57C51E6BAD752696, "setWindowTint", {A::i32, A::i32}, Ret::none,
       [](NativeCall& c) {
         Vehicle& v = c.vehicleArg(0);
         if (!v.refusesFits) v.windowTint = c.i(1);
       }},
      {0xB3ED1BFB4BE636DC, "wheelCategory", {A::i32}, Ret::i32,
       [](NativeCall& c) { c.result(c.vehicleArg(0).wheelCategory); }},
      {0x487EB21CC7295BA1, "setWheelCategory", {A::i32, A::i32}, Ret::none,
       [](NativeCall& c) { c.vehicleArg(0).wheelCategory = c.i(1); }},
      {0x87B63E25A529D526, "liveryCount", {A::i32}, Ret::i32, [](NativeCall& c) { c.result(c.vehicleArg(0).liveryCount); }},
      {0x2BB9230590DA5E8A, "livery", {A::i32}, Ret::i32, [](NativeCall& c) { c.result(c.vehicleArg(0).livery); }},
      {0x60BF608F1B8CD1B6, "setLivery", {A::i32, A::i32}, Ret::none,
       [](NativeCall& c) {
         Vehicle& v = c.vehicleArg(0);
         if (!v.refusesFits) v.livery = c.i(1);
       }},
      {0x678B9BB8C3F58FEB, "tyresCanBurst", {A::i32}, Ret::i32,
       [](NativeCall& c) { c.result(c.vehicleArg(0).tyresCanBurst ? 1 : 0); }},
      {0xEB9DC3C7D8596C46, "setTyresCanBurst", {A::i32, A::i32}, Ret::none,
       [](NativeCall& c) { c.vehicleArg(0).tyresCanBurst = c.b(1); }},
      {0x115722B1B9C14C1C, "repair", {A::i32}, Ret::none, [](NativeCall& c) { c.vehicleArg(0).damaged = false; }},
  };
}

} // namespace sim
