#include "host/pad_buttons.h"

#include <string_view>

#include "host/ini_lines.h"

#include <cctype>
#include <cstddef>
#include <cstring>

namespace {

// In PadButton order, as the configuration spells them.
constexpr const char* kButtonNames[kPadButtons] = {"A",  "B",       "X",         "Y",         "LB",         "RB",    "LT",
                                                   "RT", "DPAD_UP", "DPAD_DOWN", "DPAD_LEFT", "DPAD_RIGHT", "START", "BACK"};

bool isMenuButton(PadButton button)
{
  for (PadButton menuButton : kMenuButtonPad)
    if (menuButton == button) return true;
  return false;
}

} // namespace

bool parsePadCombination(const char* text, PadCombination& combination)
{
  PadCombination parsed;
  parsed.count = 0;
  const char* at = text;
  for (;;) {
    while (*at == ' ' || *at == '\t') ++at;
    const char* end = at;
    while (*end != '\0' && *end != '+' && *end != ' ' && *end != '\t') ++end;
    int found = -1;
    for (int i = 0; i < kPadButtons; ++i)
      if (sameName(std::string_view(at, static_cast<std::size_t>(end - at)), kButtonNames[i])) found = i;
    if (found < 0 || parsed.count == PadCombination::kMaxButtons) return false;
    const PadButton button = static_cast<PadButton>(found);
    for (int i = 0; i < parsed.count; ++i)
      if (parsed.buttons[i] == button) return false;
    parsed.buttons[parsed.count++] = button;
    at = end;
    while (*at == ' ' || *at == '\t') ++at;
    if (*at == '\0') break;
    if (*at != '+') return false;
    ++at;
  }
  if (parsed.count == 1 && isMenuButton(parsed.buttons[0])) return false;
  combination = parsed;
  return true;
}

bool readByMenus(PadButton button, const PadCombination& combination)
{
  if (isMenuButton(button)) return true;
  for (int i = 0; i < combination.count; ++i)
    if (combination.buttons[i] == button) return true;
  return false;
}
