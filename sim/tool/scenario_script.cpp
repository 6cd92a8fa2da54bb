#include "sim/tool/scenario_script.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "sim/tool/key_names.h"
#include "sim/tool/screenshot_script.h"

namespace sim {

namespace {

using Args = std::vector<std::string>;
using Action = std::function<void(ScenarioContext&)>;

// What a command's compiler may look at besides its arguments.
struct ParseContext {
  const std::map<std::string, Vehicle>& presets;
};

std::uint32_t parseKey(const std::string& text) {
  auto code = keyCode(text);
  if (!code) throw std::invalid_argument("unknown key \"" + text + "\" (a name such as F4 or NUMPAD5, or a number)");
  return *code;
}

bool parseSwitch(const std::string& text) {
  if (text == "on") return true;
  if (text == "off") return false;
  throw std::invalid_argument("expected on or off, not \"" + text + "\"");
}

// One command: its name, the arguments it takes, and how its words become
// an action. A new command is one more row here.
struct CommandSpec {
  const char* name;
  const char* usage;
  std::size_t minArgs, maxArgs;
  Action (*compile)(const Args& args, const ParseContext& context);
};

const CommandSpec kCommands[] = {
    {"down", "down KEY", 1, 1,
     [](const Args& a, const ParseContext&) -> Action {
       std::uint32_t key = parseKey(a[0]);
       return [key](ScenarioContext& c) { c.session.down(key); };
     }},
    {"up", "up KEY", 1, 1,
     [](const Args& a, const ParseContext&) -> Action {
       std::uint32_t key = parseKey(a[0]);
       return [key](ScenarioContext& c) { c.session.up(key); };
     }},
    {"tap", "tap KEY", 1, 1,
     [](const Args& a, const ParseContext&) -> Action {
       std::uint32_t key = parseKey(a[0]);
       return [key](ScenarioContext& c) { c.session.tap(key); };
     }},
    {"hold", "hold KEY DURATION", 2, 2,
     [](const Args& a, const ParseContext&) -> Action {
       std::uint32_t key = parseKey(a[0]);
       Duration d = parseDuration(a[1]);
       return [key, d](ScenarioContext& c) {
         if (d.frames)
           c.session.holdFrames(key, static_cast<int>(d.amount));
         else
           c.session.hold(key, d.amount);
       };
     }},
    {"wait", "wait DURATION", 1, 1,
     [](const Args& a, const ParseContext&) -> Action {
       Duration d = parseDuration(a[0]);
       return [d](ScenarioContext& c) {
         if (d.frames)
           c.session.waitFrames(static_cast<int>(d.amount));
         else
           c.session.waitMs(d.amount);
       };
     }},
    {"leave", "leave", 0, 0,
     [](const Args&, const ParseContext&) -> Action { return [](ScenarioContext& c) { c.session.leave(); }; }},
    {"enter", "enter [PRESET]", 0, 1,
     [](const Args& a, const ParseContext& p) -> Action {
       if (a.empty()) return [](ScenarioContext& c) { c.session.enter(); };
       std::string preset = a[0];
       if (p.presets.count(preset) == 0) throw std::invalid_argument("unknown vehicle preset \"" + preset + "\"");
       return [preset](ScenarioContext& c) { c.session.enter(preset); };
     }},
    {"dead", "dead on|off", 1, 1,
     [](const Args& a, const ParseContext&) -> Action {
       bool on = parseSwitch(a[0]);
       return [on](ScenarioContext& c) { c.session.setDead(on); };
     }},
    {"arrest", "arrest on|off", 1, 1,
     [](const Args& a, const ParseContext&) -> Action {
       bool on = parseSwitch(a[0]);
       return [on](ScenarioContext& c) { c.session.setArrested(on); };
     }},
    {"dump", "dump", 0, 0,
     [](const Args&, const ParseContext&) -> Action {
       return [](ScenarioContext& c) { c.output.dump(c.session.dump()); };
     }},
    {"screenshot", "screenshot FILE.png [WxH+X+Y]", 1, 2,
     [](const Args& a, const ParseContext&) -> Action { return screenshotCommand(a); }},
};

std::string commandNames() {
  std::string names;
  for (const CommandSpec& command : kCommands) names += (names.empty() ? "" : ", ") + std::string(command.name);
  return names;
}

std::string trim(const std::string& text) {
  std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::string where(const std::string& fileName, int line) { return fileName + ":" + std::to_string(line) + ": "; }

} // namespace

Duration parseDuration(const std::string& text) {
  Duration d;
  std::string digits;
  if (text.size() > 2 && text.compare(text.size() - 2, 2, "ms") == 0) {
    digits = text.substr(0, text.size() - 2);
  } else if (text.size() > 1 && text.back() == 'f') {
    digits = text.substr(0, text.size() - 1);
    d.frames = true;
  } else {
    throw std::invalid_argument("bad duration \"" + text + "\" (write 250ms or 15f)");
  }
  bool allDigits = !digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos;
  errno = 0;
  unsigned long long amount = allDigits ? std::strtoull(digits.c_str(), nullptr, 10) : 0;
  if (!allDigits || errno == ERANGE || amount > 0xFFFFFFFFull || (d.frames && amount > 0x7FFFFFFFull))
    throw std::invalid_argument("bad duration \"" + text + "\" (write 250ms or 15f)");
  d.amount = static_cast<std::uint32_t>(amount);
  return d;
}

Scenario Scenario::parse(std::istream& in, const std::string& fileName, const std::map<std::string, Vehicle>& presets) {
  Scenario scenario;
  scenario.fileName_ = fileName;
  ParseContext context{presets};
  std::string raw;
  for (int line = 1; std::getline(in, raw); ++line) {
    std::string text = trim(raw);
    if (text.empty()) continue;
    if (text[0] == '#') {
      ScenarioStep step;
      step.line = line;
      step.text = trim(text.substr(1));
      step.isComment = true;
      scenario.steps_.push_back(std::move(step));
      continue;
    }
    text = trim(text.substr(0, text.find('#')));

    std::istringstream words(text);
    std::string name;
    Args args;
    words >> name;
    for (std::string word; words >> word;) args.push_back(word);

    const CommandSpec* command = nullptr;
    for (const CommandSpec& candidate : kCommands)
      if (name == candidate.name) command = &candidate;
    if (command == nullptr)
      throw ScriptError(where(fileName, line) + "unknown command \"" + name + "\" (commands: " + commandNames() + ")");
    if (args.size() < command->minArgs || args.size() > command->maxArgs)
      throw ScriptError(where(fileName, line) + "usage: " + command->usage);

    ScenarioStep step;
    step.line = line;
    step.text = text;
    try {
      step.run = command->compile(args, context);
    } catch (const std::invalid_argument& error) {
      throw ScriptError(where(fileName, line) + error.what());
    }
    scenario.steps_.push_back(std::move(step));
  }
  return scenario;
}

Scenario Scenario::load(const std::string& path, const std::map<std::string, Vehicle>& presets) {
  std::ifstream in(path);
  if (!in) throw ScriptError(path + ": cannot open the script");
  return parse(in, path, presets);
}

void Scenario::run(Session& session, ScenarioOutput& output) const {
  ScenarioContext context{session, output};
  for (const ScenarioStep& step : steps_) {
    if (step.isComment) {
      output.comment(step.text);
      continue;
    }
    output.command(step.text);
    try {
      step.run(context);
    } catch (const std::logic_error& error) {
      throw ScriptError(where(fileName_, step.line) + error.what());
    }
    if (!session.ok())
      throw ProtocolFailure(where(fileName_, step.line) + "protocol error during \"" + step.text +
                            "\": " + session.error());
  }
}

} // namespace sim
