// The script function: the host runs it on the script fibre and it never
// returns; the plug-in ends when the host unloads it.
#include "menu/script_loop.h"

#include <string>

#include "host/config.h"
#include "host/host_api.h"
#include "host/menu_controls.h"
#include "host/pad.h"
#include "host/random.h"
#include "host/script.h"
#include "menu/menu_loop.h"
#include "menu/status.h"

int mainMenuPos = 0;

void pluginMain()
{
  seedRandom(GetTickCount());
  mainMenuPos = 0;
  const std::string message = loadConfig();
  if (!message.empty()) showStatus(message);
  prepareMenuControls();
  // The frame the script starts in is read too, as a key pressed then is
  // recorded: later frames are read as each wait returns.
  readPad();
  for (;;) {
    // The menu opens on the release of the menu key, not on its press.
    if (menuKeyReleased()) {
      playSelectSound();
      mainMenu();
    }
    // Outside a menu nothing else would draw the status text, and a failed
    // configuration load must still be seen.
    renderStatus();
    disableOpeningControls();
    waitFrame();
  }
}
