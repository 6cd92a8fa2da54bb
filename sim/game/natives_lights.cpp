// Underglow lights per side (0 left, 1 right, 2 front, 3 back) and their
// colour. The xenon headlights are toggle modification 22; their colour is
// an index into the xenon colours, 255 the stock colour, as documented. The
// colour is kept whether xenon is on or off (chosen: the documentation says
// nothing of the switch), so it shows once xenon is switched on.
#include "sim/game/natives.h"

namespace sim {
namespace {

int side(const NativeCall& call, std::size_t n)
{
  int value = call.i(n);
  if (value < 0 || value > 3) throw NativeError("underglow side " + std::to_string(value) + " out of range");
  return value;
}

} // namespace

NativeGroup lightNatives()
{
  using A = Arg;
  return {
      {0x8C4B92553E4766A5, "GET_VEHICLE_NEON_ENABLED", {A::i32, A::i32}, Ret::i32,
       [](NativeCall& c) { c.result(c.vehicleArg(0).underglow[side(c, 1)] ? 1 : 0); }},
      {0x2AA720E4287BF269, "SET_VEHICLE_NEON_ENABLED", {A::i32, A::i32, A::i32}, Ret::none,
       [](NativeCall& c) { c.vehicleArg(0).underglow[side(c, 1)] = c.b(2); }},
      {0x7619EEE8C886757F, "GET_VEHICLE_NEON_COLOUR", {A::i32, A::out, A::out, A::out}, Ret::none,
       [](NativeCall& c) {
         const Rgb& rgb = c.vehicleArg(0).underglowColor;
         for (int k = 0; k < 3; ++k) *c.out(1 + k) = rgb[k];
       }},
      {0x8E0A582209A62695, "SET_VEHICLE_NEON_COLOUR", {A::i32, A::i32, A::i32, A::i32}, Ret::none,
       [](NativeCall& c) {
         Rgb& rgb = c.vehicleArg(0).underglowColor;
         for (int k = 0; k < 3; ++k) rgb[k] = c.i(1 + k) & 0xFF;
       }},
      {0x3DFF319A831E0CDB, "_GET_VEHICLE_XENON_LIGHTS_COLOR", {A::i32}, Ret::i32,
       [](NativeCall& c) { c.result(c.vehicleArg(0).xenonColor); }},
      {0xE41033B25D003A07, "_SET_VEHICLE_XENON_LIGHTS_COLOR", {A::i32, A::i32}, Ret::none,
       [](NativeCall& c) {
         Vehicle& v = c.vehicleArg(0);
         if (!v.refusesFits) v.xenonColor = c.i(1);
       }},
  };
}

} // namespace sim
