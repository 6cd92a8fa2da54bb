// The script function: the host runs it on the script fibre and it never
// returns; the plug-in ends when the host unloads it.
#include "host/script.h"

#include "host/config.h"
#include "host/host_api.h"
#include "host/keys.h"
#include "host/pad.h"
#include "host/random.h"
#include "menu/menu_loop.h"
#include "menu/status.h"

int mainMenuPos = 0;

void pluginMain()
{
  seedRandom(GetTickCount());
  mainMenuPos = 0;
  loadConfig();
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

void waitFrame()
{
  scriptWait(0);
  readPad();
}
