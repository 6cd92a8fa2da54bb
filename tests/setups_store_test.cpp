// TorvaneSetups.ini as a hostile disk holds it: a file edited while the menu
// shows it, every kind of line end, a byte-order mark, a FIFO or a device in
// its place, a temporary file that is a link or a folder, permissions, a
// read-only file, the size limit, blank lines and an emptied file. Each test
// plays the menu as a player and reads the status text and the file's bytes.
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "saved_setups_fixture.h"
#include "tuning/setups_file.h"

namespace {

using namespace setups_test;

// A slot's section as the plug-in writes it, for a car of that model.
std::string section(int slot, const char* model, const std::string& lineBreak)
{
  Setup setup;
  setup.model = model;
  return setupSection(slot, setup, lineBreak.c_str());
}

// The text uses no line break but this one.
bool onlyBreaks(std::string text, const std::string& lineBreak)
{
  for (std::size_t at = text.find(lineBreak); at != std::string::npos; at = text.find(lineBreak, at))
    text.erase(at, lineBreak.size());
  return text.find_first_of("\r\n") == std::string::npos;
}

std::size_t count(const std::string& text, const std::string& piece)
{
  std::size_t n = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

mode_t modeOf(const fs::path& path)
{
  struct stat info {};
  stat(path.c_str(), &info);
  return info.st_mode & 07777;
}

class SetupsStoreTest : public SavedSetupsTest {
 protected:
  // From a slot menu back to the list, and into the slot (1-based) again.
  void reenterSlot(int from, int to)
  {
    press(vk::Back);
    for (int i = from; i < to; ++i) press(vk::Down);
    for (int i = to; i < from; ++i) press(vk::Up);
    press(vk::Select);
    ASSERT_EQ(title(), "Setup " + std::to_string(to));
  }

  // Another spoiler on the car, so that the next save has something to
  // write: a save that changes no byte writes nothing.
  void changeCar() { vehicle().mods[0] = vehicle().mods[0] == 1 ? 2 : 1; }

  // Apply and Delete bright: the slot menu shows a saved setup.
  bool slotShownSaved()
  {
    std::vector<bool> enabled;
    for (const Row& row : rows())
      if (!row.title) enabled.push_back(row.enabled);
    return enabled == std::vector<bool>{true, true, true};
  }
};

// ## Line ends as the player's editor left them (LF, CR LF, CR alone) and a
// UTF-8 byte-order mark: the slots are read, a save adds its section with the
// file's own line end, and every other byte stays, the mark included.
TEST_F(SetupsStoreTest, LineEndsAndByteOrderMarkAreReadAndKept)
{
  struct Case {
    const char* name;
    std::string lineBreak;
    bool mark;
  };
  const Case cases[] = {{"LF", "\n", false},          {"CR LF", "\r\n", false},      {"CR", "\r", false},
                        {"mark, LF", "\n", true},    {"mark, CR LF", "\r\n", true}, {"mark, CR", "\r", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string& br = c.lineBreak;
    const std::string mark = c.mark ? "\xEF\xBB\xBF" : "";
    const std::string head = mark + "; mine" + br + "[notes]" + br + "x=1" + br;
    const std::string file = head + br + section(1, "Banshee", br);
    startSetups();
    writeFile(setupsPath(), file);
    openSavedSetups();
    EXPECT_EQ(texts().at(1), "Setup 2 - Banshee");
    enterSlot(1);
    runSlotRow(kSave);
    EXPECT_EQ(status(), "Saved to setup 1.");
    const std::string saved = readFile(setupsPath());
    ASSERT_EQ(saved.substr(0, file.size()), file);
    const std::string added = saved.substr(file.size());
    EXPECT_EQ(added.rfind(br + "[setup1]" + br, 0), 0u);
    EXPECT_TRUE(onlyBreaks(added, br));
    EXPECT_EQ(readSetups(saved)[1].state, SlotState::saved);

    // Saved over: the section is replaced where it stands.
    reenterSlot(1, 2);
    runSlotRow(kSave);
    EXPECT_EQ(status(), "Saved to setup 2.");
    const std::string again = readFile(setupsPath());
    EXPECT_EQ(again.rfind(head + br + "[setup2]" + br, 0), 0u);
    EXPECT_EQ(count(again, "[setup2]"), 1u);
    EXPECT_TRUE(onlyBreaks(again.substr(mark.size()), br));
    EXPECT_EQ(again.substr(again.size() - added.size()), added);
  }

  // The mark right before the first slot's header: slot 1 is read, and a
  // save replaces it rather than adding a second one.
  startSetups();
  const std::string marked = "\xEF\xBB\xBF" + section(0, "Banshee", "\r\n") + "\r\n; after\r\n";
  writeFile(setupsPath(), marked);
  openSavedSetups();
  EXPECT_EQ(texts().at(0), "Setup 1 - Banshee");
  enterSlot(1);
  runSlotRow(kSave);
  const std::string saved = readFile(setupsPath());
  EXPECT_EQ(saved.rfind("\xEF\xBB\xBF[setup1]\r\n", 0), 0u);
  EXPECT_EQ(count(saved, "[setup1]"), 1u);
  EXPECT_EQ(saved.substr(saved.size() - 11), "\r\n; after\r\n");
}

// ## The file edited by hand while the menu shows it: a delete or a save
// lands only on a slot still as it was shown; otherwise nothing is written,
// the status says the file changed, and the menu shows the file afresh.
TEST_F(SetupsStoreTest, FileChangedWhileShown)
{
  startSetups();
  const std::string one = section(0, "Banshee", "\n");
  writeFile(setupsPath(), one);
  openSavedSetups();
  enterSlot(1);
  ASSERT_TRUE(slotShownSaved());
  // The player duplicates the section in an editor: the slot is now
  // unreadable, and deleting it would take both copies.
  const std::string duplicated = one + "\n" + one;
  writeFile(setupsPath(), duplicated);
  runSlotRow(kDelete);
  EXPECT_EQ(status(), "Could not delete setup 1: TorvaneSetups.ini has changed; it is shown afresh.");
  EXPECT_EQ(readFile(setupsPath()), duplicated);
  EXPECT_FALSE(slotShownSaved());
  press(vk::Back);
  EXPECT_EQ(texts().at(0), "Setup 1 (unreadable)");

  // An empty slot filled meanwhile is not saved over.
  for (int i = 0; i < 2; ++i) press(vk::Down);
  press(vk::Select);
  const std::string third = duplicated + "\n" + section(2, "Comet", "\n");
  writeFile(setupsPath(), third);
  runSlotRow(kSave);
  EXPECT_EQ(status(), "Could not save setup 3: TorvaneSetups.ini has changed; it is shown afresh.");
  EXPECT_EQ(readFile(setupsPath()), third);
  EXPECT_TRUE(slotShownSaved());
  press(vk::Back);
  EXPECT_EQ(texts().at(2), "Setup 3 - Comet");

  // A change to another slot is no reason to refuse: it is kept.
  press(vk::Down);
  press(vk::Select);
  const std::string edited = third + "; a note\n";
  writeFile(setupsPath(), edited);
  runSlotRow(kSave);
  EXPECT_EQ(status(), "Saved to setup 4.");
  const std::string saved = readFile(setupsPath());
  EXPECT_EQ(saved.substr(0, edited.size()), edited);
  EXPECT_EQ(readSetups(saved)[3].state, SlotState::saved);
}

// ## A FIFO or a device in the file's place is never opened for reading as
// a file (a FIFO would hang the game for good) and never written over.
TEST_F(SetupsStoreTest, FifoOrDeviceIsRefusedWithoutWaiting)
{
  startSetups();
  for (const bool fifo : {true, false}) {
    SCOPED_TRACE(fifo ? "FIFO" : "device");
    fs::remove(setupsPath());
    if (fifo)
      ASSERT_EQ(mkfifo(setupsPath().c_str(), 0644), 0);
    else
      fs::create_symlink("/dev/zero", setupsPath());
    openSavedSetups();
    EXPECT_EQ(status(), "TorvaneSetups.ini cannot be read: it is not a regular file.");
    EXPECT_EQ(texts().at(0), "Setup 1 (unreadable)");
    enterSlot(1);
    runSlotRow(kSave);
    EXPECT_EQ(status(), "Could not save setup 1: TorvaneSetups.ini cannot be read: it is not a regular file.");
    EXPECT_EQ(fs::symlink_status(setupsPath()).type(), fifo ? fs::file_type::fifo : fs::file_type::symlink);
    EXPECT_FALSE(fs::exists(gameDir() / "TorvaneSetups.ini.tmp"));
    backToMainMenu();
    press(vk::Back);
    waitMs(500);
  }
}

// ## The temporary file is made afresh and on its own: a link there is
// removed, never written through; a stale file is replaced; a folder that
// cannot be removed is named.
TEST_F(SetupsStoreTest, TemporaryFileIsCreatedAfresh)
{
  startSetups();
  const fs::path staged = gameDir() / "TorvaneSetups.ini.tmp";
  const std::string config = readFile(configPath());
  fs::create_symlink("TorvaneConfig.ini", staged);
  openSavedSetups();
  enterSlot(1);
  runSlotRow(kSave);
  EXPECT_EQ(status(), "Saved to setup 1.");
  EXPECT_EQ(readFile(configPath()), config);
  EXPECT_EQ(readSetups(readFile(setupsPath()))[0].state, SlotState::saved);
  EXPECT_FALSE(fs::exists(fs::symlink_status(staged)));

  // Left by a save that was stopped, read-only, and someone else's.
  writeFile(staged, "[setup2]\ntorn");
  fs::permissions(staged, fs::perms::owner_read);
  if (geteuid() == 0) {
    ASSERT_EQ(chown(staged.c_str(), 4321, 4321), 0);
  }
  changeCar();
  runSlotRow(kSave);
  EXPECT_EQ(status(), "Saved to setup 1.");
  EXPECT_FALSE(fs::exists(staged));
  EXPECT_EQ(readSetups(readFile(setupsPath()))[1].state, SlotState::empty);

  const std::string before = readFile(setupsPath());
  fs::create_directories(staged / "inside");
  changeCar();
  runSlotRow(kSave);
  EXPECT_EQ(status(), "Could not save setup 1: TorvaneSetups.ini.tmp is a folder in the way.");
  EXPECT_EQ(readFile(setupsPath()), before);
  EXPECT_TRUE(fs::is_directory(staged / "inside"));
}

// ## A save keeps the file's permissions (and its owner, where we may set
// it); a read-only file is refused with a message and stays as it is.
TEST_F(SetupsStoreTest, PermissionsAreKeptAndReadOnlyIsRefused)
{
  startSetups();
  writeFile(setupsPath(), "; private\n");
  openSavedSetups();
  enterSlot(1);
  for (const mode_t mode : {0600, 0640, 0604}) {
    chmod(setupsPath().c_str(), mode);
    changeCar();
    runSlotRow(kSave);
    EXPECT_EQ(status(), "Saved to setup 1.");
    EXPECT_EQ(modeOf(setupsPath()), mode);
  }
  if (geteuid() == 0) {
    ASSERT_EQ(chown(setupsPath().c_str(), 1234, 5678), 0);
    changeCar();
    runSlotRow(kSave);
    struct stat info {};
    stat(setupsPath().c_str(), &info);
    EXPECT_EQ(info.st_uid, 1234u);
    EXPECT_EQ(info.st_gid, 5678u);
  }

  const std::string kept = readFile(setupsPath());
  chmod(setupsPath().c_str(), 0444);
  changeCar();
  runSlotRow(kSave);
  EXPECT_EQ(status(), "Could not save setup 1: TorvaneSetups.ini is read-only.");
  runSlotRow(kDelete);
  EXPECT_EQ(status(), "Could not delete setup 1: TorvaneSetups.ini is read-only.");
  EXPECT_EQ(readFile(setupsPath()), kept);
  EXPECT_EQ(modeOf(setupsPath()), 0444u);
  EXPECT_FALSE(fs::exists(gameDir() / "TorvaneSetups.ini.tmp"));
}

// ## A save that would take the file past 256 KB is refused and changes
// nothing: the file could never be read again.
TEST_F(SetupsStoreTest, SaveThatWouldPassTheLimitIsRefused)
{
  startSetups();
  const std::string one = section(0, "Banshee", "\n");
  const std::string file = one + ";" + std::string(kSetupsFileLimit - one.size() - 200, '-') + "\n";
  writeFile(setupsPath(), file);
  openSavedSetups();
  EXPECT_EQ(texts().at(0), "Setup 1 - Banshee");
  enterSlot(2);
  runSlotRow(kSave);
  EXPECT_EQ(status(), "Could not save setup 2: TorvaneSetups.ini would pass 256 KB.");
  EXPECT_EQ(readFile(setupsPath()), file);
  // Saving over slot 1 keeps the size: it goes through.
  reenterSlot(2, 1);
  runSlotRow(kSave);
  EXPECT_EQ(status(), "Saved to setup 1.");
  EXPECT_LE(readFile(setupsPath()).size(), kSetupsFileLimit);
}

// ## Saves and deletes, twenty times over, leave no more blank lines than
// they found; deleting the last setup of a file that holds nothing else
// removes the file, while a file with anything else in it stays.
TEST_F(SetupsStoreTest, BlankLinesDoNotPileUpAndAnEmptiedFileGoes)
{
  startSetups();
  const std::string mine = "; mine\n[notes]\nx=1\n";
  writeFile(setupsPath(), mine);
  openSavedSetups();
  enterSlot(1);
  int slot = 1;
  auto to = [&](int next) {
    reenterSlot(slot, next);
    slot = next;
  };
  for (int cycle = 0; cycle < 20; ++cycle) {
    to(3);
    runSlotRow(kSave);
    to(1);
    runSlotRow(kSave);
    to(2);
    runSlotRow(kSave);
    to(3);
    runSlotRow(kDelete);
    to(1);
    runSlotRow(kDelete);
    to(2);
    runSlotRow(kDelete);
    EXPECT_EQ(status(), "Setup 2 deleted.");
    ASSERT_EQ(readFile(setupsPath()), mine) << "cycle " << cycle;
  }

  fs::remove(setupsPath());
  runSlotRow(kSave);
  EXPECT_TRUE(fs::exists(setupsPath()));
  runSlotRow(kDelete);
  EXPECT_EQ(status(), "Setup 2 deleted.");
  EXPECT_FALSE(fs::exists(setupsPath()));
  EXPECT_EQ(namesIn(gameDir()), std::vector<std::string>{"TorvaneConfig.ini"});
}

} // namespace
