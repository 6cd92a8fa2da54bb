#include "host/script.h"

#include "host/host_api.h"
#include "host/pad.h"

void waitFrame()
{
  scriptWait(0);
  readPad();
}
