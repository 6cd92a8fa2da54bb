// The Plate Style choice menu and the plate text editor.
#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "tuning_fixture.h"

namespace {

std::vector<std::string> plateRows(int count, int marked)
{
  std::vector<std::string> rows;
  for (int i = 0; i < count; ++i)
    rows.push_back("Plate " + std::to_string(i + 1) + (i == marked ? " [SELECTED]" : ""));
  return rows;
}

class PlateStyleTest : public TuningTest {
 protected:
  void openStyles(int fitted, int styleCount)
  {
    startWith([&](sim::Vehicle& v) { v.plateStyle = fitted; },
              [&](sim::SessionOptions& options) { options.plateStyles = styleCount; });
    openPath("Plate", {0});
    forgetCalls();
    takeSounds();
  }
  int style() { return vehicle().plateStyle; }
};

// ## The fitted style's row is highlighted and marked on entry.
TEST_F(PlateStyleTest, OpensOnTheFittedStyle)
{
  openStyles(2, 6);
  ASSERT_EQ(title(), "Plate Style");
  EXPECT_EQ(texts(), plateRows(6, 2));
  EXPECT_EQ(highlighted(), "Plate 3 [SELECTED]");
}

// ## The menu reads the fitted style, not which plates the car carries: a car
// with both plates (layout 0) in yellow on black (style 1) opens on style 1
// and keeps it on back.
TEST_F(PlateStyleTest, ReadsTheStyleNotThePlateLayout)
{
  const std::pair<int, int> cars[] = {{1, 0}, {0, 1}, {4, 3}};  // style, layout
  for (const auto& [fitted, layout] : cars) {
    SCOPED_TRACE("style " + std::to_string(fitted) + ", layout " + std::to_string(layout));
    startWith([&, fitted = fitted, layout = layout](sim::Vehicle& v) {
      v.plateStyle = fitted;
      v.plateType = layout;
    });
    openSub("Plate");
    forgetCalls();
    press(vk::Select);
    EXPECT_EQ(highlighted(), "Plate " + std::to_string(fitted + 1) + " [SELECTED]");
    EXPECT_EQ(calls(hash::plateStyle).size(), 1u);
    press(vk::Back);
    EXPECT_EQ(style(), fitted);
    EXPECT_TRUE(calls(hash::plateType).empty()) << "the plate layout is never asked for";
  }
}

// ## Moving previews and wraps over the offered styles; the mark stays.
TEST_F(PlateStyleTest, MovingPreviewsAndWraps)
{
  openStyles(5, 6);
  press(vk::Down);
  EXPECT_EQ(highlighted(), "Plate 1");
  EXPECT_EQ(style(), 0);
  press(vk::Up);
  EXPECT_EQ(highlighted(), "Plate 6 [SELECTED]");
  EXPECT_EQ(style(), 5);
  press(vk::Up);
  EXPECT_EQ(style(), 4);
  EXPECT_EQ(texts(), plateRows(6, 5));
  EXPECT_EQ(takeSounds(), std::vector<std::string>(3, "NAV_UP_DOWN"));
}

// ## Back puts the kept style back; select keeps the highlighted one.
TEST_F(PlateStyleTest, SelectKeepsAndBackRestores)
{
  openStyles(2, 6);
  press(vk::Down);
  press(vk::Down);
  ASSERT_EQ(style(), 4);
  press(vk::Back);
  EXPECT_EQ(title(), "Edit Plate");
  EXPECT_EQ(style(), 2);

  openStyles(2, 6);
  press(vk::Down);
  press(vk::Select);
  EXPECT_EQ(highlighted(), "Plate 4 [SELECTED]");
  press(vk::Down);
  EXPECT_EQ(texts(), plateRows(6, 3));
  press(vk::Back);
  EXPECT_EQ(style(), 3);
  EXPECT_EQ(takeSounds(), (std::vector<std::string>{"NAV_UP_DOWN", "SELECT", "NAV_UP_DOWN", "NAV_UP_DOWN"}));
}

// ## Select on the marked row fits nothing.
TEST_F(PlateStyleTest, SelectOnTheMarkedRowFitsNothing)
{
  openStyles(2, 6);
  press(vk::Select);
  EXPECT_TRUE(calls(hash::setPlateStyle).empty());
  EXPECT_EQ(highlighted(), "Plate 3 [SELECTED]");
}

// ## Leaving the vehicle while previewing fits the kept style on it.
TEST_F(PlateStyleTest, LeavingPutsTheKeptStyleBack)
{
  openStyles(1, 6);
  press(vk::Up);
  ASSERT_EQ(style(), 0);
  session().leave();
  waitFrames(2);
  EXPECT_EQ(style(), 1);
  EXPECT_EQ(status(), std::optional<std::string>("Not in vehicle."));
  EXPECT_TRUE(rows().empty());
}

// ## DISABLE_ALL_CONTROL_ACTIONS for the camera: once before the first pass and once after each.
TEST_F(PlateStyleTest, CallsTheRefreshOncePerPass)
{
  startWith();
  openSub("Plate");
  forgetCalls();
  press(vk::Select);  // opening window, then one-frame passes
  std::vector<TracedCall> refreshes = calls(hash::disableAllControls);
  ASSERT_FALSE(refreshes.empty());
  for (const TracedCall& call : refreshes) EXPECT_EQ(call.args, nlohmann::json{1});
  forgetCalls();
  waitFrames(10);
  refreshes = calls(hash::disableAllControls);
  ASSERT_EQ(refreshes.size(), 10u);
  for (std::size_t i = 1; i < refreshes.size(); ++i) EXPECT_EQ(refreshes[i].frame, refreshes[i - 1].frame + 1);
}

// ## More than ten styles: ten rows, and the cursor wraps among them.
TEST_F(PlateStyleTest, MoreThanTenStylesWrapWithinTheRows)
{
  openStyles(0, 13);
  EXPECT_EQ(texts(), plateRows(10, 0));
  press(vk::Up);
  EXPECT_EQ(highlighted(), "Plate 10");
  EXPECT_EQ(style(), 9);
  press(vk::Down);
  EXPECT_EQ(highlighted(), "Plate 1 [SELECTED]");
  EXPECT_EQ(style(), 0);
}

// ## A fitted style without a row: the cursor starts on the nearest row,
// nothing is marked, back keeps the fitted style and select fits the row.
TEST_F(PlateStyleTest, FittedStyleWithoutARow)
{
  struct Case {
    int fitted, count;
    const char* startRow;
  };
  for (const Case& c : {Case{12, 13, "Plate 10"}, Case{7, 6, "Plate 6"}, Case{-1, 6, "Plate 1"}}) {
    SCOPED_TRACE(c.fitted);
    openStyles(c.fitted, c.count);
    EXPECT_EQ(texts(), plateRows(std::min(c.count, 10), -1));
    EXPECT_EQ(highlighted(), c.startRow);
    press(vk::Back);
    EXPECT_EQ(style(), c.fitted);

    openStyles(c.fitted, c.count);
    press(vk::Select);
    EXPECT_EQ(highlighted(), std::string(c.startRow) + " [SELECTED]");
    EXPECT_EQ(style() + 1, std::stoi(std::string(c.startRow).substr(6)));
    press(vk::Back);
    EXPECT_EQ(style() + 1, std::stoi(std::string(c.startRow).substr(6)));
  }
}

// ## A game with no plate styles: the menu does not open.
TEST_F(PlateStyleTest, NoStylesOpensNothing)
{
  startWith({}, [](sim::SessionOptions& options) { options.plateStyles = 0; });
  openSub("Plate");
  forgetCalls();
  press(vk::Select);
  EXPECT_EQ(title(), "Edit Plate");
  EXPECT_EQ(highlighted(), "Plate Style");
  EXPECT_TRUE(calls(hash::setPlateStyle).empty());
  press(vk::Down);
  EXPECT_EQ(highlighted(), "Plate Text");
}

// One cell of the plate row as drawn: the marker above, the text, the
// marker below.
struct Cell {
  sim::TextDraw above, text, below;
};

class PlateTextTest : public TuningTest {
 protected:
  void openEditor()
  {
    openSub("Plate");
    selectRow(1);
    takeSounds();
  }
  // At the 1280x720 the game reports, unless a test tries another size.
  void startAndOpen(int width = 1280, int height = 720)
  {
    startWith([](sim::Vehicle& v) { v.plateText = "TORVANE"; },
              [&](sim::SessionOptions& options) {
                options.width = width;
                options.height = height;
              });
    openEditor();
  }

  // The plate row of the last frame: the texts drawn after the title row.
  std::vector<Cell> cells()
  {
    std::vector<sim::TextDraw> texts;
    for (const sim::Draw& draw : game().lastFrame())
      if (const auto* text = std::get_if<sim::TextDraw>(&draw); text != nullptr && !text->centre) texts.push_back(*text);
    std::vector<Cell> result;
    for (std::size_t i = 1; i + 2 < texts.size(); i += 3) result.push_back({texts[i], texts[i + 1], texts[i + 2]});
    return result;
  }
  // The text each cell shows.
  std::string shown()
  {
    std::string all;
    for (const Cell& cell : cells()) all += cell.text.text;
    return all;
  }
  int cursor()
  {
    std::vector<Cell> all = cells();
    for (std::size_t i = 0; i < all.size(); ++i)
      if (all[i].text.scale == 0.45f) return static_cast<int>(i);
    return -1;
  }
  void presses(std::uint32_t key, int count)
  {
    for (int i = 0; i < count; ++i) press(key);
  }
};

// ## The first opening: eight blank cells, the cursor on the leftmost.
TEST_F(PlateTextTest, FirstOpeningShowsBlankCells)
{
  startAndOpen();
  EXPECT_EQ(title(), "Edit Plate");
  ASSERT_EQ(cells().size(), 8u);
  EXPECT_EQ(shown(), "        ");
  EXPECT_EQ(cursor(), 0);
  for (const Cell& cell : cells()) {
    EXPECT_EQ(cell.above.text, "3");
    EXPECT_EQ(cell.below.text, "4");
  }
}

// ## Up walks "_" (the blank), A to Z, 0 to 9 and back to the empty entry;
// down walks the other way.
TEST_F(PlateTextTest, CharacterWalk)
{
  startAndOpen();
  std::string upWalk = "_";
  for (char c = 'A'; c <= 'Z'; ++c) upWalk += c;
  for (char c = '0'; c <= '9'; ++c) upWalk += c;
  upWalk += ' ';  // the empty entry, shown as a blank
  for (std::size_t i = 0; i < upWalk.size(); ++i) {
    press(vk::Up);
    ASSERT_EQ(shown()[0], upWalk[i]) << "after " << i + 1 << " ups";
  }
  for (std::size_t i = upWalk.size() - 1; i-- > 0;) {
    press(vk::Down);
    ASSERT_EQ(shown()[0], upWalk[i]);
  }
  press(vk::Down);
  press(vk::Down);
  EXPECT_EQ(shown()[0], '9');
  EXPECT_EQ(takeSounds().size(), 2 * upWalk.size() + 1);
  EXPECT_EQ(vehicle().plateText, "TORVANE") << "stepping writes nothing";
}

// ## Left and right wrap over the slots; every slot starts empty.
TEST_F(PlateTextTest, CursorWrapsAndEverySlotStartsEmpty)
{
  startAndOpen();
  press(vk::Left);
  EXPECT_EQ(cursor(), 7);
  press(vk::Up);
  EXPECT_EQ(shown(), "       _");
  press(vk::Down);
  press(vk::Down);
  EXPECT_EQ(shown(), "       9");
  press(vk::Right);
  EXPECT_EQ(cursor(), 0);
  presses(vk::Right, 3);
  EXPECT_EQ(cursor(), 3);
  press(vk::Down);
  EXPECT_EQ(shown(), "   9   9");
}

// ## Select writes the slots joined: empty slots add nothing, blank ones a
// blank; all empty writes the empty text. Back writes nothing.
TEST_F(PlateTextTest, CommitsTheJoinedText)
{
  startAndOpen();
  press(vk::Select);
  EXPECT_EQ(vehicle().plateText, "");
  EXPECT_EQ(title(), "Edit Plate") << "select stays in the editor";

  // A, empty, B, blank, C, then three empty slots.
  press(vk::Up);
  press(vk::Up);  // A
  press(vk::Right);
  press(vk::Right);
  presses(vk::Up, 3);  // B
  press(vk::Right);
  press(vk::Up);  // blank
  press(vk::Right);
  presses(vk::Up, 4);  // C
  EXPECT_EQ(shown(), "A B_C   ");
  forgetCalls();
  takeSounds();
  press(vk::Select);
  EXPECT_EQ(vehicle().plateText, "AB C");
  EXPECT_EQ(lastArgs(hash::setPlateText)[1], "AB C");
  EXPECT_EQ(takeSounds(), std::vector<std::string>{"NAV_UP_DOWN"});

  press(vk::Up);
  press(vk::Back);
  EXPECT_EQ(title(), "Edit Plate");
  EXPECT_EQ(highlighted(), "Plate Text");
  EXPECT_EQ(vehicle().plateText, "AB C") << "back wrote the text";
}

// ## Eight letters make a full plate.
TEST_F(PlateTextTest, CommitsEightCharacters)
{
  startAndOpen();
  for (int slot = 0; slot < 8; ++slot) {
    presses(vk::Up, 2 + slot);  // A, B, C, ...
    press(vk::Right);
  }
  press(vk::Select);
  EXPECT_EQ(vehicle().plateText, "ABCDEFGH");
}

// ## A held select writes on every pass; with right held too only the cursor
// moves; up and down held together step up.
TEST_F(PlateTextTest, HeldKeys)
{
  startAndOpen();
  forgetCalls();
  session().down(vk::Select);
  waitFrames(6);
  EXPECT_EQ(calls(hash::setPlateText).size(), 6u);

  session().down(vk::Right);
  forgetCalls();
  waitFrames(20);
  EXPECT_TRUE(calls(hash::setPlateText).empty());
  EXPECT_NE(cursor(), 0);
  session().up(vk::Right);
  waitFrames(12);
  EXPECT_FALSE(calls(hash::setPlateText).empty());
  session().up(vk::Select);
  waitFrames(2);

  const int at = cursor();
  session().down(vk::Up);
  session().down(vk::Down);
  waitFrames(1);
  session().up(vk::Up);
  session().up(vk::Down);
  waitMs(200);
  EXPECT_EQ(shown()[at], '_');
}

// ## Back held with right: the cursor moves, and the editor closes on the
// first pass without left or right.
TEST_F(PlateTextTest, BackWaitsForLeftAndRight)
{
  startAndOpen();
  session().down(vk::Back);
  session().down(vk::Right);
  waitFrames(20);
  EXPECT_EQ(cursor(), 3) << "one step per 150 ms pass";
  session().up(vk::Right);
  waitFrames(12);
  session().up(vk::Back);
  waitFrames(2);
  EXPECT_EQ(highlighted(), "Plate Text");
}

// ## The slots outlive the editor, the Plate menu and the vehicle, but not
// an unload of the plug-in; the vehicle's own text is never read.
TEST_F(PlateTextTest, SlotsLiveUntilTheNextLoad)
{
  startAndOpen();
  presses(vk::Up, 3);  // B
  press(vk::Right);
  press(vk::Up);  // blank
  const std::string typed = "B_      ";
  ASSERT_EQ(shown(), typed);

  press(vk::Back);
  press(vk::Select);
  EXPECT_EQ(shown(), typed) << "after back and reopening";
  EXPECT_EQ(cursor(), 0);

  session().leave();
  waitFrames(2);
  ASSERT_EQ(status(), std::optional<std::string>("Not in vehicle."));
  session().enter("tuner");
  openEditor();
  EXPECT_EQ(shown(), typed) << "after leaving the vehicle";

  session().reload();
  waitFrames(2);
  openEditor();
  EXPECT_EQ(shown(), "        ") << "after an unload and a load";
}

// ## At the 1280x720 the game reports, every cell, its markers and the
// wider cursor cell lie inside the box, down to the rightmost: its fixed
// steps of 0.02 screen widths are made for that width.
TEST_F(PlateTextTest, CellsLieInsideTheirBox)
{
  startAndOpen();
  presses(vk::Left, 1);  // the cursor, drawn larger, on the rightmost cell
  presses(vk::Up, 2);    // which shows "A"
  const auto* box = std::get_if<sim::RectDraw>(&game().lastFrame().back());
  ASSERT_NE(box, nullptr);
  const std::vector<Cell> all = cells();
  ASSERT_EQ(all.size(), 8u);
  ASSERT_EQ(cursor(), 7);
  for (int i = 0; i < 8; ++i) {
    for (const sim::TextDraw* text : {&all[i].above, &all[i].text, &all[i].below}) {
      SCOPED_TRACE("cell " + std::to_string(i) + " \"" + text->text + "\"");
      // The text's extent by the game's own measure: one line, as wide as
      // its characters.
      const float width = static_cast<float>(text->text.size()) * sim::Game::kCharWidthPerScale * text->scale;
      const float height = sim::Game::kLineHeightPerScale * text->scale;
      EXPECT_GE(text->x, box->x - box->w / 2);
      EXPECT_LE(text->x + width, box->x + box->w / 2);
      EXPECT_GE(text->y, box->y - box->h / 2);
      EXPECT_LE(text->y + height, box->y + box->h / 2);
    }
  }
}

// ## The plate row's geometry and draw order, at two resolutions.
TEST_F(PlateTextTest, PlateRowGeometryAndOrder)
{
  for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    startAndOpen(width, height);
    press(vk::Up);  // slot 0 shows "_"
    press(vk::Right);
    presses(vk::Up, 2);  // slot 1 shows "A", and has the cursor
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float top = 60.0f / h + 0.00278f, inset = 20.0f / h, base = top + inset + 0.005f;

    const std::vector<Cell> all = cells();
    ASSERT_EQ(all.size(), 8u);
    for (int i = 0; i < 8; ++i) {
      SCOPED_TRACE(i);
      const float x = 29.0f / w + 0.02f * static_cast<float>(i);
      const Cell& cell = all[i];
      EXPECT_EQ(cell.above.font, 3);
      EXPECT_EQ(cell.below.font, 3);
      EXPECT_EQ(cell.text.font, 0);
      EXPECT_EQ(cell.above.scale, 0.4f);
      EXPECT_EQ(cell.below.scale, 0.4f);
      EXPECT_EQ(cell.text.scale, i == 1 ? 0.45f : 0.4f);
      EXPECT_EQ(cell.text.text, i == 0 ? "_" : i == 1 ? "A" : " ");
      for (const sim::TextDraw* text : {&cell.above, &cell.text, &cell.below}) {
        EXPECT_FLOAT_EQ(text->x, x);
        EXPECT_EQ(text->color, (sim::Rgba{255, 255, 255, 255}));
        EXPECT_FALSE(text->centre);
        EXPECT_EQ(text->dropShadow, (std::array<int, 5>{}));
        EXPECT_FALSE(text->outline);
      }
      EXPECT_FLOAT_EQ(cell.above.y, base - 0.03f);
      EXPECT_FLOAT_EQ(cell.text.y, base - 0.007f);
      EXPECT_FLOAT_EQ(cell.below.y, base + 0.01f);
    }

    // The box comes last: one line of "_" at scale 0.4 and both insets.
    const auto* box = std::get_if<sim::RectDraw>(&game().lastFrame().back());
    ASSERT_NE(box, nullptr);
    const float boxHeight = 1.0f * (0.4f * sim::Game::kLineHeightPerScale) + 2.0f * inset + 0.005f;
    EXPECT_FLOAT_EQ(box->x, 20.0f / w + 0.5f * 250.0f / w);
    EXPECT_FLOAT_EQ(box->y, top + 0.5f * boxHeight);
    EXPECT_FLOAT_EQ(box->w, 250.0f / w);
    EXPECT_FLOAT_EQ(box->h, boxHeight);
    EXPECT_EQ(box->color, (sim::Rgba{0, 0, 0, 200}));

    // The natives of one frame after the title row, in order.
    forgetCalls();
    waitFrames(1);
    std::vector<std::string> natives;
    std::istringstream lines(trace_.str());
    for (std::string line; std::getline(lines, line);)
      natives.push_back(nlohmann::json::parse(line).at("native").get<std::string>());
    const std::vector<std::string> setUp = {"0x66E0276CC5F6B9DA", "0x07C837F9A01C34C9", "0xBE6B23FFA53FB442",
                                            "0xC02F4DBFB51D988B", "0x465C84BC39F1C351", "0x441603240D202FA6"};
    std::vector<std::string> expected = {"0x888D57E407E63624"};
    for (int text = 0; text < 24; ++text) {
      expected.insert(expected.end(), setUp.begin(), setUp.end());
      expected.insert(expected.end(), {"0x25FBB336DF1804CB", "0x6C188BE134E074AA", "0xCD015E5BB0D96A57"});
    }
    expected.insert(expected.end(), setUp.begin(), setUp.end());
    expected.insert(expected.end(), {"0x521FB041D93DD0E4", "0x6C188BE134E074AA", "0x9040DFB09BE75706",
                                     "0xDB88A37483346780", "0x3A618A217E5154F0"});
    const auto rect = std::find(natives.begin(), natives.end(), "0x3A618A217E5154F0");  // the title row's
    ASSERT_NE(rect, natives.end());
    const std::vector<std::string> plateRow(rect + 1, rect + 1 + std::min<std::ptrdiff_t>(expected.size(), natives.end() - rect - 1));
    EXPECT_EQ(plateRow, expected);

    // The box is measured on cell 0's shown text, at the row's left inset.
    const nlohmann::json measured = lastArgs("0x6C188BE134E074AA");
    EXPECT_EQ(measured, (nlohmann::json{"_"}));
    const nlohmann::json at = lastArgs("0x9040DFB09BE75706");
    EXPECT_FLOAT_EQ(at[0].get<float>(), 29.0f / w);
    EXPECT_FLOAT_EQ(at[1].get<float>(), top + inset - 0.005f);
    EXPECT_EQ(lastArgs("0xDB88A37483346780"), (nlohmann::json{0.4f, 0}));
  }
}

} // namespace
