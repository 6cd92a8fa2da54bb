// Menu rows: a dark band with a caption, placed in screen pixels and turned
// into the game's 0-to-1 screen coordinates on every call.
#pragma once

#include "menu/caption.h"

void drawMenuRow(Caption caption, float pad, float top, float left, float indent, bool highlighted, bool title,
                 bool largeTitle, bool enabled);

// "%d" of the value.
Caption decimalText(int value);

// The standard layout: the title row at top 18, item i at top 63 + 37.83 i,
// both at left 20.
constexpr float kMenuLeft = 20.0f;
float itemTop(int index);
void drawTitleRow(const Caption& caption);
void drawItemRow(const Caption& caption, int index, bool highlighted, bool enabled = true);
