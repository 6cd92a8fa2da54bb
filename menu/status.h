// The status text: one message drawn mid-screen for 2500 ms after it is set.
#pragma once

#include <cstdint>
#include <string>

// Both set by showStatus; read by renderStatus. Empty and 0 at load.
extern std::string statusText;
extern std::uint32_t statusExpiry;

constexpr const char* kNotInVehicle = "Not in vehicle.";

void showStatus(std::string text);
void renderStatus();
