// Vehicles as JSON: the "vehicle" of a dump line, and preset files
// {"presets":[{"name":"...", ...fields...}]} that add vehicles to the
// built-in ones.
#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "sim/game/game.h"

namespace sim {

// Every field of the vehicle, mods and counts keyed by type number, in the
// order the dump line documents them.
nlohmann::ordered_json vehicleToJson(const Vehicle& vehicle);

// A field that is unknown or of the wrong type. `field` is its path, such
// as "mods.0" or "primaryColor".
struct VehicleFieldError : std::runtime_error {
  VehicleFieldError(std::string field, const std::string& message)
      : std::runtime_error(message), field(std::move(field)) {}
  std::string field;
};

// Sets the fields present in `json` on `vehicle` and leaves the others;
// "handle" and "preset" are accepted and ignored, so a dumped vehicle reads
// back. Throws VehicleFieldError.
void applyVehicleJson(const nlohmann::json& json, Vehicle& vehicle);

// A preset file that cannot be used; the message starts with "FILE:LINE: ".
struct PresetFileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The presets of a file's text added to `presets`; a name already there is
// replaced. A preset starts from a default-constructed vehicle (stock, nothing
// to fit), or from the preset its optional "base" names (one in `presets` or
// earlier in the file), and takes the fields it gives.
std::map<std::string, Vehicle> parsePresets(const std::string& text, const std::string& fileName,
                                            std::map<std::string, Vehicle> presets);
// The same, read from a file; a missing file is a PresetFileError too.
std::map<std::string, Vehicle> loadPresetFile(const std::string& path,
                                              std::map<std::string, Vehicle> presets = builtInPresets());

} // namespace sim
