// Paint: the palette colours of the body, the custom primary and secondary
// colours, the extra colours (pearlescent and wheels), the interior and
// dashboard colours and the tyre smoke colour. Colour components are stored
// as their low 8 bits; palette indices as given.
//
// A layer's custom colour covers its palette colour until it is cleared: the
// documentation says a palette colour set with SET_VEHICLE_COLOURS does not
// show on a layer with a custom colour, and CLEAR_VEHICLE_CUSTOM_*_COLOUR
// lifts it. Reading a custom colour after the clear answers the last one set
// (chosen: the game answers the palette colour's own red, green and blue,
// which the stand-in does not hold).
#include "sim/game/natives.h"

namespace sim {
namespace {

int component(int value) { return value & 0xFF; }

template <Rgb Vehicle::*Field>
void readColor(NativeCall& c)
{
  const Rgb& rgb = c.vehicleArg(0).*Field;
  for (int k = 0; k < 3; ++k) *c.out(1 + k) = rgb[k];
}

template <Rgb Vehicle::*Field>
void writeColor(NativeCall& c)
{
  Rgb& rgb = c.vehicleArg(0).*Field;
  for (int k = 0; k < 3; ++k) rgb[k] = component(c.i(1 + k));
}

// A body layer's custom colour, which also marks the layer custom.
template <Rgb Vehicle::*Field, bool Vehicle::*Custom>
void writeCustomColor(NativeCall& c)
{
  writeColor<Field>(c);
  c.vehicleArg(0).*Custom = true;
}

template <int Vehicle::*Field>
void readIndex(NativeCall& c)
{
  *c.out(1) = c.vehicleArg(0).*Field;
}

template <int Vehicle::*Field>
void writeIndex(NativeCall& c)
{
  c.vehicleArg(0).*Field = c.i(1);
}

} // namespace

NativeGroup paintNatives()
{
  using A = Arg;
  const std::vector<Arg> readRgb = {A::i32, A::out, A::out, A::out};
  const std::vector<Arg> writeRgb = {A::i32, A::i32, A::i32, A::i32};
  return {
      {0xB64CF2CCA9D95F52, "GET_VEHICLE_CUSTOM_PRIMARY_COLOUR", readRgb, Ret::none, readColor<&Vehicle::primaryColor>},
      {0x7141766F91D15BEA, "SET_VEHICLE_CUSTOM_PRIMARY_COLOUR", writeRgb, Ret::none,
       writeCustomColor<&Vehicle::primaryColor, &Vehicle::primaryCustom>},
      {0x8389CD56CA8072DC, "GET_VEHICLE_CUSTOM_SECONDARY_COLOUR", readRgb, Ret::none, readColor<&Vehicle::secondaryColor>},
      {0x36CED73BFED89754, "SET_VEHICLE_CUSTOM_SECONDARY_COLOUR", writeRgb, Ret::none,
       writeCustomColor<&Vehicle::secondaryColor, &Vehicle::secondaryCustom>},
      {0x55E1D2758F34E437, "CLEAR_VEHICLE_CUSTOM_PRIMARY_COLOUR", {A::i32}, Ret::none,
       [](NativeCall& c) { c.vehicleArg(0).primaryCustom = false; }},
      {0x5FFBDEEC3E8E2009, "CLEAR_VEHICLE_CUSTOM_SECONDARY_COLOUR", {A::i32}, Ret::none,
       [](NativeCall& c) { c.vehicleArg(0).secondaryCustom = false; }},
      {0xF095C0405307B21B, "GET_IS_VEHICLE_PRIMARY_COLOUR_CUSTOM", {A::i32}, Ret::i32,
       [](NativeCall& c) { c.result(c.vehicleArg(0).primaryCustom ? 1 : 0); }},
      {0x910A32E7AAD2656C, "GET_IS_VEHICLE_SECONDARY_COLOUR_CUSTOM", {A::i32}, Ret::i32,
       [](NativeCall& c) { c.result(c.vehicleArg(0).secondaryCustom ? 1 : 0); }},
      {0xA19435F193E081AC, "GET_VEHICLE_COLOURS", {A::i32, A::out, A::out}, Ret::none,
       [](NativeCall& c) {
         const Vehicle& v = c.vehicleArg(0);
         *c.out(1) = v.primaryPaint;
         *c.out(2) = v.secondaryPaint;
       }},
      {0x4F1D4BE3A7F24601, "SET_VEHICLE_COLOURS", {A::i32, A::i32, A::i32}, Ret::none,
       [](NativeCall& c) {
         Vehicle& v = c.vehicleArg(0);
         v.primaryPaint = c.i(1);
         v.secondaryPaint = c.i(2);
       }},
      // Documented as "extra colour 5" and "6": the interior's trim colour
      // and the dashboard's, palette indices.
      {0x7D1464D472D32136, "_GET_VEHICLE_INTERIOR_COLOR", {A::i32, A::out}, Ret::none, readIndex<&Vehicle::interiorColor>},
      {0xF40DD601A65F7F19, "_SET_VEHICLE_INTERIOR_COLOR", {A::i32, A::i32}, Ret::none, writeIndex<&Vehicle::interiorColor>},
      {0xB7635E80A5C31BFF, "_GET_VEHICLE_DASHBOARD_COLOR", {A::i32, A::out}, Ret::none, readIndex<&Vehicle::dashboardColor>},
      {0x6089CDF6A57F326C, "_SET_VEHICLE_DASHBOARD_COLOR", {A::i32, A::i32}, Ret::none, writeIndex<&Vehicle::dashboardColor>},
      {0xB635392A4938B3C3, "GET_VEHICLE_TYRE_SMOKE_COLOR", readRgb, Ret::none, readColor<&Vehicle::smokeColor>},
      {0xB5BA80F839791C0F, "SET_VEHICLE_TYRE_SMOKE_COLOR", writeRgb, Ret::none, writeColor<&Vehicle::smokeColor>},
      {0x3BC4245933A166F7, "GET_VEHICLE_EXTRA_COLOURS", {A::i32, A::out, A::out}, Ret::none,
       [](NativeCall& c) {
         const Vehicle& v = c.vehicleArg(0);
         *c.out(1) = v.pearlescent;
         *c.out(2) = v.secondExtra;
       }},
      {0x2036F561ADD12E33, "SET_VEHICLE_EXTRA_COLOURS", {A::i32, A::i32, A::i32}, Ret::none,
       [](NativeCall& c) {
         Vehicle& v = c.vehicleArg(0);
         v.pearlescent = c.i(1);
         v.secondExtra = c.i(2);
       }},
  };
}

} // namespace sim
