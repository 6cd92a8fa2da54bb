// Pictures of a frame: the display list painted at the size of the display a
// player looks at (its screen fractions scaled to it, text sizes fractions of
// its height, so any size shows the same proportions) over a neutral
// backdrop, rectangles blended by their alpha and texts in a real font, then
// written as PNG. Only the display list is read, so a picture shows what the
// game was asked to draw and nothing else.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "sim/game/game.h"

namespace sim {

// Eight-bit RGB, rows from the top.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // 3 bytes a pixel

  Rgb pixel(int x, int y) const;
};

// A font that cannot be read, a region off the picture, a file that cannot
// be written.
struct ScreenshotError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A part of the screen in pixels, written "WxH+X+Y" as X11 geometries are.
struct Region {
  int x = 0, y = 0, width = 0, height = 0;
};
std::optional<Region> parseRegion(const std::string& text);

// Where the game's fonts come from: font 0 is DejaVu Sans, the title font 1
// DejaVu Serif Bold, the menu font 4 DejaVu Sans Bold set narrower as the
// game's condensed face is, and font 3 the symbol font whose "3" and "4"
// are up and down markers. Any other font number falls back to font 0.
constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu";

// How pictures set a font's text, for painters that must match them (the
// web page): the face's file in kFontDir, its horizontal squeeze, and per
// line height (Game::kLineHeightPerScale times scale times the picture's
// height) the em size and the ascent above the baseline. The first line's
// top is kTextLeadingLines line heights below the point a text is drawn at.
struct FaceLayout {
  std::string file;
  float widthFactor = 1.0f;
  float emPerLine = 1.0f;
  float ascentPerLine = 1.0f;
};
// The game sets its first line a little below the point it is given. The
// row layout's pads are made for that: a menu item's text point lies 0.005
// above its band's top plus pad, and the band is one line plus both pads
// plus 0.005, so the caption sits in the middle when it starts 0.0075 screen
// heights below its point: 0.337 of a line at the items' scale 0.4. The plate
// editor's markers then lie inside the top and bottom of its box.
constexpr float kTextLeadingLines = 0.337f;
// Throws ScreenshotError when the font cannot be read.
FaceLayout faceLayout(int font);
// The file of the face a font is painted in, in kFontDir, without reading it.
std::string faceFile(int font);

// A picture of width x height pixels, the display's size, which need not be
// the resolution the game reports. Throws ScreenshotError when a font cannot
// be read.
Image renderScreen(const DisplayList& draws, int width, int height);
// Throws ScreenshotError when the region is not inside the image.
Image crop(const Image& image, const Region& region);
// The PNG file's bytes. Throws ScreenshotError for an empty image.
std::string pngBytes(const Image& image);
// Throws ScreenshotError when the file cannot be written.
void writePng(const Image& image, const std::string& path);

} // namespace sim
