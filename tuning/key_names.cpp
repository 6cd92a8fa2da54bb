#include "tuning/key_names.h"

#include "host/keys.h"

namespace {

struct KeyNameRange {
  std::uint32_t first, last;
  const char* name;  // the name of `first`; a range counts on from its last character
};

// Codes with a name of their own, and the runs (digits, letters, the keypad,
// the function keys) named by counting.
const KeyNameRange kKeyNames[] = {
    {0x08, 0x08, "Backspace"},   {0x09, 0x09, "Tab"},          {0x0D, 0x0D, "Enter"},
    {0x10, 0x10, "Shift"},       {0x11, 0x11, "Ctrl"},         {0x12, 0x12, "Alt"},
    {0x13, 0x13, "Pause"},       {0x14, 0x14, "Caps Lock"},    {0x1B, 0x1B, "Escape"},
    {0x20, 0x20, "Space"},       {0x21, 0x21, "Page Up"},      {0x22, 0x22, "Page Down"},
    {0x23, 0x23, "End"},         {0x24, 0x24, "Home"},         {0x25, 0x25, "Left"},
    {0x26, 0x26, "Up"},          {0x27, 0x27, "Right"},        {0x28, 0x28, "Down"},
    {0x2C, 0x2C, "Print Screen"}, {0x2D, 0x2D, "Insert"},      {0x2E, 0x2E, "Delete"},
    {0x30, 0x39, "0"},           {0x41, 0x5A, "A"},            {0x5B, 0x5B, "Left Windows"},
    {0x5C, 0x5C, "Right Windows"}, {0x5D, 0x5D, "Menu"},       {0x60, 0x69, "Numpad 0"},
    {0x6A, 0x6A, "Numpad *"},    {0x6B, 0x6B, "Numpad +"},     {0x6D, 0x6D, "Numpad -"},
    {0x6E, 0x6E, "Numpad ."},    {0x6F, 0x6F, "Numpad /"},     {0x70, 0x78, "F1"},
    {0x79, 0x87, "F10"},         {0x90, 0x90, "Num Lock"},     {0x91, 0x91, "Scroll Lock"},
    {0xA0, 0xA0, "Left Shift"},  {0xA1, 0xA1, "Right Shift"},  {0xA2, 0xA2, "Left Ctrl"},
    {0xA3, 0xA3, "Right Ctrl"},  {0xA4, 0xA4, "Left Alt"},     {0xA5, 0xA5, "Right Alt"},
    {0xBA, 0xBA, ";"},           {0xBB, 0xBB, "="},            {0xBC, 0xBC, ","},
    {0xBD, 0xBD, "-"},           {0xBE, 0xBE, "."},            {0xBF, 0xBF, "/"},
    {0xC0, 0xC0, "`"},           {0xDB, 0xDB, "["},            {0xDC, 0xDC, "\\"},
    {0xDD, 0xDD, "]"},           {0xDE, 0xDE, "'"},
};

// The name counted on: a one-character name by character ("A" and 2 give
// "C"), another by its closing number ("F1" and 8 give "F9", "Numpad 0" and
// 7 give "Numpad 7").
std::string countedOn(const std::string& first, std::uint32_t steps)
{
  if (first.size() == 1) return std::string(1, static_cast<char>(first[0] + static_cast<int>(steps)));
  std::size_t digits = first.size();
  while (digits > 0 && first[digits - 1] >= '0' && first[digits - 1] <= '9') --digits;
  return first.substr(0, digits) + std::to_string(std::stoi(first.substr(digits)) + static_cast<int>(steps));
}

} // namespace

std::string keyLabel(std::uint32_t code)
{
  if (code == 0 || code >= static_cast<std::uint32_t>(kKeyCount)) return "none";
  for (const KeyNameRange& range : kKeyNames)
    if (code >= range.first && code <= range.last)
      return code == range.first ? range.name : countedOn(range.name, code - range.first);
  const char* hex = "0123456789ABCDEF";
  return std::string("Key 0x") + hex[code >> 4] + hex[code & 15];
}

std::string bindingLabel(const char* name)
{
  std::string label;
  bool wordStart = true;
  for (const char* c = name; *c; ++c) {
    if (*c == '_') {
      label += ' ';
      wordStart = true;
    } else {
      label += wordStart && *c >= 'a' && *c <= 'z' ? static_cast<char>(*c - 'a' + 'A') : *c;
      wordStart = false;
    }
  }
  return label;
}
