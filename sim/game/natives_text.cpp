// Text and rectangle drawing. Text attributes apply to the next text drawn
// and are forgotten after it; an entry must be begun with "STRING", filled,
// then drawn or measured, in that order.
#include <cstring>

#include "sim/game/natives.h"

namespace sim {
namespace {

using Entry = TextState::Entry;

void begin(NativeCall& c, Entry entry)
{
  if (std::strcmp(c.s(0), "STRING") != 0) throw NativeError(std::string("unknown text entry type \"") + c.s(0) + "\"");
  if (c.game.text.entry != Entry::none) throw NativeError("a text entry was begun while another is open");
  c.game.text.entry = entry;
  c.game.text.text.clear();
  c.game.text.hasText = false;
}

void finish(NativeCall& c, Entry entry, const char* what)
{
  if (c.game.text.entry != entry) throw NativeError(std::string(what) + " without its text entry begun");
  if (!c.game.text.hasText) throw NativeError(std::string(what) + " of an empty text entry");
  c.game.text.entry = Entry::none;
}

void drawText(NativeCall& c)
{
  finish(c, Entry::draw, "text drawn");
  // The third argument is documented without a meaning; it changes nothing here.
  c.game.addText(c.game.text.style, c.game.text.text, c.f(0), c.f(1));
  c.game.text.style = TextDraw{};
}

void endLineCount(NativeCall& c)
{
  finish(c, Entry::lineCount, "lines counted");
  c.result(c.game.hostile.zeroLineCount ? 0 : c.game.lineCount(c.game.text.style, c.game.text.text, c.f(0)));
}

} // namespace

NativeGroup textNatives()
{
  using A = Arg;
  return {
      {0x888D57E407E63624, "GET_SCREEN_RESOLUTION", {A::out, A::out}, Ret::none,
       [](NativeCall& c) {
         const bool zero = c.game.hostile.zeroResolution;
         *c.out(0) = zero ? 0 : c.game.screenWidth;
         *c.out(1) = zero ? 0 : c.game.screenHeight;
       }},
      // The display's width over its height, from --display; its one
      // argument changes nothing here.
      {0xF1307EF624A80D87, "GET_ASPECT_RATIO", {A::i32}, Ret::f32, [](NativeCall& c) { c.result(c.game.displayAspect); }},
      // The text of a label in the game's language (the native once known as
      // _GET_LABEL_TEXT). For a label without one the reference states no
      // answer; chosen: "NULL", the answer players report from the game.
      {0x7B5280EBA9840C72, "GET_FILENAME_FOR_AUDIO_CONVERSATION", {A::str}, Ret::str,
       [](NativeCall& c) {
         const char* text = c.game.labelText(c.s(0));
         c.result(text != nullptr ? text : "NULL");
       }},
      {0x66E0276CC5F6B9DA, "SET_TEXT_FONT", {A::i32}, Ret::none, [](NativeCall& c) { c.game.text.style.font = c.i(0); }},
      {0x07C837F9A01C34C9, "SET_TEXT_SCALE", {A::f32, A::f32}, Ret::none,
       [](NativeCall& c) { c.game.text.style.scale = c.f(1); }},
      {0xBE6B23FFA53FB442, "SET_TEXT_COLOUR", {A::i32, A::i32, A::i32, A::i32}, Ret::none,
       [](NativeCall& c) { c.game.text.style.color = {c.i(0), c.i(1), c.i(2), c.i(3)}; }},
      {0x63145D9C883A1A70, "SET_TEXT_WRAP", {A::f32, A::f32}, Ret::none,
       [](NativeCall& c) {
         c.game.text.style.wrapStart = c.f(0);
         c.game.text.style.wrapEnd = c.f(1);
       }},
      {0xC02F4DBFB51D988B, "SET_TEXT_CENTRE", {A::i32}, Ret::none,
       [](NativeCall& c) { c.game.text.style.centre = c.b(0); }},
      {0x465C84BC39F1C351, "SET_TEXT_DROPSHADOW", {A::i32, A::i32, A::i32, A::i32, A::i32}, Ret::none,
       [](NativeCall& c) { c.game.text.style.dropShadow = {c.i(0), c.i(1), c.i(2), c.i(3), c.i(4)}; }},
      // Documented as "just a nullsub": the game draws no edge, whatever it is given.
      {0x441603240D202FA6, "SET_TEXT_EDGE", {A::i32, A::i32, A::i32, A::i32, A::i32}, Ret::none, [](NativeCall&) {}},
      // The game's one outline: thin and black, for the next text drawn.
      {0x2513DFB0FB8400FE, "SET_TEXT_OUTLINE", {}, Ret::none, [](NativeCall& c) { c.game.text.style.outline = true; }},
      {0x25FBB336DF1804CB, "BEGIN_TEXT_COMMAND_DISPLAY_TEXT", {A::str}, Ret::none, [](NativeCall& c) { begin(c, Entry::draw); }},
      {0x521FB041D93DD0E4, "BEGIN_TEXT_COMMAND_GET_NUMBER_OF_LINES_FOR_STRING", {A::str}, Ret::none, [](NativeCall& c) { begin(c, Entry::lineCount); }},
      {0x6C188BE134E074AA, "ADD_TEXT_COMPONENT_SUBSTRING_PLAYER_NAME", {A::str}, Ret::none,
       [](NativeCall& c) {
         if (c.game.text.entry == Entry::none) throw NativeError("text added without a text entry begun");
         c.game.text.text += c.s(0);
         c.game.text.hasText = true;
       }},
      {0xCD015E5BB0D96A57, "END_TEXT_COMMAND_DISPLAY_TEXT", {A::f32, A::f32, A::i32}, Ret::none, drawText},
      {0x9040DFB09BE75706, "END_TEXT_COMMAND_GET_NUMBER_OF_LINES_FOR_STRING", {A::f32, A::f32}, Ret::i32, endLineCount},
      {0xDB88A37483346780, "GET_RENDERED_CHARACTER_HEIGHT", {A::f32, A::i32}, Ret::f32,
       [](NativeCall& c) { c.result(c.f(0) * Game::kLineHeightPerScale); }},
      // The ninth argument is documented without a meaning; it changes nothing here.
      {0x3A618A217E5154F0, "DRAW_RECT", {A::f32, A::f32, A::f32, A::f32, A::i32, A::i32, A::i32, A::i32, A::i32},
       Ret::none,
       [](NativeCall& c) {
         RectDraw rect;
         rect.x = c.f(0);
         rect.y = c.f(1);
         rect.w = c.f(2);
         rect.h = c.f(3);
         rect.color = {c.i(4), c.i(5), c.i(6), c.i(7)};
         c.game.addRect(rect);
       }},
  };
}

} // namespace sim
