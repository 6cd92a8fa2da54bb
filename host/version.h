// The plug-in's version, as the main menu's title and the log show it. The
// same number is the project's in CMakeLists.txt, which the release and
// Torvane.asi's properties take.
#pragma once

inline constexpr const char* kTorvaneVersion = "0.8";
