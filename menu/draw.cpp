// One menu row: its caption, measured by the game, on a band that grows with
// the number of lines the game wraps the caption into.
#include "menu/draw.h"

#include <charconv>

#include "host/config.h"
#include "host/native_call.h"
#include "host/natives.h"

namespace {

struct RowStyle {
  int rectRed, rectGreen, rectBlue, rectAlpha;
  int font;
  float scale;
};

constexpr RowStyle kPlainStyle{0, 0, 0, 200, 4, 0.4f};
constexpr RowStyle kHighlightedStyle{50, 50, 50, 180, 4, 0.4f};
constexpr RowStyle kTitleStyle{0, 0, 0, 255, 1, 0.6f};
constexpr RowStyle kSmallTitleStyle{0, 0, 0, 255, 1, 0.4f};

constexpr float kRowWidthPx = 250.0f;
constexpr float kBandOffset = 0.00278f;  // the band starts a little below the given top
constexpr float kTextRaise = 0.005f;     // the text sits a little higher than the pad alone

// A title overrides highlighted; largeTitle only matters on a title.
RowStyle rowStyle(bool highlighted, bool title, bool largeTitle)
{
  if (title)
    return largeTitle ? kTitleStyle : kSmallTitleStyle;
  return highlighted ? kHighlightedStyle : kPlainStyle;
}

constexpr float kStandardAspect = 16.0f / 9.0f;

// The text attributes the game forgets after each text, so both the draw
// and the line-count query set them.
void setRowTextStyle(const RowStyle& style, float scale, int textShade)
{
  callNative(native::setTextFont, style.font);
  callNative(native::setTextScale, 0.0f, scale);
  callNative(native::setTextColour, textShade, textShade, textShade, 255);
  callNative(native::setTextCentre, 0);
  callNative(native::setTextDropShadow, 0, 0, 0, 0, 0);
  callNative(native::setTextEdge, 0, 0, 0, 0, 0);
}

} // namespace

MenuPlacement menuPlacement(float screenWidth)
{
  MenuPlacement place;
  place.moved = extras.menuX != static_cast<int>(kMenuLeft) || extras.menuScale != 100 || extras.wideScreen;
  if (!place.moved) return place;
  place.left = static_cast<float>(extras.menuX) / screenWidth;
  place.standard = kMenuLeft / screenWidth;
  place.scale = static_cast<float>(extras.menuScale) / 100.0f;
  if (extras.wideScreen) {
    // Asked every frame: the player may change the display while playing.
    // An answer that is no ratio at all leaves the boxes as they are. The
    // display's shape is what the game's 1280x720 frame is stretched over;
    // the native's one argument is documented without a meaning, so 0.
    const float aspect = callNativeFloat(native::aspectRatio, 0);
    if (aspect > 0.1f && aspect < 10.0f) place.squeeze = kStandardAspect / aspect;
  }
  return place;
}

void drawMenuRow(Caption caption, float pad, float top, float left, float indent, bool highlighted, bool title,
                 bool largeTitle, bool enabled)
{
  int widthPx = 0;
  int heightPx = 0;
  callNative(native::screenResolution, &widthPx, &heightPx);
  const float width = static_cast<float>(widthPx);
  const float height = static_cast<float>(heightPx);

  const MenuPlacement place = menuPlacement(width);
  const RowStyle style = rowStyle(highlighted, title, largeTitle);
  const float textScale = place.y(style.scale);
  const int textShade = enabled ? 255 : 50;

  const float textX = place.x((left + indent) / width);
  const float bandTop = place.y(top / height + kBandOffset);
  const float textY = place.y(top / height + kBandOffset + pad / height - kTextRaise);

  setRowTextStyle(style, textScale, textShade);
  callNative(native::beginText, "STRING");
  callNative(native::addTextString, caption.c_str());
  callNative(native::drawText, textX, textY, 0);

  setRowTextStyle(style, textScale, textShade);
  callNative(native::beginLineCount, "STRING");
  callNative(native::addTextString, caption.c_str());
  const int lines = callNativeInt(native::endLineCount, textX, textY);
  // Always measured in font 0, whatever the row's font.
  const float lineHeight = callNativeFloat(native::textLineHeight, textScale, 0);

  const float rectWidth = place.width(kRowWidthPx / width);
  const float rectHeight = place.moved ? static_cast<float>(lines) * lineHeight + place.y(2.0f * pad / height + kTextRaise)
                                       : static_cast<float>(lines) * lineHeight + 2.0f * pad / height + kTextRaise;
  callNative(native::drawRect, place.x(left / width) + rectWidth / 2.0f, bandTop + rectHeight / 2.0f, rectWidth, rectHeight,
             style.rectRed, style.rectGreen, style.rectBlue, style.rectAlpha, 0);
}

// The text of "%d", without the locale and format parsing of printf.
Caption decimalText(int value)
{
  char buffer[64];
  const char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  Caption text;
  text.append(buffer, static_cast<std::size_t>(end - buffer));
  return text;
}

float itemTop(int index)
{
  // Computed in double, passed on in single precision.
  return static_cast<float>(63.0 + 37.83 * index);
}

void drawTitleRow(const Caption& caption)
{
  drawMenuRow(caption, 9.0f, 18.0f, kMenuLeft, 5.0f, false, true, true, true);
}

void drawItemRow(const Caption& caption, int index, bool highlighted, bool enabled)
{
  drawMenuRow(caption, 9.1f, itemTop(index), kMenuLeft, 9.0f, highlighted, false, false, enabled);
}
