// The accelerator table "Telra" and the command it gives.
#pragma once

#include "platform/kernel/windows_types.h"

inline constexpr WORD kHelpKeyCommand = 300;

void RegisterTelraAccelerators();
