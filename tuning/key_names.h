// Keys as a player knows them: the name of a Windows virtual-key code as
// the Settings menu shows a binding ("F4", "Numpad 5", "Enter").
#pragma once

#include <cstdint>
#include <string>

// "none" for a dead binding (0, or past the key table); a code the table
// does not name reads "Key 0xNN".
std::string keyLabel(std::uint32_t code);

// A binding's key in [config] as the Settings menu calls the action it
// drives: "menu_key" becomes "Menu Key".
std::string bindingLabel(const char* name);
