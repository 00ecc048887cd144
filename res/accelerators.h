// The accelerator table "Telra", which gives command_id::kHelpKey.
#pragma once

#include "res/command_ids.h"

namespace res {

void RegisterTelraAccelerators();

}  // namespace res
