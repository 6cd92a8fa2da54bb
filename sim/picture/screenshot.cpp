#include "sim/picture/screenshot.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <regex>
#include <variant>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace sim {

Rgb Image::pixel(int x, int y) const
{
  const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
  return {rgb[at], rgb[at + 1], rgb[at + 2]};
}

std::optional<Region> parseRegion(const std::string& text)
{
  static const std::regex pattern(R"((\d{1,5})x(\d{1,5})\+(\d{1,5})\+(\d{1,5}))");
  std::smatch m;
  if (!std::regex_match(text, m, pattern)) return std::nullopt;
  Region region{std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[1]), std::stoi(m[2])};
  if (region.width == 0 || region.height == 0) return std::nullopt;
  return region;
}

namespace {

// [SECTION] Fonts

struct Face {
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  float widthFactor = 1.0f;  // below 1: a condensed face
};

struct FaceSpec {
  const char* file;
  float widthFactor;
};

FaceSpec faceSpec(int font)
{
  switch (font) {
    case 1: return {"DejaVuSerif-Bold.ttf", 1.0f};
    case 4: return {"DejaVuSans-Bold.ttf", 0.86f};
    default: return {"DejaVuSans.ttf", 1.0f};
  }
}

const Face& face(int font)
{
  static std::mutex guard;
  static std::map<std::string, std::unique_ptr<Face>> loaded;  // by file; kept for the process
  const FaceSpec wanted = faceSpec(font);
  const std::string path = std::string(kFontDir) + "/" + wanted.file;
  std::lock_guard<std::mutex> lock(guard);
  std::unique_ptr<Face>& slot = loaded[path + "@" + std::to_string(wanted.widthFactor)];
  if (!slot) {
    auto loadedFace = std::make_unique<Face>();
    std::ifstream in(path, std::ios::binary);
    loadedFace->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) loadedFace->data.clear();
    if (loadedFace->data.empty() ||
        !stbtt_InitFont(&loadedFace->info, loadedFace->data.data(),
                        stbtt_GetFontOffsetForIndex(loadedFace->data.data(), 0)))
      throw ScreenshotError("cannot read the font " + path + " (Debian package fonts-dejavu-core)");
    loadedFace->widthFactor = wanted.widthFactor;
    slot = std::move(loadedFace);
  }
  return *slot;
}

// The game's symbol font draws "3" and "4" as the up and down markers around
// each plate cell; the rest of it is not used, and shows as plain text.
int glyphFor(int font, int codepoint)
{
  if (font == 3 && codepoint == '3') return 0x25B2;  // black up-pointing triangle
  if (font == 3 && codepoint == '4') return 0x25BC;  // black down-pointing triangle
  return codepoint;
}

std::vector<int> codepoints(const std::string& text)
{
  std::vector<int> result;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    int cp = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      valid = (next & 0xC0) == 0x80;
      cp = (cp << 6) | (next & 0x3F);
    }
    result.push_back(valid ? cp : 0xFFFD);
    i += valid ? static_cast<std::size_t>(length) : 1;
  }
  return result;
}

// [SECTION] Blending

struct Canvas {
  Image& image;

  // Paints colour over the pixel with the given coverage (0 to 1).
  void blend(int x, int y, const Rgba& color, float coverage)
  {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height || coverage <= 0.0f) return;
    const float alpha = std::clamp(color[3], 0, 255) / 255.0f * std::min(coverage, 1.0f);
    std::uint8_t* p = &image.rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                                  static_cast<std::size_t>(x)) * 3];
    for (int c = 0; c < 3; ++c) {
      const float source = static_cast<float>(std::clamp(color[static_cast<std::size_t>(c)], 0, 255));
      p[c] = static_cast<std::uint8_t>(std::lround(p[c] + (source - p[c]) * alpha));
    }
  }
};

// A soft grey sky over a darker ground, so that the menus' translucent
// rectangles show as they would over the game.
void paintBackdrop(Image& image)
{
  for (int y = 0; y < image.height; ++y) {
    const float t = image.height > 1 ? static_cast<float>(y) / static_cast<float>(image.height - 1) : 0.0f;
    const float top[3] = {132, 142, 152}, bottom[3] = {86, 90, 96};
    std::uint8_t row[3];
    for (int c = 0; c < 3; ++c) row[c] = static_cast<std::uint8_t>(std::lround(top[c] + (bottom[c] - top[c]) * t));
    for (int x = 0; x < image.width; ++x)
      std::copy(row, row + 3, &image.rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                                          static_cast<std::size_t>(x)) * 3]);
  }
}

// How much of the pixel [i, i + 1) lies inside [from, to).
float overlap(int i, float from, float to)
{
  return std::max(0.0f, std::min(to, static_cast<float>(i + 1)) - std::max(from, static_cast<float>(i)));
}

void paintRect(Canvas& canvas, const RectDraw& rect)
{
  const Image& image = canvas.image;
  const float w = std::fabs(rect.w) * static_cast<float>(image.width);
  const float h = std::fabs(rect.h) * static_cast<float>(image.height);
  const float left = rect.x * static_cast<float>(image.width) - w / 2;
  const float top = rect.y * static_cast<float>(image.height) - h / 2;
  if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(w) || !std::isfinite(h)) return;
  const int x0 = static_cast<int>(std::clamp(std::floor(left), 0.0f, static_cast<float>(image.width)));
  const int x1 = static_cast<int>(std::clamp(std::ceil(left + w), 0.0f, static_cast<float>(image.width)));
  const int y0 = static_cast<int>(std::clamp(std::floor(top), 0.0f, static_cast<float>(image.height)));
  const int y1 = static_cast<int>(std::clamp(std::ceil(top + h), 0.0f, static_cast<float>(image.height)));
  for (int y = y0; y < y1; ++y) {
    const float coverY = overlap(y, top, top + h);
    for (int x = x0; x < x1; ++x) canvas.blend(x, y, rect.color, coverY * overlap(x, left, left + w));
  }
}

// [SECTION] Text

// Lines as the game's measure wraps them: at most as many characters as fit
// the wrap span at the metric's character width, broken at blanks where
// possible. The line count then agrees with what the menus were told.
std::vector<std::vector<int>> wrapLines(const std::vector<int>& text, const TextDraw& draw)
{
  const float start = draw.centre ? draw.wrapStart : std::max(draw.x, draw.wrapStart);
  const float span = draw.wrapEnd - start;
  const float charWidth = Game::kCharWidthPerScale * draw.scale;
  std::size_t perLine = text.size();
  if (span > 0.0f && charWidth > 0.0f && text.size() * charWidth > span)
    perLine = std::max<std::size_t>(1, static_cast<std::size_t>(span / charWidth));
  std::vector<std::vector<int>> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = std::min(text.size(), at + perLine);
    if (end < text.size()) {
      std::size_t blank = end;
      while (blank > at && text[blank] != ' ') --blank;
      if (blank > at) end = blank;
    }
    lines.emplace_back(text.begin() + static_cast<std::ptrdiff_t>(at), text.begin() + static_cast<std::ptrdiff_t>(end));
    at = end;
    while (at < text.size() && text[at] == ' ' && end < text.size()) ++at;
  }
  if (lines.empty()) lines.emplace_back();
  return lines;
}

// Coverage of a text's glyphs over a box of the screen.
struct Mask {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<float> coverage;

  float at(int x, int y) const
  {
    x -= left;
    y -= top;
    if (x < 0 || y < 0 || x >= width || y >= height) return 0.0f;
    return coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  }
};

struct PlacedGlyph {
  int codepoint;
  float x, baseline;
};

void paintText(Canvas& canvas, const TextDraw& draw)
{
  const Image& image = canvas.image;
  const float screenW = static_cast<float>(image.width), screenH = static_cast<float>(image.height);
  // One line is the metric's line height; the face fills it from ascender
  // to descender, so stacked lines just meet.
  const float lineHeight = draw.scale * Game::kLineHeightPerScale * screenH;
  const float leading = kTextLeadingLines * lineHeight;
  if (!std::isfinite(lineHeight) || lineHeight < 1.0f || lineHeight > 4.0f * screenH) return;
  if (!std::isfinite(draw.x) || !std::isfinite(draw.y)) return;
  const Face& f = face(draw.font);
  const float scaleY = stbtt_ScaleForPixelHeight(&f.info, lineHeight);
  const float scaleX = scaleY * f.widthFactor;
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&f.info, &ascent, &descent, &gap);

  std::vector<int> text = codepoints(draw.text);
  for (int& cp : text) cp = glyphFor(draw.font, cp);
  std::vector<PlacedGlyph> glyphs;
  const std::vector<std::vector<int>> lines = wrapLines(text, draw);
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::vector<int>& line = lines[n];
    float width = 0.0f;
    for (std::size_t i = 0; i < line.size(); ++i) {
      int advance = 0, bearing = 0;
      stbtt_GetCodepointHMetrics(&f.info, line[i], &advance, &bearing);
      width += advance * scaleX;
      if (i + 1 < line.size()) width += stbtt_GetCodepointKernAdvance(&f.info, line[i], line[i + 1]) * scaleX;
    }
    float x = draw.x * screenW - (draw.centre ? width / 2 : 0.0f);
    const float baseline = draw.y * screenH + leading + static_cast<float>(n) * lineHeight + ascent * scaleY;
    for (std::size_t i = 0; i < line.size(); ++i) {
      glyphs.push_back({line[i], x, baseline});
      int advance = 0, bearing = 0;
      stbtt_GetCodepointHMetrics(&f.info, line[i], &advance, &bearing);
      x += advance * scaleX;
      if (i + 1 < line.size()) x += stbtt_GetCodepointKernAdvance(&f.info, line[i], line[i + 1]) * scaleX;
    }
  }
  if (glyphs.empty()) return;

  // Outline and shadow widths are given in pixels of a 1080-line screen.
  const float unit = screenH / 1080.0f;
  const int outlineRadius = draw.outline ? std::max(1, static_cast<int>(std::lround(unit))) : 0;
  const int shadowDistance = draw.dropShadow[0] > 0 && draw.dropShadow[4] > 0
                                 ? std::max(1, static_cast<int>(std::lround(std::min(draw.dropShadow[0], 16) * unit)))
                                 : 0;

  Mask mask;
  float minX = glyphs.front().x, maxX = glyphs.front().x;
  for (const PlacedGlyph& g : glyphs) {
    minX = std::min(minX, g.x);
    maxX = std::max(maxX, g.x);
  }
  const int margin = static_cast<int>(std::ceil(lineHeight)) + outlineRadius + shadowDistance + 2;
  const float firstTop = glyphs.front().baseline - ascent * scaleY;
  const float lastBottom = glyphs.back().baseline - descent * scaleY;
  const float left = std::max(minX - margin, -1.0f), right = std::min(maxX + 2 * lineHeight + margin, screenW + 1);
  const float top = std::max(firstTop - margin, -1.0f), bottom = std::min(lastBottom + margin, screenH + 1);
  if (right <= left || bottom <= top) return;
  mask.left = static_cast<int>(std::floor(left));
  mask.top = static_cast<int>(std::floor(top));
  mask.width = static_cast<int>(std::ceil(right)) - mask.left;
  mask.height = static_cast<int>(std::ceil(bottom)) - mask.top;
  mask.coverage.assign(static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height), 0.0f);

  std::vector<unsigned char> bitmap;
  for (const PlacedGlyph& g : glyphs) {
    const float originX = std::floor(g.x), originY = std::floor(g.baseline);
    const float shiftX = g.x - originX, shiftY = g.baseline - originY;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBoxSubpixel(&f.info, g.codepoint, scaleX, scaleY, shiftX, shiftY, &x0, &y0, &x1, &y1);
    const int w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0) continue;
    bitmap.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    stbtt_MakeCodepointBitmapSubpixel(&f.info, bitmap.data(), w, h, w, scaleX, scaleY, shiftX, shiftY, g.codepoint);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const int mx = static_cast<int>(originX) + x0 + x - mask.left;
        const int my = static_cast<int>(originY) + y0 + y - mask.top;
        if (mx < 0 || my < 0 || mx >= mask.width || my >= mask.height) continue;
        float& cell = mask.coverage[static_cast<std::size_t>(my) * static_cast<std::size_t>(mask.width) +
                                    static_cast<std::size_t>(mx)];
        cell = std::min(1.0f, cell + bitmap[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                                            static_cast<std::size_t>(x)] / 255.0f);
      }
  }

  const Rgba shadowColor{draw.dropShadow[1], draw.dropShadow[2], draw.dropShadow[3], draw.dropShadow[4]};
  const Rgba outlineColor{0, 0, 0, 255};
  for (int y = mask.top; y < mask.top + mask.height; ++y)
    for (int x = mask.left; x < mask.left + mask.width; ++x) {
      if (shadowDistance > 0) canvas.blend(x, y, shadowColor, mask.at(x - shadowDistance, y - shadowDistance));
      if (outlineRadius > 0) {
        float edge = 0.0f;
        for (int dy = -outlineRadius; dy <= outlineRadius; ++dy)
          for (int dx = -outlineRadius; dx <= outlineRadius; ++dx)
            if (dx * dx + dy * dy <= outlineRadius * outlineRadius + outlineRadius)
              edge = std::max(edge, mask.at(x + dx, y + dy));
        canvas.blend(x, y, outlineColor, edge);
      }
      canvas.blend(x, y, draw.color, mask.at(x, y));
    }
}

} // namespace

// [SECTION] Pictures

FaceLayout faceLayout(int font)
{
  const Face& f = face(font);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&f.info, &ascent, &descent, &gap);
  const float perLine = stbtt_ScaleForPixelHeight(&f.info, 1.0f);
  return {faceSpec(font).file, f.widthFactor, perLine / stbtt_ScaleForMappingEmToPixels(&f.info, 1.0f),
          static_cast<float>(ascent) * perLine};
}

std::string faceFile(int font) { return faceSpec(font).file; }

Image renderScreen(const DisplayList& draws, int width, int height)
{
  if (width <= 0 || height <= 0) throw ScreenshotError("bad screen size " + std::to_string(width) + "x" + std::to_string(height));
  Image image;
  image.width = width;
  image.height = height;
  image.rgb.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3, 0);
  paintBackdrop(image);
  Canvas canvas{image};
  // The game paints rectangles in a pass before texts, whatever the order of
  // the calls: a row draws its caption first and its band after, and the
  // caption still shows on the band.
  for (const Draw& draw : draws)
    if (const auto* rect = std::get_if<RectDraw>(&draw)) paintRect(canvas, *rect);
  for (const Draw& draw : draws)
    if (const auto* text = std::get_if<TextDraw>(&draw)) paintText(canvas, *text);
  return image;
}

Image crop(const Image& image, const Region& region)
{
  if (region.x < 0 || region.y < 0 || region.width <= 0 || region.height <= 0 ||
      region.x + region.width > image.width || region.y + region.height > image.height)
    throw ScreenshotError("the region " + std::to_string(region.width) + "x" + std::to_string(region.height) + "+" +
                          std::to_string(region.x) + "+" + std::to_string(region.y) + " is not inside the " +
                          std::to_string(image.width) + "x" + std::to_string(image.height) + " screen");
  Image part;
  part.width = region.width;
  part.height = region.height;
  part.rgb.reserve(static_cast<std::size_t>(region.width) * static_cast<std::size_t>(region.height) * 3);
  for (int y = region.y; y < region.y + region.height; ++y) {
    const auto row = image.rgb.begin() + (static_cast<std::ptrdiff_t>(y) * image.width + region.x) * 3;
    part.rgb.insert(part.rgb.end(), row, row + static_cast<std::ptrdiff_t>(region.width) * 3);
  }
  return part;
}

std::string pngBytes(const Image& image)
{
  std::string bytes;
  auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
  };
  if (image.width <= 0 || image.height <= 0 ||
      !stbi_write_png_to_func(append, &bytes, image.width, image.height, 3, image.rgb.data(), image.width * 3))
    throw ScreenshotError("cannot encode the picture");
  return bytes;
}

void writePng(const Image& image, const std::string& path)
{
  if (image.width <= 0 || image.height <= 0 ||
      !stbi_write_png(path.c_str(), image.width, image.height, 3, image.rgb.data(), image.width * 3))
    throw ScreenshotError("cannot write the picture " + path);
}

} // namespace sim
