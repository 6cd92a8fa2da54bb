// The extras for long lists and other screens: every part in a scrolling
// window (all_parts), the game's names for parts and liveries (part_names),
// the menu moved and scaled (menu_x, menu_scale) and kept in shape on any
// display (wide_screen).
#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "menu_walk.h"
#include "sim/game/utf8.h"

namespace {

std::string shippedConfig()
{
  std::ifstream in(std::string(TORVANE_SOURCE_DIR) + "/TorvaneConfig.ini");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class PartsExtrasTest : public MenuTest {
 protected:
  // The shipped configuration with these lines under [extras].
  void startWithExtras(const std::string& lines, const std::string& preset = "showroom",
                       const std::function<void(sim::SessionOptions&)>& tweak = {})
  {
    writeConfig(shippedConfig() + "\n" + lines + "\n");
    start(preset, TORVANE_PLUGIN_PATH, tweak);
  }
  std::string counter()
  {
    const std::vector<std::string> t = titles();
    return t.size() < 2 ? "" : t[1];
  }
};

// ## Twenty-four spoilers: the fitted twentieth is highlighted and marked in
// a window of ten that follows the cursor, with a counter; preview, keep and
// put back work on every row, and the list wraps at both ends.
TEST_F(PartsExtrasTest, AllPartsScrollsThroughEveryVariant)
{
  startWithExtras("all_parts=1");
  openSub("Spoiler");
  EXPECT_EQ(highlighted(), "Spoiler 20 [SELECTED]");
  EXPECT_EQ(counter(), "21/25") << "the stock part is row 1";
  ASSERT_EQ(texts().size(), 10u);
  EXPECT_EQ(texts().front(), "Spoiler 15") << "the window ends with the list";

  press(vk::Down);
  EXPECT_EQ(highlighted(), "Spoiler 21");
  EXPECT_EQ(vehicle().mods[0], 20) << "previewed";
  press(vk::Back);
  EXPECT_EQ(vehicle().mods[0], 19) << "put back";

  press(vk::Select);  // Spoiler again, from the main menu
  for (int i = 0; i < 5; ++i) press(vk::Down);
  EXPECT_EQ(highlighted(), "Spoiler 0");
  EXPECT_EQ(counter(), "1/25");
  EXPECT_EQ(texts().front(), "Spoiler 0");
  press(vk::Up);
  EXPECT_EQ(highlighted(), "Spoiler 24");
  EXPECT_EQ(texts().front(), "Spoiler 15");
  press(vk::Select);
  EXPECT_EQ(highlighted(), "Spoiler 24 [SELECTED]");
  press(vk::Back);
  EXPECT_EQ(vehicle().mods[0], 23) << "kept";
}

// ## Liveries and plate styles list every one the game offers, likewise; a
// list that fits its ten rows draws no counter.
TEST_F(PartsExtrasTest, AllPartsListsEveryLiveryAndPlateStyle)
{
  startWithExtras("all_parts=1");
  openSub("Livery");
  EXPECT_EQ(highlighted(), "Livery 12 [SELECTED]");
  EXPECT_EQ(counter(), "12/14");
  press(vk::Up);
  EXPECT_EQ(vehicle().livery, 10);
  press(vk::Back);
  EXPECT_EQ(vehicle().livery, 11);

  startWithExtras("all_parts=1");
  openSub("Plate");
  press(vk::Select);  // Plate Style
  ASSERT_EQ(title(), "Plate Style");
  EXPECT_EQ(counter(), "1/13");
  for (int i = 0; i < 12; ++i) press(vk::Down);
  EXPECT_EQ(highlighted(), "Plate 13");
  EXPECT_EQ(vehicle().plateStyle, 12);

  startWithExtras("all_parts=1");
  openSub("Engine");
  EXPECT_EQ(texts().size(), 5u);
  EXPECT_EQ(titles().size(), 1u) << "no counter for a list that fits";
}

// ## The rows name the parts as the game does; a variant without a label
// keeps its numbered caption, the stock row says so, and a long name is cut
// with "..." so that it ends inside its band.
TEST_F(PartsExtrasTest, PartNamesAreTheGamesOwn)
{
  startWithExtras("part_names=1");
  openSub("Spoiler");
  const std::vector<std::string> expected = {
      "Stock", "Carbon Wing", "Lip Spoiler", "Spoiler 3", "Ducktail", "GT Wing",
      "Extended Car... Endplates", "Carbon Wing Mk2", "Lip Spoiler Mk2", "Spoiler 9"};
  EXPECT_EQ(texts(), expected) << "the fitted twentieth has no row of the ten: nothing marked";
  press(vk::Down);  // wraps to the stock row
  press(vk::Down);
  press(vk::Select);
  EXPECT_EQ(highlighted(), "Carbon Wing [SELECTED]");
  for (int i = 0; i < 5; ++i) press(vk::Down);
  press(vk::Select);
  EXPECT_EQ(highlighted(), "Extend...lates [SELECTED]") << "a last word too long to keep: its end";
  for (const Row& row : rows())
    EXPECT_LE(row.text.size(), 25u) << row.text;

  startWithExtras("part_names=1\nall_parts=1");
  openSub("Livery");
  EXPECT_EQ(highlighted(), "Stripes 12 [SELECTED]");
  EXPECT_EQ(texts().at(0), "Livery 5") << "a livery without a name";
  EXPECT_EQ(texts().at(5), "Livery 10");

  startWithExtras("part_names=1", "default");
  openSub("Spoiler");
  EXPECT_EQ(texts(), (std::vector<std::string>{"Stock [SELECTED]", "Spoiler 1", "Spoiler 2", "Spoiler 3"}))
      << "a car whose parts have no labels";
}

// Characters as the game counts them: a well-formed UTF-8 sequence, or a
// byte that starts none.
std::size_t characters(const std::string& text)
{
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); ++count)
    at += std::max<std::size_t>(1, sim::utf8SequenceLength(std::string_view(text).substr(at)));
  return count;
}

struct CutCase {
  const char* why;
  std::string name;  // the game's name for spoiler variant 0
  bool fitted;       // variant 0 on the car: its row marked
  std::string shown;
};

// ## A name is cut by characters, never inside one, to at most 25 with the
// mark: the end that tells variants apart stays, with the mark; a broken
// byte from the game counts as one character and goes through untouched.
TEST_F(PartsExtrasTest, LongNamesAreCutByCharacterKeepingTheirEnd)
{
  const CutCase cases[] = {
      {"fits with the mark", "Ducktail Mk 10", true, "Ducktail Mk 10 [SELECTED]"},
      {"fits without it", "Extended Carbon Fibre Win", false, "Extended Carbon Fibre Win"},
      {"one over: head and last word", "Extended Carbon Fibre Wing", false, "Extended Carbon F... Wing"},
      {"the mark takes room", "Lip Spoiler Mk4", true, "Lip Spo... Mk4 [SELECTED]"},
      {"a number as last word", "Front Bumper 12", true, "Front Bu... 12 [SELECTED]"},
      {"Cyrillic fits whole", "Спойлер из карбона Mk4", false, "Спойлер из карбона Mk4"},
      {"Cyrillic cut by letter", "Спойлер из карбона Mk4", true, "Спойлер... Mk4 [SELECTED]"},
      {"Japanese without spaces: its last characters", "カーボン製エンドプレート付きGTウイング1", true,
       "カーボン製エ...ウイング1 [SELECTED]"},
      {"a last word longer than half: its end", "Extended Carbon Fibre Competition Wing With Endplates", true,
       "Extend...lates [SELECTED]"},
      {"the head ends in no space", "Carbon  Extended Wing Mk5", true, "Carbon... Mk5 [SELECTED]"},
      {"a broken byte is a character", "Wing\xC3 Ultra Carbon Mk7", true, "Wing\xC3 U... Mk7 [SELECTED]"},
      {"a sequence cut short at the end", "Carbon Wing Mk4 Extra \xE3\x82", false, "Carbon Wing Mk4 Extra \xE3\x82"},
      {"... and as a last word", "Carbon Wing Mk4 Extra \xE3\x82", true, "Carbon W... \xE3\x82 [SELECTED]"},
  };
  for (const CutCase& c : cases) {
    SCOPED_TRACE(c.why);
    startWithExtras("part_names=1", "default", [&](sim::SessionOptions& options) {
      sim::Vehicle& car = options.presets.at("default");
      car.modCounts[0] = 2;
      car.mods[0] = c.fitted ? 0 : 1;
      car.modNames[0] = {c.name, "Ducktail"};
    });
    openSub("Spoiler");
    ASSERT_EQ(texts().size(), 3u);
    EXPECT_EQ(texts()[1], c.shown);
    EXPECT_LE(characters(texts()[1]), 25u);
  }
}

// ## A car whose parts the game names in Russian and Japanese: every row of
// the Spoiler menu, marked or not, is valid UTF-8, at most 25 characters,
// and tells its variant apart from every other row; so do numbered rows
// that differ only in their number.
TEST_F(PartsExtrasTest, NamesInAnyScriptStayApart)
{
  startWithExtras("all_parts=1\npart_names=1", "polyglot");
  openSub("Spoiler");
  EXPECT_EQ(highlighted(), "Спойлер... Mk4 [SELECTED]");
  const std::size_t rowCount = 1 + sim::builtInPresets().at("polyglot").modNames.at(0).size();
  // Every row highlighted and selected in turn: its marked caption, and the
  // captions of the others as they stand meanwhile.
  std::vector<std::string> marked;
  for (std::size_t row = 0; row < rowCount; ++row) {
    press(vk::Down);
    press(vk::Select);
    marked.push_back(highlighted());
    const std::vector<std::string> shown = texts();
    for (const std::string& text : shown) {
      EXPECT_TRUE(sim::isUtf8(text)) << text;
      EXPECT_LE(characters(text), 25u) << text;
      EXPECT_EQ(std::count(shown.begin(), shown.end(), text), 1) << text << " twice";
    }
  }
  std::vector<std::string> distinct = marked;
  std::sort(distinct.begin(), distinct.end());
  EXPECT_EQ(std::unique(distinct.begin(), distinct.end()), distinct.end()) << "two variants marked alike";
  EXPECT_NE(std::find(marked.begin(), marked.end(), "Lip Spo... Mk3 [SELECTED]"), marked.end());
  EXPECT_NE(std::find(marked.begin(), marked.end(), "Lip Spo... Mk4 [SELECTED]"), marked.end());
  EXPECT_NE(std::find(marked.begin(), marked.end(), "カーボン製エ...ウイング2 [SELECTED]"), marked.end());

  press(vk::Back);
  goTo("Front Bumper");
  press(vk::Select);
  EXPECT_EQ(highlighted(), "Front Bu... 12 [SELECTED]");
  press(vk::Up);
  press(vk::Select);
  EXPECT_EQ(highlighted(), "Front Bu... 11 [SELECTED]");
  const std::vector<std::string> bumpers = texts();
  EXPECT_NE(std::find(bumpers.begin(), bumpers.end(), "Front Bumper 12"), bumpers.end());
}

// ## Moved and scaled, every row of every menu moves and scales together;
// the status text stays in the middle. Values past the limits are clamped.
TEST_F(PartsExtrasTest, PlacementMovesAndScalesEveryRow)
{
  struct Case {
    const char* lines;
    float left, scale;
  };
  const Case cases[] = {{"menu_x=200\nmenu_scale=150", 200.0f, 1.5f},
                        {"menu_x=0\nmenu_scale=50", 0.0f, 0.5f},
                        {"menu_x=-40\nmenu_scale=10", 0.0f, 0.5f},
                        {"menu_x=5000\nmenu_scale=400", 1280.0f - 270.0f * 1.5f, 1.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    startWithExtras(c.lines, "default");
    openSub("Paint");
    const std::vector<Row> drawn = rows();
    ASSERT_FALSE(drawn.empty());
    for (const Row& row : drawn) {
      EXPECT_NEAR(row.leftPx, c.left, 0.01) << row.text;
      EXPECT_NEAR(row.rect.w * 1280.0f, 250.0f * c.scale, 0.01) << row.text;
      EXPECT_FLOAT_EQ(row.textDraw.scale, (row.title ? 0.6f : 0.4f) * c.scale) << row.text;
    }
    // The second row sits one scaled row pitch below the first.
    ASSERT_GE(drawn.size(), 3u);
    EXPECT_NEAR(drawn[2].rect.y - drawn[1].rect.y, 37.83f * c.scale / 720.0f, 1e-5);
    session().leave();
    waitFrames(2);
    ASSERT_TRUE(statusDraw(game()).has_value());
    EXPECT_EQ(statusDraw(game())->x, 0.5f);
  }
}

// ## The main menu's slide and the plate editor's cells move with the rest.
TEST_F(PartsExtrasTest, PlacementMovesTheSlideAndThePlateEditor)
{
  startWithExtras("menu_x=300\nmenu_scale=120", "default");
  tap(vk::Menu);
  waitFrames(3);
  ASSERT_FALSE(rows().empty());
  EXPECT_LT(rows().front().leftPx, 300.0f) << "still sliding in";
  waitMs(700);
  EXPECT_NEAR(rows().front().leftPx, 300.0f, 0.2f) << "the slide settles just short of its end, as unmoved";
  goTo("Plate");
  press(vk::Select);
  press(vk::Down);
  press(vk::Select);  // Plate Text
  ASSERT_EQ(title(), "Edit Plate");
  float firstCell = 1.0f;  // the cells' markers are the texts in font 3
  for (const sim::Draw& draw : game().lastFrame())
    if (const auto* text = std::get_if<sim::TextDraw>(&draw); text != nullptr && text->font == 3)
      firstCell = std::min(firstCell, text->x);
  EXPECT_NEAR(firstCell * 1280.0f, 300.0f + 9.0f * 1.2f, 0.05f) << "as far in as on the standard menu, scaled";
}

// ## On a display of any shape the corrected menu's boxes keep the shape
// they have on 16:9; uncorrected, the game stretches them with the display.
TEST_F(PartsExtrasTest, WideScreenKeepsTheBoxesShape)
{
  auto shape = [&](int width, int height, bool corrected) {
    startWithExtras(corrected ? "wide_screen=1" : "", "default", [&](sim::SessionOptions& o) {
      o.displayWidth = width;
      o.displayHeight = height;
    });
    openMenu();
    const Row title = rows().front();
    return (title.rect.w * width) / (title.rect.h * height);
  };
  const double standard = shape(1920, 1080, false);
  EXPECT_NEAR(shape(2560, 1080, true), standard, 1e-4);
  EXPECT_NEAR(shape(1440, 1080, true), standard, 1e-4);
  EXPECT_NEAR(shape(1920, 1080, true), standard, 1e-4);
  EXPECT_NEAR(shape(2560, 1080, false), standard * (2560.0 / 1920.0), 1e-4) << "the standard stretch";
}

// ## Options at their standard values, or off, change no native call: the
// whole tour traces the same as without the section.
TEST_F(PartsExtrasTest, StandardValuesChangeNothing)
{
  auto trace = [&](const std::string& config) {
    writeConfig(config);
    start("default");
    std::ostringstream out;
    session().host().setTrace(&out);
    openSub("Spoiler");
    press(vk::Down);
    press(vk::Back);
    goTo("Plate");
    press(vk::Select);
    press(vk::Select);  // Plate Style
    press(vk::Down);
    press(vk::Back);
    press(vk::Down);
    press(vk::Select);  // Plate Text
    press(vk::Up);
    press(vk::Back);
    session().host().setTrace(nullptr);
    return out.str();
  };
  const std::string without = trace(shippedConfig());
  EXPECT_EQ(trace(shippedConfig() + "\n[extras]\nall_parts=0\npart_names=0\nmenu_x=20\nmenu_scale=100\nwide_screen=0\n"),
            without);
}

} // namespace
