// The script function's seam: the host runs pluginMain on its fibre, and
// every wait of the plug-in gives the frame back through waitFrame.
#pragma once

// The script function the host runs on its fibre; never returns. Defined
// above the host, with the menus (menu/script_loop.cpp), and registered by
// the DLL entry.
void pluginMain();

// Every wait of the plug-in: gives the frame back to the host and reads the
// pad for the frame it resumes in, so that the pad is read exactly once a
// frame whatever menu runs.
void waitFrame();
