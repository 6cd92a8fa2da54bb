// The plate text editor: eight character slots stepped through a fixed
// character set, written to the vehicle as one text on select. The slots
// outlive the editor until the plug-in is unloaded; the vehicle's own plate
// text is never read.
#include <array>
#include <string>
#include <vector>

#include "host/native_call.h"
#include "host/natives.h"
#include "menu/draw.h"
#include "menu/menu_loop.h"
#include "menu/status.h"
#include "tuning/tuning.h"

namespace {
constexpr int kPlateSlots = 8;
constexpr int kCharsetSize = 38;
constexpr int kEmptyChar = 10;  // the index of the empty entry

struct PlateSlot {
  std::string text;  // always the plateCharset entry at charIndex
  int charIndex;
};

// Set to the empty entry on the first entry to the editor; changed only by
// up and down; kept until the plug-in is unloaded.
PlateSlot plateSlots[kPlateSlots];
bool plateSlotsReady = false;

// One step forwards or backwards over count positions, wrapping at both ends.
int wrapStep(int index, bool forwards, int count) { return forwards ? (index + 1) % count : (index + count - 1) % count; }

// "0" to "9", the empty text, a blank, "A" to "Z".
std::vector<std::string> buildPlateCharset()
{
  std::vector<std::string> charset;
  for (char c = '0'; c <= '9'; ++c) charset.emplace_back(1, c);
  charset.emplace_back("");
  charset.emplace_back(" ");
  for (char c = 'A'; c <= 'Z'; ++c) charset.emplace_back(1, c);
  return charset;
}

std::array<std::string, kPlateSlots> slotTexts()
{
  std::array<std::string, kPlateSlots> texts;
  for (int i = 0; i < kPlateSlots; ++i) texts[i] = plateSlots[i].text;
  return texts;
}

// Each commit builds the text in a fresh buffer of its own, nine bytes: up to
// eight characters and the zero. The game copies the text during the call.
void commitPlateText(int vehicle)
{
  std::array<char, kPlateSlots + 1> buffer{};
  std::size_t length = 0;
  for (const PlateSlot& slot : plateSlots)
    for (char c : slot.text)
      if (length < kPlateSlots) buffer[length++] = c;
  callNative(native::setPlateText, vehicle, static_cast<const char*>(buffer.data()));
}

// One text of the plate row, with the set-up every text draw repeats.
void drawPlateText(const std::string& text, int font, float scale, float x, float y)
{
  callNative(native::setTextFont, font);
  callNative(native::setTextScale, 0.0f, scale);
  callNative(native::setTextColour, 255, 255, 255, 255);
  callNative(native::setTextCentre, 0);
  callNative(native::setTextDropShadow, 0, 0, 0, 0, 0);
  callNative(native::setTextEdge, 0, 0, 0, 0, 0);
  callNative(native::beginText, "STRING");
  callNative(native::addTextString, text.c_str());
  callNative(native::drawText, x, y, 0);
}
} // namespace

void drawPlateRow(std::array<std::string, kPlateSlots> texts, int cursor)
{
  int width = 0, height = 0;
  callNative(native::screenResolution, &width, &height);
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  const float top = 60.0f / h + 0.00278f;
  const float inset = 20.0f / h;
  const float base = top + inset + 0.005f;
  const MenuPlacement place = menuPlacement(w);

  for (int i = 0; i < kPlateSlots; ++i) {
    // An empty slot still needs a glyph between its markers, and a blank one
    // must be told apart from it.
    if (texts[i].empty())
      texts[i] = " ";
    else if (texts[i] == " ")
      texts[i] = "_";
    const float x = place.x(29.0f / w + 0.02f * static_cast<float>(i));
    drawPlateText("3", 3, place.y(0.4f), x, place.y(base - 0.03f));
    drawPlateText(texts[i], 0, place.y(i == cursor ? 0.45f : 0.4f), x, place.y(base - 0.007f));
    drawPlateText("4", 3, place.y(0.4f), x, place.y(base + 0.01f));
  }

  callNative(native::setTextFont, 0);
  callNative(native::setTextScale, 0.0f, place.y(0.4f));
  callNative(native::setTextColour, 255, 255, 255, 255);
  callNative(native::setTextCentre, 0);
  callNative(native::setTextDropShadow, 0, 0, 0, 0, 0);
  callNative(native::setTextEdge, 0, 0, 0, 0, 0);
  callNative(native::beginLineCount, "STRING");
  callNative(native::addTextString, texts[0].c_str());
  const int lines = callNativeInt(native::endLineCount, place.x(29.0f / w), place.y(top + inset - 0.005f));
  const float lineHeight = callNativeFloat(native::textLineHeight, place.y(0.4f), 0);
  const float box = place.moved ? static_cast<float>(lines) * lineHeight + place.y(2.0f * inset + 0.005f)
                                : static_cast<float>(lines) * lineHeight + 2.0f * inset + 0.005f;
  callNative(native::drawRect, place.moved ? place.x(20.0f / w) + 0.5f * place.width(250.0f / w) : 20.0f / w + 0.5f * 250.0f / w,
             place.y(top) + 0.5f * box, place.width(250.0f / w), box, 0, 0, 0, 200, 0);
}

void plateTextEditor()
{
  const std::vector<std::string> plateCharset = buildPlateCharset();
  if (!plateSlotsReady) {
    for (PlateSlot& slot : plateSlots) slot = {plateCharset[kEmptyChar], kEmptyChar};
    plateSlotsReady = true;
  }
  int cursor = 0;
  std::uint32_t waitWindow = kActionWaitMs;
  // The check at the end of each pass takes the vehicle the next pass writes to.
  int vehicle = 0;
  if (!checkVehicle(vehicle)) {
    showStatus(kNotInVehicle);
    return;
  }
  for (;;) {
    drawForWindow(waitWindow, [&] {
      drawTitleRow("Edit Plate");
      drawPlateRow(slotTexts(), cursor);
    });
    waitWindow = 0;

    bool select = false, back = false, up = false, down = false, left = false, right = false;
    pollButtons(&select, &back, &up, &down, &left, &right);
    if (left || right) {
      playNavSound();
      cursor = wrapStep(cursor, right, kPlateSlots);
      waitWindow = kActionWaitMs;
    } else if (select) {
      // The wait window stays 0: a held select writes again on every pass.
      // The text is the player's, not a choice among a car's options: it is
      // written on the car the player sits in now.
      if (followCar(vehicle) != CarCheck::gone) {
        playNavSound();
        commitPlateText(vehicle);
      }
    } else if (back) {
      playNavSound();
      return;
    } else if (up || down) {
      playNavSound();
      PlateSlot& slot = plateSlots[cursor];
      slot.charIndex = wrapStep(slot.charIndex, up, kCharsetSize);
      slot.text = plateCharset[slot.charIndex];
      waitWindow = kActionWaitMs;
    }
    if (followCar(vehicle) == CarCheck::gone) {
      showStatus(kNotInVehicle);
      return;
    }
  }
}
