// The player: character, vehicle, and whether the player is in play.
#include "sim/game/natives.h"

namespace sim {
namespace {

void requireCharacter(const NativeCall& call, std::size_t n)
{
  if (call.i(n) != call.game.player.character)
    throw NativeError("no character with handle " + std::to_string(call.i(n)));
}

} // namespace

NativeGroup playerNatives()
{
  using A = Arg;
  return {
      {0xD80958FC74E988A6, "PLAYER_PED_ID", {}, Ret::i32,
       [](NativeCall& c) { c.result(c.game.player.character); }},
      {0x4F8644AF03D0E0D6, "PLAYER_ID", {}, Ret::i32, [](NativeCall& c) { c.result(c.game.player.index); }},
      {0x997ABD671D25CA0B, "IS_PED_IN_ANY_VEHICLE", {A::i32, A::i32}, Ret::i32,
       [](NativeCall& c) {
         requireCharacter(c, 0);
         c.result(c.game.player.inVehicle ? 1 : 0);
       }},
      {0x6094AD011A2EA87D, "GET_VEHICLE_PED_IS_USING", {A::i32}, Ret::i32,
       [](NativeCall& c) {
         requireCharacter(c, 0);
         c.game.player.vehicleAnswered = c.game.player.inVehicle ? c.game.player.vehicle : 0;
         c.result(c.game.player.vehicleAnswered);
       }},
      // The second argument is documented without a meaning; the game's own
      // scripts pass 0.
      {0x5F9532F3B5CC2551, "IS_ENTITY_DEAD", {A::i32, A::i32}, Ret::i32,
       [](NativeCall& c) {
         requireCharacter(c, 0);
         c.result(c.game.player.dead ? 1 : 0);
       }},
      {0x388A47C51ABDAC8E, "IS_PLAYER_BEING_ARRESTED", {A::i32, A::i32}, Ret::i32,
       [](NativeCall& c) {
         if (c.i(0) != c.game.player.index) throw NativeError("no player with index " + std::to_string(c.i(0)));
         c.result(c.game.player.arrested ? 1 : 0);
       }},
  };
}

} // namespace sim
