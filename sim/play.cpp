#include "sim/play.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <INIReader.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <variant>

#include "sim/key_names.h"

namespace sim {

// [SECTION] Keys

PlayBindings readBindings(const std::string& iniPath)
{
  PlayBindings b;
  const INIReader reader(iniPath);
  if (reader.ParseError() < 0) return b;
  auto read = [&](const char* name, std::uint32_t& code) {
    code = static_cast<std::uint32_t>(reader.GetInteger("config", name, static_cast<long>(code)));
  };
  read("menu_key", b.menu);
  read("select_key", b.select);
  read("up_key", b.up);
  read("down_key", b.down);
  read("left_key", b.left);
  read("right_key", b.right);
  read("back_key", b.back);
  return b;
}

PlayAction actionFor(const TerminalKey& key, const PlayBindings& bindings)
{
  using Kind = TerminalKey::Kind;
  auto send = [](std::uint32_t code) { return PlayAction{PlayAction::Kind::key, code}; };
  constexpr std::uint32_t kNumpad0 = 0x60, kF1 = 0x70;
  switch (key.kind) {
    case Kind::up: return send(bindings.up);
    case Kind::down: return send(bindings.down);
    case Kind::left: return send(bindings.left);
    case Kind::right: return send(bindings.right);
    case Kind::enter: return send(bindings.select);
    case Kind::backspace:
    case Kind::escape: return send(bindings.back);
    case Kind::keypad: return send(kNumpad0 + static_cast<std::uint32_t>(key.value));
    case Kind::function:
      return key.value >= 1 && key.value <= 24 ? send(kF1 + static_cast<std::uint32_t>(key.value - 1)) : PlayAction{};
    case Kind::interrupt: return {PlayAction::Kind::quit};
    case Kind::character: break;
  }
  const int c = key.value;
  if (c == 'q' || c == 'Q') return {PlayAction::Kind::quit};
  if (c == 'v' || c == 'V') return {PlayAction::Kind::toggleVehicle};
  if (c == 'm' || c == 'M') return send(bindings.menu);
  if (c >= '0' && c <= '9') return send(kNumpad0 + static_cast<std::uint32_t>(c - '0'));
  if (c >= 'a' && c <= 'z') return send(static_cast<std::uint32_t>(c - 'a' + 'A'));
  if (c >= 'A' && c <= 'Z') return send(static_cast<std::uint32_t>(c));
  return {};
}

void KeyPresser::press(Session& session, std::uint32_t key)
{
  const std::uint32_t now = session.tick();
  auto previous = lastPress_.find(key);
  const bool repeating = previous != lastPress_.end() && now - previous->second < kQuietReleaseMs;
  session.down(key);  // a repeat message while the key is down
  down_[key] = Down{now, repeating};
  lastPress_[key] = now;
}

void KeyPresser::releaseQuiet(Session& session)
{
  const std::uint32_t now = session.tick();
  for (auto it = down_.begin(); it != down_.end();) {
    const Down& d = it->second;
    if (d.repeating ? now - d.since >= kQuietReleaseMs : now != d.since) {
      session.up(it->first);
      it = down_.erase(it);
    } else {
      ++it;
    }
  }
}

std::vector<std::uint32_t> KeyPresser::held() const
{
  std::vector<std::uint32_t> keys;
  for (const auto& [key, d] : down_) keys.push_back(key);
  return keys;
}

// [SECTION] Screen

namespace {

// The backdrop the game's translucent rectangles lie over, as in pictures.
constexpr Rgb kBackdrop{110, 116, 124};
// One terminal line per menu row (37.83 pixels apart) and one column per
// character of a row caption (0.005 of a 1920-pixel width): the menus are laid
// out in pixels, so they keep their shape at any resolution.
constexpr float kLinePx = 37.83f;
constexpr float kColumnPx = 9.6f;
constexpr int kScreenColumns = 38;  // the frame's part of the terminal; the panel is right of it

struct Cell {
  std::string glyph = " ";
  int fg = -1, bg = -1;  // xterm 256-colour indices; -1 the terminal's own
  bool bold = false;
};

// The nearest xterm 256-colour entry: the grey ramp for greys, else the cube.
int colourIndex(const Rgb& c)
{
  auto clamp = [](int v) { return std::clamp(v, 0, 255); };
  const int r = clamp(c[0]), g = clamp(c[1]), b = clamp(c[2]);
  if (std::max({r, g, b}) - std::min({r, g, b}) < 12) {
    const int grey = (r + g + b) / 3;
    if (grey < 4) return 16;
    if (grey > 246) return 231;
    return 232 + std::min(23, (grey - 3) / 10);
  }
  auto level = [](int v) { return v < 48 ? 0 : v < 115 ? 1 : (v - 35) / 40; };
  return 16 + 36 * level(r) + 6 * level(g) + level(b);
}

// A position in cells; far off-screen positions stay far off-screen.
int cellOf(float position) { return static_cast<int>(std::lround(std::clamp(position, -1000.0f, 1000.0f))); }

Rgb blendOver(const Rgba& colour, const Rgb& under)
{
  const float a = std::clamp(colour[3], 0, 255) / 255.0f;
  Rgb out{};
  for (int i = 0; i < 3; ++i)
    out[i] = static_cast<int>(std::lround(under[i] + (std::clamp(colour[i], 0, 255) - under[i]) * a));
  return out;
}

class Grid {
 public:
  Grid(int width, int height) : width_(width), height_(height), cells_(static_cast<std::size_t>(width * height)) {}

  Cell* at(int line, int column)
  {
    if (line < 0 || column < 0 || line >= height_ || column >= width_) return nullptr;
    return &cells_[static_cast<std::size_t>(line * width_ + column)];
  }
  // ASCII text from a column; a glyph list where one cell needs more bytes.
  void put(int line, int column, const std::string& text, int fg = -1, bool bold = false)
  {
    for (char ch : text) {
      if (Cell* cell = at(line, column++)) {
        cell->glyph = std::string(1, (static_cast<unsigned char>(ch) < 0x20 || static_cast<unsigned char>(ch) > 0x7E) ? '?' : ch);
        cell->fg = fg;
        cell->bold = bold;
      }
    }
  }
  void putGlyph(int line, int column, const std::string& glyph, int fg, bool bold)
  {
    if (Cell* cell = at(line, column)) {
      cell->glyph = glyph;
      cell->fg = fg;
      cell->bold = bold;
    }
  }
  void fill(int line, int from, int to, int bg)
  {
    for (int column = from; column < to; ++column)
      if (Cell* cell = at(line, column)) cell->bg = bg;
  }

  std::vector<std::string> lines() const
  {
    std::vector<std::string> out;
    for (int line = 0; line < height_; ++line) {
      std::string text;
      int fg = -1, bg = -1;
      bool bold = false;
      for (int column = 0; column < width_; ++column) {
        const Cell& cell = cells_[static_cast<std::size_t>(line * width_ + column)];
        if (cell.fg != fg || cell.bg != bg || cell.bold != bold) {
          text += "\x1b[0";
          if (cell.bold) text += ";1";
          if (cell.fg >= 0) text += ";38;5;" + std::to_string(cell.fg);
          if (cell.bg >= 0) text += ";48;5;" + std::to_string(cell.bg);
          text += "m";
          fg = cell.fg;
          bg = cell.bg;
          bold = cell.bold;
        }
        text += cell.glyph;
      }
      out.push_back(text + "\x1b[0m");
    }
    return out;
  }

 private:
  int width_, height_;
  std::vector<Cell> cells_;
};

// The frame's draws laid out in the terminal: a text goes on the line of its
// pixel height, one line per menu row, pushed down past the line above it so
// that texts close together (the plate row's markers) stay apart; a text
// takes the colours of the rectangle it lies on, and a lighter rectangle
// (the highlight) gets a pointer on its left.
void drawFrame(Grid& grid, int top, int height, const Game& game, bool utf8)
{
  const float w = static_cast<float>(game.screenWidth), h = static_cast<float>(game.screenHeight);
  std::vector<const TextDraw*> texts;
  std::vector<const RectDraw*> rects;
  for (const Draw& draw : game.lastFrame()) {
    if (const auto* text = std::get_if<TextDraw>(&draw)) texts.push_back(text);
    else rects.push_back(&std::get<RectDraw>(draw));
  }
  std::stable_sort(texts.begin(), texts.end(), [](const TextDraw* a, const TextDraw* b) { return a->y < b->y; });

  int line = -1;
  float lineY = -1e9f;
  for (const TextDraw* text : texts) {
    const float yPx = text->y * h, xPx = text->x * w;
    if (!std::isfinite(yPx) || !std::isfinite(xPx)) continue;
    if (yPx - lineY > 4.0f) {
      line = std::max(line + 1, cellOf(yPx / kLinePx));
      lineY = yPx;
    }
    if (line >= height) break;

    // The rectangle under the text's middle, the last drawn winning.
    const float lineHeight = text->scale * Game::kLineHeightPerScale * h;
    const float midY = yPx + 1.07f * lineHeight;
    const RectDraw* under = nullptr;
    for (const RectDraw* rect : rects) {
      const float rx = rect->x * w, ry = rect->y * h, rw = std::fabs(rect->w) * w / 2, rh = std::fabs(rect->h) * h / 2;
      if (xPx + 1 >= rx - rw && xPx + 1 <= rx + rw && midY >= ry - rh && midY <= ry + rh) under = rect;
    }
    Rgb background = kBackdrop;
    if (under) {
      background = blendOver(under->color, kBackdrop);
      const int from = cellOf((under->x - std::fabs(under->w) / 2) * w / kColumnPx);
      const int to = cellOf((under->x + std::fabs(under->w) / 2) * w / kColumnPx);
      grid.fill(top + line, std::max(from, 0), std::min(to, kScreenColumns), colourIndex(background));
      const bool lighter = under->color[0] + under->color[1] + under->color[2] > 0;
      if (lighter && from >= 1) grid.putGlyph(top + line, from - 1, utf8 ? "\u25B6" : ">", -1, true);
    }

    std::string caption = text->text;
    // Dark text on a dark band (a dimmed row) is lifted just enough to be
    // read on a terminal, where the game's faint grey would vanish.
    Rgb ink{text->color[0], text->color[1], text->color[2]};
    const int inkGrey = (ink[0] + ink[1] + ink[2]) / 3, bandGrey = (background[0] + background[1] + background[2]) / 3;
    if (inkGrey < bandGrey + 48) ink = {bandGrey + 48, bandGrey + 48, bandGrey + 48};
    const int fg = colourIndex(ink);
    const bool bold = text->font == 1 || text->scale > 0.42f;
    int column = cellOf(xPx / kColumnPx);
    if (text->centre) column = cellOf(text->x * kScreenColumns - static_cast<float>(caption.size()) / 2.0f);
    for (char ch : caption) {
      if (column >= kScreenColumns) break;
      std::string glyph(1, ch);
      if (text->font == 3 && ch == '3') glyph = utf8 ? "\u25B2" : "^";
      else if (text->font == 3 && ch == '4') glyph = utf8 ? "\u25BC" : "v";
      else if (static_cast<unsigned char>(ch) < 0x20 || static_cast<unsigned char>(ch) > 0x7E) glyph = "?";
      grid.putGlyph(top + line, column++, glyph, fg, bold);
    }
  }
}

std::string onOff(bool on) { return on ? "on" : "off"; }
std::string rgb(const Rgb& c) { return std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]); }
std::string padded(std::string text, std::size_t width)
{
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

// The panel: who the player is, and everything the menus can change on the
// vehicle, numbered as the menus number it (0 is the stock part).
std::vector<std::string> panelLines(const Session& session, const std::vector<std::uint32_t>& held)
{
  const Game& game = session.game();
  std::vector<std::string> lines;
  std::string player = game.player.inVehicle ? "in the vehicle" : "on foot";
  if (game.player.dead) player += ", dead";
  if (game.player.arrested) player += ", under arrest";
  lines.push_back("Player  " + player);
  const Vehicle* v = game.currentVehicle();
  if (!v) {
    lines.push_back("Vehicle none");
  } else {
    lines.push_back("Vehicle #" + std::to_string(v->handle) + " " + v->preset + (v->modKit ? "" : " (no mod kit)"));
    static const std::pair<int, const char*> slots[] = {
        {16, "Armor"},  {12, "Brakes"},   {1, "F.Bumper"}, {2, "R.Bumper"}, {5, "Chassis"},  {11, "Engine"},
        {4, "Exhaust"}, {8, "Fender L"},  {9, "Fender R"}, {6, "Grille"},   {7, "Hood"},     {10, "Roof"},
        {3, "Skirt"},   {0, "Spoiler"},   {15, "Suspens."}, {13, "Transm."}, {23, "Wheels"}};
    std::string row;
    for (std::size_t i = 0; i < std::size(slots); ++i) {
      const auto [type, name] = slots[i];
      const std::string cell = padded(name, 9) + std::to_string(v->mods[type] + 1) + "/" +
                               std::to_string(v->modCounts[type]);
      row += padded(cell, 19);
      if (i % 2 == 1 || i + 1 == std::size(slots)) {
        lines.push_back(row);
        row.clear();
      }
    }
    lines.push_back("Turbo " + onOff(v->toggles[18]) + "  Smoke " + onOff(v->toggles[20]) + "  Xenon " +
                    onOff(v->toggles[22]));
    lines.push_back("Wheel type " + std::to_string(v->wheelCategory) + "  Tint " + std::to_string(v->windowTint) +
                    "  Livery " + std::to_string(v->livery) + "/" + std::to_string(v->liveryCount));
    lines.push_back("Plate \"" + v->plateText + "\" style " + std::to_string(v->plateStyle));
    lines.push_back("Paint " + rgb(v->primaryColor) + " / " + rgb(v->secondaryColor));
    lines.push_back("Pearl " + std::to_string(v->pearlescent) + "  Extra " + std::to_string(v->secondExtra) +
                    "  Smoke " + rgb(v->smokeColor));
    std::string glow = "Glow ";
    const char* sides = "LRFB";
    for (int side = 0; side < 4; ++side) glow += std::string(1, sides[side]) + (v->underglow[side] ? "+ " : "- ");
    lines.push_back(glow + rgb(v->underglowColor));
    lines.push_back(std::string("Tyres ") + (v->tyresCanBurst ? "can burst" : "bulletproof") + "  " +
                    (v->damaged ? "damaged" : "undamaged"));
  }
  std::string keys;
  for (std::uint32_t key : held) keys += (keys.empty() ? "" : " ") + keyName(key);
  lines.push_back("Keys held: " + (keys.empty() ? std::string("none") : keys));
  std::string sounds;
  const std::vector<Sound>& played = game.sounds;
  for (std::size_t i = played.size() > 3 ? played.size() - 3 : 0; i < played.size(); ++i)
    sounds += (sounds.empty() ? "" : " ") + played[i].name;
  lines.push_back("Sounds: " + (sounds.empty() ? std::string("none") : sounds));
  return lines;
}

} // namespace

std::vector<std::string> playScreen(const Session& session, const std::vector<std::uint32_t>& held,
                                    const std::string& notice, int width, int height, bool utf8)
{
  Grid grid(width, height);
  const int title = 244;
  std::string header = " Torvane in the stand-in game   tick " + std::to_string(session.tick());
  grid.put(0, 0, header, title, true);
  drawFrame(grid, 1, height - 2, session.game(), utf8);
  const std::vector<std::string> panel = panelLines(session, held);
  for (std::size_t i = 0; i < panel.size(); ++i) grid.put(static_cast<int>(i) + 1, kScreenColumns + 2, panel[i]);
  const std::string help = notice.empty()
                               ? " F4/m menu  arrows move  Enter select  Bksp back  0-9 keypad  v leave/enter  q quit"
                               : " " + notice;
  grid.put(height - 1, 0, help, title);
  return grid.lines();
}

// [SECTION] Terminal

namespace {

volatile std::sig_atomic_t stopSignal = 0;
volatile std::sig_atomic_t resized = 0;

void onStop(int signal) { stopSignal = signal; }
void onResize(int) { resized = 1; }

void writeAll(const std::string& text)
{
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(STDOUT_FILENO, text.data() + done, text.size() - done);
    if (n > 0) done += static_cast<std::size_t>(n);
    else if (n < 0 && errno != EINTR && errno != EAGAIN) return;
  }
}

// Raw input, the alternate screen and a hidden cursor while it lives; the
// terminal as it was afterwards, however the session ends.
class RawTerminal {
 public:
  RawTerminal()
  {
    if (tcgetattr(STDIN_FILENO, &saved_) != 0) throw std::runtime_error("cannot read the terminal's settings");
    termios raw = saved_;
    raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | BRKINT | INPCK | ISTRIP);
    raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | ISIG | IEXTEN);
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    if (tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw) != 0) throw std::runtime_error("cannot set the terminal to raw input");
    writeAll("\x1b[?1049h\x1b[?25l\x1b[?7l\x1b[2J");
  }
  ~RawTerminal()
  {
    writeAll("\x1b[0m\x1b[?7h\x1b[?25h\x1b[?1049l");
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_);
  }
  RawTerminal(const RawTerminal&) = delete;
  RawTerminal& operator=(const RawTerminal&) = delete;

 private:
  termios saved_{};
};

// What is written to standard error while the screen is ours (the host's
// reports, sanitizer notes) would land in the middle of it: it is kept in a
// file and shown once the terminal is back.
class HeldErrors {
 public:
  HeldErrors()
  {
    std::fflush(stderr);
    file_ = std::tmpfile();
    saved_ = file_ ? ::dup(STDERR_FILENO) : -1;
    if (saved_ >= 0) ::dup2(::fileno(file_), STDERR_FILENO);
  }
  ~HeldErrors()
  {
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    std::rewind(file_);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file_)) > 0;) std::fwrite(buffer, 1, n, stderr);
    std::fclose(file_);
  }
  HeldErrors(const HeldErrors&) = delete;
  HeldErrors& operator=(const HeldErrors&) = delete;

 private:
  std::FILE* file_ = nullptr;
  int saved_ = -1;
};

void terminalSize(int& width, int& height)
{
  winsize size{};
  width = 80;
  height = 24;
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
    width = size.ws_col;
    height = size.ws_row;
  }
}

bool utf8Locale()
{
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) {
      std::string v = value;
      std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      return v.find("utf-8") != std::string::npos || v.find("utf8") != std::string::npos;
    }
  }
  return false;
}

} // namespace

int play(const SessionOptions& options, std::ostream& errors)
{
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    errors << "torvane-sim play: needs a terminal on standard input and output (use run for scripts)\n";
    return 2;
  }
  std::unique_ptr<Session> session;
  try {
    session = std::make_unique<Session>(options);
  } catch (const std::exception& error) {
    errors << "torvane-sim play: " << error.what() << '\n';
    return 2;
  }
  // The session stands in the game folder, where the plug-in reads it too.
  const PlayBindings bindings = readBindings("TorvaneConfig.ini");
  const bool utf8 = utf8Locale();

  struct sigaction stop {}, resize {};
  stop.sa_handler = onStop;
  resize.sa_handler = onResize;
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &stop, nullptr);
  sigaction(SIGWINCH, &resize, nullptr);

  std::string failure;
  {
    HeldErrors heldErrors;
    RawTerminal terminal;
    TerminalDecoder decoder;
    KeyPresser presser;
    std::string notice;
    std::vector<std::string> shown;
    int width = 80, height = 24;
    terminalSize(width, height);

    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::microseconds(1000000 / std::max(1, options.fps));
    auto nextFrame = Clock::now();
    auto lastByte = Clock::now();
    bool quit = false;
    while (!quit && stopSignal == 0) {
      // Input until the next frame is due; a lone ESC is told from the start
      // of a sequence by the silence after it.
      auto now = Clock::now();
      auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(nextFrame - now).count();
      if (decoder.pending()) wait = std::min<long long>(wait, 10);
      pollfd input{STDIN_FILENO, POLLIN, 0};
      const int ready = ::poll(&input, 1, static_cast<int>(std::clamp<long long>(wait, 0, 100)));
      std::vector<TerminalKey> keys;
      if (ready > 0) {
        char bytes[512];
        const ssize_t n = ::read(STDIN_FILENO, bytes, sizeof bytes);
        if (n > 0) {
          decoder.feed(bytes, static_cast<std::size_t>(n), keys);
          lastByte = Clock::now();
        } else if (n == 0 || (input.revents & (POLLHUP | POLLERR))) {
          quit = true;  // the terminal is gone
        }
      }
      if (decoder.pending() && Clock::now() - lastByte > std::chrono::milliseconds(30)) decoder.flush(keys);

      for (const TerminalKey& key : keys) {
        const PlayAction action = actionFor(key, bindings);
        if (action.kind == PlayAction::Kind::quit) {
          quit = true;
        } else if (action.kind == PlayAction::Kind::key) {
          presser.press(*session, action.key);
        } else if (action.kind == PlayAction::Kind::toggleVehicle) {
          Game& game = session->game();
          if (game.player.inVehicle) {
            session->leave();
            notice = "Left the vehicle (v gets back in).";
          } else if (game.currentVehicle()) {
            session->enter();
            notice = "Back in the vehicle.";
          } else if (!options.presets.empty()) {
            session->enter(options.presets.count("default") ? "default" : options.presets.begin()->first);
            notice = "In a new vehicle.";
          }
        }
      }

      // Frames at the frame rate; after a stall the clock goes on from now
      // instead of racing to catch up.
      now = Clock::now();
      if (now >= nextFrame) {
        presser.releaseQuiet(*session);
        session->waitFrames(1);
        nextFrame += period;
        if (now - nextFrame > 10 * period) nextFrame = now + period;
        if (!session->ok()) {
          failure = session->error();
          break;
        }

        if (resized) {
          resized = 0;
          terminalSize(width, height);
          shown.clear();
          writeAll("\x1b[2J");
        }
        const std::vector<std::string> screen = playScreen(*session, presser.held(), notice, width, height, utf8);
        std::string out;
        for (std::size_t line = 0; line < screen.size(); ++line) {
          if (line < shown.size() && shown[line] == screen[line]) continue;
          out += "\x1b[" + std::to_string(line + 1) + ";1H" + screen[line];
        }
        if (!out.empty()) writeAll(out);
        shown = screen;
      }
    }
  }
  if (!failure.empty()) {
    errors << "torvane-sim play: the plug-in broke the host protocol: " << failure << '\n';
    return 1;
  }
  return 0;
}

} // namespace sim
