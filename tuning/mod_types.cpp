#include "tuning/mod_types.h"

#include "host/native_call.h"
#include "host/natives.h"

void fitMod(int vehicle, int type, int variant) { callNative(native::setMod, vehicle, type, variant, 1); }

int toggleState(int vehicle, int toggle) { return callNativeInt(native::isToggleModOn, vehicle, toggle) != 0 ? 1 : 0; }

void setToggle(int vehicle, int toggle, int on) { callNative(native::toggleMod, vehicle, toggle, on); }
