// MessageBeep: the emulated machine has no speaker, so the beep is silent.
#include "platform/user/user.h"

void MessageBeep(UINT) {}
